// Showing the front tip: the board must be settled, the little-tiles tip
// is chosen anew, and each group of tips finds the point its arrow shows.
#include "game/interface/level_interface.h"
#include "game/interface/task_panel.h"
#include "game/interface/tip_queue.h"
#include "game/level/board.h"
#include "game/profiles/player_profile.h"

namespace game {

namespace {

using T = Tip;

bool InGroup(Tip tip, std::initializer_list<Tip> group) {
    for (Tip t : group) {
        if (t == tip) return true;
    }
    return false;
}

// The tips that point at the first tiles of a level's board.
bool IsTilesTip(Tip tip) { return InGroup(tip, {T::kGoldTiles, T::kTilesLittle1, T::kTilesLittle2}); }

// The task kind a task tip points at; false for the other tips.
bool TaskKindOfTip(Tip tip, TaskKind* kind) {
    switch (tip) {
        case T::kTaskChest: *kind = TaskKind::kChest; return true;
        case T::kTaskMonolith: *kind = TaskKind::kMonolith; return true;
        case T::kTaskHero: *kind = TaskKind::kHeroPower; return true;
        case T::kTaskPhoenix: *kind = TaskKind::kPhoenix; return true;
        case T::kTaskChip: *kind = TaskKind::kChip; return true;
        case T::kTaskStone: *kind = TaskKind::kStone; return true;
        case T::kTaskCoin: *kind = TaskKind::kCoin; return true;
        default: return false;
    }
}

}  // namespace

bool TipQueueModule::ChooseFrontPoint() {
    Tip& t = tip[0];
    float fx = 0, fy = 0;
    bool found = false;
    TaskKind task = TaskKind();
    if (IsTilesTip(t)) {
        if (t == T::kTilesLittle1 || t == T::kTilesLittle2) {
            if (TaskPanel.slots[0].target - TaskPanel.slots[0].current <= 1) {
                t = T::kTilesLittle2;
                CurrentProfile.is_tip[TipIndex(T::kTilesLittle1)] = false;
            } else {
                t = T::kTilesLittle1;
            }
        }
        for (int row = 0; row < kBoardRows && !found; ++row) {
            for (int col = 0; col < kBoardColumns && !found; ++col) {
                const FieldCell& cell = Board.cells[CellIndex(col, row)];
                if (cell.exists && cell.tile_layers == 1) {
                    fx = static_cast<float>(cell.x);
                    fy = static_cast<float>(cell.y);
                    found = true;
                }
            }
        }
        x[0] = static_cast<int>(fx);
        y[0] = static_cast<int>(fy) + (t == T::kGoldTiles ? 27 : 0);
        return true;
    }
    if (HasSubject(t)) {
        found = FindSubject(t, fx, fy);
        if (!found) return false;
    } else if (t == T::kTasksReminder) {
        for (int s = 0; s < kTaskSlots; ++s) {
            const TaskSlot& slot = TaskPanel.slots[s];
            if (TaskPanel.active[s] && !slot.finished && !slot.done) {
                fx = slot.show_pos.x;
                fy = slot.show_pos.y - 65;
                found = true;
            }
        }
    } else if (TaskKindOfTip(t, &task)) {
        for (int s = 0; s < kTaskSlots && !found; ++s) {
            const TaskSlot& slot = TaskPanel.slots[s];
            if (TaskPanel.active[s] && slot.kind == task) {
                fx = slot.show_pos.x;
                fy = slot.show_pos.y - 65;
                found = true;
            }
        }
    }
    if (found) {
        x[0] = static_cast<int>(fx);
        y[0] = static_cast<int>(fy);
    }
    return true;
}

bool TipQueueModule::ShowFront() {
    if (TipWindow.is_open() || count == 0) return false;
    const Tip t = tip[0];
    if (IsIspyTip(t)) {
        TipWindow.show(t);
        return true;
    }
    // A won or lost level may stop marking its board ready; a tip then must
    // not hold the level's end for ever.
    const bool ended = LevelInterface.won || LevelInterface.lost;
    if (!ended && !LevelInterface.IsFieldReady()) return false;
    // What the tip speaks of has gone while it waited: it is dropped unseen,
    // and comes again with the next one.
    if (!ChooseFrontPoint()) return true;
    if (context[0] == kLevelContext) quiet_ms = 0;
    if (x[0] == kNoPoint && y[0] == kNoPoint && !IsTilesTip(tip[0]))
        TipWindow.show(tip[0]);
    else
        TipWindow.show_at(tip[0], static_cast<float>(x[0]), static_cast<float>(y[0]));
    return true;
}

}  // namespace game
