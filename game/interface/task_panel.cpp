#include "game/interface/task_panel.h"

#include "engine/tern_lua.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/shell/game_scripts.h"

namespace game {

using namespace tern_engine;

TaskPanelModule TaskPanel;

namespace {

int DefaultTarget(int type) {
    switch (type) {
        case 1: return Board.count_tiles;
        case 2: return Board.count_gems;
        case 3: case 4: return Board.count_monoliths;
        case 5: return Board.count_chests;
        case 6: return Board.count_feathers;
        case 9: return Board.count_stones;
        case 11: return Board.count_bombs;
        case 12: return Board.count_combos;
        case 13: case 14: return 100;
        default: return 0;
    }
}

bool Matches(const TaskSlot& slot, int type, int extra) {
    if (!slot.active || slot.type != type) return false;
    return (type != 8 && type != 10) || slot.param == extra;
}

}  // namespace

void TaskPanelModule::LoadLevelTasks() {
    for (TaskSlot& slot : slots) slot = TaskSlot();
    for (int& t : totals) t = 0;
    for (int& t : colour_totals) t = 0;
    for (int& t : hero_totals) t = 0;
    won = false;
    Lua::StackValue tasks = GameScript.GetGlobal("levels_task");
    if (!tasks.IsTable()) return;
    Lua::StackValue list = tasks[CurrentLevelName];
    if (!list.IsTable()) return;
    const int count = list.Length();
    for (int i = 1; i <= count; ++i) {
        Lua::StackValue entry = list[i];
        if (!entry.IsTable()) continue;
        int free_slot = -1;
        for (int s = 0; s < kTaskSlots && free_slot < 0; ++s) {
            if (!slots[s].active) free_slot = s;
        }
        if (free_slot < 0) break;
        TaskSlot& slot = slots[free_slot];
        slot.active = true;
        slot.type = entry["type"].ToInt();
        const int num = entry["num"].ToInt();
        slot.target = num != 0 ? num : DefaultTarget(slot.type);
        slot.param = entry["param"].ToInt();
        slot.optional = entry["optional"].ToBool();
    }
}

int TaskPanelModule::Done(const TaskSlot& slot) const {
    if (slot.type == 8) return slot.param >= 0 && slot.param < 16 ? colour_totals[slot.param] : 0;
    if (slot.type == 10) return slot.param >= 0 && slot.param < 8 ? hero_totals[slot.param] : 0;
    if (slot.type == 4) return totals[3];
    return slot.type >= 0 && slot.type < 16 ? totals[slot.type] : 0;
}

void TaskPanelModule::OnEvent(int type, int amount, int extra) {
    if (type == 8) {
        if (extra >= 0 && extra < 16) colour_totals[extra] += amount;
    } else if (type == 10) {
        if (extra >= 0 && extra < 8) hero_totals[extra] += amount;
    } else if (type >= 0 && type < 16) {
        totals[type] += amount;
    }
    CheckWin();
}

bool TaskPanelModule::HasOpenTask(int type, int extra) const {
    for (const TaskSlot& slot : slots) {
        if (Matches(slot, type, extra) && !IsDone(slot)) return true;
    }
    return false;
}

int TaskPanelModule::GetRemaining(int type, int extra) const {
    for (const TaskSlot& slot : slots) {
        if (Matches(slot, type, extra) && !IsDone(slot)) return slot.target - Done(slot);
    }
    return 0;
}

bool TaskPanelModule::AreRequiredDone() const {
    for (const TaskSlot& slot : slots) {
        if (slot.active && !slot.optional && !IsDone(slot)) return false;
    }
    return true;
}

void TaskPanelModule::CompleteMonolithTasks() {
    totals[3] = 1000;
    CheckWin();
}

void TaskPanelModule::CheckWin() {
    if (AreRequiredDone()) won = true;
}

}  // namespace game
