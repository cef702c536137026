// Showing the front tip: the board must be settled, the little-tiles tip
// is chosen anew, and each group of tips finds the point its arrow shows.
#include "game/interface/level_interface.h"
#include "game/interface/task_panel.h"
#include "game/interface/tip_queue.h"
#include "game/level/board.h"
#include "game/profiles/player_profile.h"

namespace game {

namespace {

bool InGroup(int tip, std::initializer_list<int> group) {
    for (int t : group) {
        if (t == tip) return true;
    }
    return false;
}

// The task type each task tip points at.
int TaskTypeOfTip(int tip) {
    switch (tip) {
        case 16: return 5;
        case 25: return 3;
        case 28: return 10;
        case 33: return 6;
        case 37: return 8;
        case 48: return 9;
        case 49: return 7;
        default: return -1;
    }
}

}  // namespace

void TipQueueModule::ChooseFrontPoint() {
    int& t = tip[0];
    float fx = 0, fy = 0;
    bool found = false;
    if (t >= 1 && t <= 3) {
        if (t == 2 || t == 3) {
            if (TaskPanel.slots[0].target - TaskPanel.slots[0].current <= 1) {
                t = 3;
                CurrentProfile.is_tip[2] = false;
            } else {
                t = 2;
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
        y[0] = static_cast<int>(fy) + (t == 1 ? 27 : 0);
        return;
    }
    if (InGroup(t, {6, 9, 10, 11, 12, 15, 17, 18, 19, 20, 36, 42, 43})) {
        if (t == 10) found = FindElement(35, fx, fy);
        for (int kind = 26; t == 15 && kind <= 30 && !found; ++kind) found = FindElement(kind, fx, fy);
    } else if (t == 8) {
        for (int s = 0; s < kTaskSlots; ++s) {
            const TaskSlot& slot = TaskPanel.slots[s];
            if (TaskPanel.active[s] && !slot.finished && !slot.done) {
                fx = slot.show_pos.x;
                fy = slot.show_pos.y - 65;
                found = true;
            }
        }
    } else if (TaskTypeOfTip(t) >= 0) {
        for (int s = 0; s < kTaskSlots && !found; ++s) {
            const TaskSlot& slot = TaskPanel.slots[s];
            if (TaskPanel.active[s] && slot.type == TaskTypeOfTip(t)) {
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
}

bool TipQueueModule::ShowFront() {
    if (TipWindow.is_open() || count == 0) return false;
    const int t = tip[0];
    if (t >= 59) {
        TipWindow.show(t);
        return true;
    }
    // A won or lost level may stop marking its board ready; a tip then must
    // not hold the level's end for ever.
    const bool ended = LevelInterface.won || LevelInterface.lost;
    if (!ended && !LevelInterface.IsFieldReady()) return false;
    ChooseFrontPoint();
    if (context[0] == kLevelContext) quiet_ms = 0;
    if (x[0] == kNoPoint && y[0] == kNoPoint && !(tip[0] >= 1 && tip[0] <= 3))
        TipWindow.show(tip[0]);
    else
        TipWindow.show_at(tip[0], static_cast<float>(x[0]), static_cast<float>(y[0]));
    return true;
}

}  // namespace game
