// The launch of a hero's power: the heroes panel calls StartHeroPower once
// when the player fires a hero. It holds the chip flashes, takes down the
// move hint, reads the hero's tuning from g_heroes and marks the elements
// the running power will work on, with their delays. Zeus's swap pairs and
// the category search Apollo shares with the destroyer have files of their
// own.
#include "engine/tern_fx.h"
#include "engine/tern_sound.h"
#include "game/interface/hero_panel.h"
#include "game/level/board.h"
#include "game/level/board_delayed_effects.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

// The order is tied to HeroId: StartHeroPower turns index i into id i + 1, and HeroTuning goes
// back with hero - 1. The names are also the keys into g_heroes, so neither their order nor their
// spelling can change alone.
const char* const kHeroNames[8] = {"zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena"};

bool IsColour(int kind) { return kind >= 0 && kind <= K::kLastColour; }

// One pass's candidate test of Poseidon, Heracles and Athena, first or
// second list.
bool InList(int hero, int list, const FieldCell& c, const FieldElement& e) {
    // An element marked by an earlier pass is no candidate again, so the passes of one launch pick
    // different cells.
    if (!c.exists || e.hit_marked) return false;
    switch (hero) {
        case HeroId::kPoseidon: return list == 0 && c.has_element && e.kind == K::kStone;
        case HeroId::kHeracles:
            return list == 0 ? c.monolith_level >= 0 && !c.megamonolith : c.lock_level > 0;
        case HeroId::kAthena:
            return list == 0 ? e.present && e.kind == K::kStone
                             : c.lock_level == 0 && e.present && IsColour(e.kind) && e.black;
        default: return false;
    }
}

}  // namespace

// Valid only while hero holds 1 to 8, because hero - 1 indexes the name table.
Lua::StackValue BoardModule::HeroTuning(const char* key) const {
    return GameScript.GetGlobal("g_heroes")[kHeroNames[hero - 1]][key];
}

// Ends the shown hint and empties its group. Does nothing when no hint is up, so it can be called
// at any launch.
void BoardModule::TakeDownHint() {
    if (!hint_shown) return;
    const int group = hint_group >= 0 && hint_group < kHintGroups ? hint_group : 0;
    for (HintRecord& r : hint_groups[group]) {
        if (OnBoard(r.column, r.row)) {
            FieldCell& c = Cell(r.column, r.row);
            const NodePtr& node = Element(r.column, r.row).node;
            // The effect is stopped only where the hint is still playing on a present element; the
            // cell's flag is cleared either way.
            if (c.exists && c.has_element && c.hint_playing && node) node->StartFX("nofx");
            c.hint_playing = false;
        }
        // The hint search takes a group whose first record is unused as free, so the records must
        // be released here.
        r.used = false;
        r.expanded = false;
    }
    hint_shown = false;
}

// Puts an element at the start of its countdown: phase 0, timer 0. The first delay is drawn from
// target_delay_lo and target_delay_hi, so both must be set before the call.
void BoardModule::GiveTargetMark(FieldElement& e, int delay2) {
    e.hit_marked = true;
    e.hit_timer = 0;
    e.hit_delay1 = RandomInRange(target_delay_lo, target_delay_hi);
    e.hit_delay2 = delay2;
    e.hit_phase = 0;
}

