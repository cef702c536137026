// The target search that Apollo's power and the destroyer share: a fixed
// list of categories, led by what the level's open tasks still need. A
// direct category marks its candidate; an item category (a gem, chest, key
// or stone that cannot be struck itself) marks a chip next to it, the one
// below first, so that the item can drop or be freed.
#include "engine/tern_fx.h"
#include "game/interface/task_panel.h"
#include "game/level/board.h"
#include "game/shell/random_geometry.h"

namespace game {

namespace K = ElementKind;

namespace {

const int kLastCategory = 13;

bool Hittable(int kind) { return (kind >= 0 && kind <= 6) || (kind >= 15 && kind <= 19) || (kind >= 22 && kind <= 36); }

bool AnyChipTask() {
    for (int n = 0; n <= 14; ++n) {
        if (TaskPanel.HasOpenTask(TaskKind::kChip, n)) return true;
    }
    return false;
}

// What a category's targets count for: the task of one kind, a chip task of
// any colour, no task (always taken), or a task no level has (reserved
// gems: never taken).
struct CategoryTask {
    enum Need { kOneKind, kAnyChip, kNoTask, kNever } need;
    TaskKind kind;
};

// The category is taken: its task is open, or it needs none.
bool CategoryTaken(int category) {
    using T = TaskKind;
    using C = CategoryTask;
    static const CategoryTask kTaskOf[kLastCategory + 1] = {
        {C::kNever, T()},          {C::kOneKind, T::kGem},     {C::kOneKind, T::kTile},
        {C::kOneKind, T::kChest},  {C::kOneKind, T::kPhoenix}, {C::kOneKind, T::kStone},
        {C::kOneKind, T::kMonolith}, {C::kAnyChip, T()},       {C::kOneKind, T::kCoin},
        {C::kOneKind, T::kGem},    {C::kNoTask, T()},          {C::kNoTask, T()},
        {C::kNoTask, T()},         {C::kNoTask, T()},
    };
    const CategoryTask& task = kTaskOf[category];
    switch (task.need) {
        case C::kNoTask: return true;
        case C::kAnyChip: return AnyChipTask();
        case C::kNever: return false;
        default: return TaskPanel.HasOpenTask(task.kind, 0);
    }
}

bool IsDirect(int category) {
    return category == 2 || category == 4 || category == 7 || category == 8 || category == 12 || category == 13;
}

}  // namespace

bool BoardModule::IsCategoryCandidate(int category, int x, int y) {
    const FieldCell& c = Cell(x, y);
    const FieldElement& e = Element(x, y);
    if (!c.exists || !c.has_element || e.hit_marked) return false;
    switch (category) {
        case 0: return e.kind == K::kReservedGem;
        case 1: {
            if (e.kind != K::kGem || y + 1 >= kBoardRows) return false;
            const FieldCell& below = Cell(x, y + 1);
            const FieldElement& be = Element(x, y + 1);
            return below.exists && below.has_element && Hittable(be.kind) && !be.black;
        }
        case 2:
        case 12: return Hittable(e.kind) && !e.black && c.tile_layers > 0;
        case 3:
        case 11: return e.kind == K::kChest;
        case 4: return Hittable(e.kind) && e.feather && !e.black && c.lock_level == 0;
        case 5: return e.kind == K::kStone;
        case 6: return e.kind >= 81 && e.kind <= 84;
        case 7: return e.skin >= 0 && e.skin <= 14 && TaskPanel.HasOpenTask(TaskKind::kChip, e.skin) && !e.black && c.lock_level == 0;
        case 8: return e.kind == K::kCoin || e.kind == K::kCoinBundle;
        case 9: return e.kind == K::kGem;
        case 10: return e.kind == K::kKey;
        default: return e.kind >= 0 && e.kind <= 6 && !e.black && c.lock_level == 0;
    }
}

void BoardModule::MarkNeighbourForHit(int k) {
    const CellRef& n = neighbour_rows[5][k];
    if (n.x < 0) return;
    const FieldCell& c = Cell(n.x, n.y);
    FieldElement& e = Element(n.x, n.y);
    if (e.hit_marked || !c.exists || !c.has_element || !Hittable(e.kind) || e.black) return;
    GiveTargetMark(e, target_delay2);
    need_neighbour = false;
}

void BoardModule::MarkCategoryTargets() {
    int category = 0;
    int marked = 0;
    while (marked < power_targets) {
        while (category <= kLastCategory && !CategoryTaken(category)) ++category;
        // Every category is used up: the search ends with what it found.
        if (category > kLastCategory) break;
        int n = 0;
        for (int y = 0; y < kBoardRows; ++y) {
            for (int x = 0; x < kBoardColumns; ++x) {
                if (IsCategoryCandidate(category, x, y)) candidate_cells[n++] = CellRef{x, y};
            }
        }
        if (IsDirect(category)) {
            if (n == 0) {
                ++category;
                continue;
            }
            const CellRef pick = candidate_cells[RandomInRange(0, n)];
            GiveTargetMark(Element(pick.x, pick.y), target_delay2);
            ++marked;
            continue;
        }
        need_neighbour = true;
        if (n == 0) {
            ++category;
            continue;
        }
        const CellRef item = candidate_cells[RandomInRange(0, n)];
        Element(item.x, item.y).hit_marked = true;
        ListNeighbours(item.x, item.y, 0, 5);
        static const int kOrder[6] = {3, 2, 4, 1, 5, 0};
        for (int k : kOrder) {
            if (!need_neighbour) break;
            if (k == 3 && category == 6) continue;
            MarkNeighbourForHit(k);
        }
        if (!need_neighbour) ++marked;
    }
    // Items carried their mark only to be passed over.
    for (int i = 0; i < kBoardCells; ++i) {
        FieldElement& e = elements[i];
        if (!cells[i].exists || !cells[i].has_element || !e.hit_marked) continue;
        if (e.kind == K::kGem || e.kind == K::kStone || e.kind == K::kReservedGem || e.kind == K::kChest ||
            e.kind == K::kKey) {
            e.hit_marked = false;
        }
    }
}

void BoardModule::LaunchApollo(int rank) {
    power_targets = HeroTuning("fire_num")[rank].ToInt();
    target_delay_lo = HeroTuning("fire_timeout")[1].ToInt();
    target_delay_hi = HeroTuning("fire_timeout")[2].ToInt();
    target_delay2 = HeroTuning("fire_pause").ToInt();
    MarkCategoryTargets();
}

void BoardModule::ChooseDestroyerTargets() {
    StopChipFlashes();
    TakeDownHint();
    power_targets = 5;
    target_delay_lo = 500;
    target_delay_hi = 1000;
    power_wait = 2000;
    target_delay2 = 500;
    power_phase = 0;
    power_wait_elapsed = 0;
    board_idle = false;
    MarkCategoryTargets();
}

}  // namespace game