void BoardModule::StartHeroPower(const std::string& name, int number, int rank) {
    (void)number;
    power_rank = rank;
    HeroPanel.GetActiveHeroPos(&hero_slot_x, &hero_slot_y);
    StopChipFlashes();
    TakeDownHint();
    board_idle = false;
    int id = 0;
    for (int i = 0; i < 8 && id == 0; ++i) {
        if (name == kHeroNames[i]) id = i + 1;
    }
    if (id == 0) return;
    hero_running = true;
    // Must come before the first HeroTuning call, which looks the tuning up through this field.
    hero = id;
    // Every launch starts the power's work phase, so that a launch without
    // targets never keeps a phase an earlier power left.
    power_phase = 0;
    // This is the closing time that CloseHeroPower waits out after the last target is done, not a
    // delay before the work.
    power_wait = HeroTuning("fire_lasttimeout").ToInt();
    power_wait_elapsed = 0;
    switch (id) {
        case HeroId::kZeus: LaunchZeus(rank); break;
        case HeroId::kPerseus:
            // Ranks 1, 2 and 3 give 1, 4 and 7 targets; another rank leaves the earlier count.
            if (rank >= 1 && rank <= 3) power_targets = rank * 3 - 2;
            target_delay_lo = HeroTuning("fire_time").ToInt();
            target_delay_hi = target_delay_lo + 1;
            power_pause = HeroTuning("fire_pause").ToInt();
            break;
        case HeroId::kApollo: LaunchApollo(rank); break;
        case HeroId::kBoreas:
            // Boreas marks no element at launch; only the aim marks, the target count and the
            // delay range are prepared here.
            aim_marks_shown = true;
            power_targets = HeroTuning("fire_num")[rank].ToInt();
            target_delay_lo = HeroTuning("fire_timeout")[1].ToInt();
            target_delay_hi = HeroTuning("fire_timeout")[2].ToInt();
            power_pause = HeroTuning("fire_pause").ToInt();
            break;
        case HeroId::kArtemis: {
            power_targets = HeroTuning("fire_num")[rank].ToInt();
            int free_chips = 0;
            for (int i = 0; i < kBoardCells; ++i) {
                const FieldCell& c = cells[i];
                const FieldElement& e = elements[i];
                if (c.exists && c.has_element && IsColour(e.kind) && !e.black && c.lock_level == 0) ++free_chips;
            }
            // Leaves five free chips over. With 8 free chips and 6 targets only 2 would remain, so
            // the count drops to 8 - 5 = 3.
            if (free_chips - power_targets < 5) power_targets = free_chips - 5;
            target_delay_lo = HeroTuning("fire_timeout")[1].ToInt();
            target_delay_hi = HeroTuning("fire_timeout")[2].ToInt();
            artemis_delay = RandomInRange(target_delay_lo, target_delay_hi);
            artemis_x = static_cast<float>(static_cast<int>(hero_slot_x));
            artemis_y = static_cast<float>(static_cast<int>(hero_slot_y));
            HeroPanel.SetTarget(0, 0);
            break;
        }
        default: LaunchMarkingPasses(id, rank); break;
    }
}

// Marks up to power_targets elements, one per pass, scanning the whole board anew each time
// because the previous mark has changed the candidates.
void BoardModule::LaunchMarkingPasses(int id, int rank) {
    power_targets = HeroTuning("fire_num")[rank].ToInt();
    if (id == HeroId::kPoseidon) {
        pool_hero.AddByName("g_hero_poseidon_fire_thundercloud", "");
        PostPoseidonSquid(rank, 1000);
    }
    for (int pass = 0; pass < power_targets; ++pass) {
        int n = 0;
        // The second list is tried only when the first is empty. If Heracles has 5 passes and 2
        // breakable monoliths, the first two passes take the monoliths and the other three turn to
        // locks.
        for (int list = 0; list < 2 && n == 0; ++list) {
            for (int y = 0; y < kBoardRows; ++y) {
                for (int x = 0; x < kBoardColumns; ++x) {
                    if (InList(id, list, Cell(x, y), Element(x, y))) candidate_cells[n++] = CellRef{x, y};
                }
            }
        }
        // With both lists empty the pass marks nothing, so a power may run with fewer targets than
        // its rank allows, or with none.
        if (n == 0) continue;
        const CellRef pick = candidate_cells[RandomInRange(0, n)];
        target_delay_lo = HeroTuning("fire_timeout")[1].ToInt();
        target_delay_hi = HeroTuning("fire_timeout")[2].ToInt();
        GiveTargetMark(Element(pick.x, pick.y), HeroTuning("fire_pause").ToInt());
    }
    if (id == HeroId::kPoseidon && rank >= 1 && rank <= 3) {
        PlaySound("g_hero_poseidon_fire_fly_" + std::to_string(rank), -1000);
    }
}

}  // namespace game
