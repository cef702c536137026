/*
 * Reads the level's tasks into up to four slots and keeps the running totals they measure.
 * LoadLevelTasks clears the counts of the last level and builds the slots. From then on OnEvent
 * only adds to the totals and statistics; each slot pulls its own total in its Update, marks
 * itself done and calls CheckWin back. Progress therefore shows at the next Update, not at the
 * event. The `active` flags gate the use of a slot, since an unused one keeps its old data.
 */
#include "game/interface/task_panel.h"

#include "engine/tern_lua.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/lua_guard.h"
#include "game/interface/view_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/key_sets.h"

namespace game {

using namespace tern_engine;

TaskPanelModule TaskPanel;

namespace {

using K = TaskKind;

// The place of a kind in `totals`, or -1.
int TotalIndex(TaskKind kind) {
    // OnEvent and CompleteMonolithTasks write some of these places as plain numbers, so a changed
    // order must be changed there too. Chips and hero powers fall to -1 because they have arrays
    // of their own.
    switch (kind) {
        case K::kTile: return 0;
        case K::kGem: return 1;
        case K::kMonolith: return 2;
        case K::kChest: return 3;
        case K::kPhoenix: return 4;
        case K::kCoin: return 5;
        case K::kStone: return 6;
        case K::kBomb: return 7;
        case K::kCombo: return 8;
        case K::kScore: return 9;
        case K::kGold: return 10;
        default: return -1;
    }
}

// The target of a task whose data gives num 0, meaning all there are. The counts come from the
// board, so it must be filled before the tasks are loaded. Score and gold have nothing to count
// and take 100; a kind not listed gets 0, which its slot meets at its first Update.
int DefaultTarget(TaskKind kind) {
    switch (kind) {
        case K::kTile: return Board.count_tiles;
        case K::kGem: return Board.count_gems;
        case K::kMonolith: return Board.count_monoliths;
        case K::kChest: return Board.count_chests;
        case K::kPhoenix: return Board.count_feathers;
        case K::kStone: return Board.count_stones;
        case K::kBomb: return Board.count_bombs;
        case K::kCombo: return Board.count_combos;
        case K::kScore: case K::kGold: return 100;
        default: return 0;
    }
}

}  // namespace

int TaskPanelModule::Total(TaskKind kind) const {
    const int i = TotalIndex(kind);
    return i >= 0 ? totals[i] : 0;
}

// Clears the flags and totals, then gives each valid entry of the level's list the first free
// slot. It returns true even when the level has no task list, which is a level without tasks.
bool TaskPanelModule::LoadLevelTasks() {
    loaded = true;
    for (bool& a : active) a = false;
    for (int& t : totals) t = 0;
    for (int& t : colour_totals) t = 0;
    for (int& t : hero_totals) t = 0;
    task_count = 0;
    Lua::StackValue all = GameScript.GetGlobal("levels_task");
    // If the global is not a table it is passed on as it is, so the check below ends the load
    // instead of indexing it.
    Lua::StackValue list = all.IsTable() ? all[CurrentLevelName] : all;
    if (!list.IsTable()) return true;
    // This is the length of the list, not the number of slots in use: skipped entries count too.
    task_count = list.Length();
    for (int i = 1; i <= task_count; ++i) {
        Lua::StackValue entry = list[i];
        if (!entry.IsTable()) continue;
        const TaskKind kind = TaskKindOf(entry["type"].ToInt());
        const int num = entry["num"].ToInt();
        const int param = entry["param"].ToInt();
        const bool optional = entry["optional"].ToBool();
        // A task without a prize has none (rather than stopping the load).
        Lua::StackValue prize = entry["prize"];
        const PrizeKind prize_kind = prize.IsTable() ? PrizeKindOf(prize[1].ToInt()) : PrizeKind::kNone;
        const int prize_amount = prize.IsTable() ? prize[2].ToInt() : 0;
        const bool all_flag = num == 0;
        const int target = all_flag ? DefaultTarget(kind) : num;
        int slot = -1;
        for (int s = 0; s < kTaskSlots && slot < 0; ++s) {
            if (!active[s]) slot = s;
        }
        // With all four slots taken, further entries are dropped: of six valid tasks the last two
        // are not shown.
        if (slot < 0) continue;
        // A slot whose layout data is missing stays out of the level.
        bool built = false;
        GuardLua("task slot", [&] {
            slots[slot].Build(slot, optional, kind, target, all_flag, param, prize_kind, prize_amount);
            built = true;
        });
        // Set only after a full Build. If Build stopped on missing data the slot stays free, and
        // the next entry tries the same one.
        if (built) active[slot] = true;
    }
    return true;
}

// Adds an event to its total and to the level statistics. `extra` matters only for chips, where it
// is the colour, and for hero powers, where it is the hero.
void TaskPanelModule::OnEvent(TaskKind kind, int amount, int extra) {
    switch (kind) {
        case K::kTile: totals[0] += amount; LevelStats.AddTiles(amount); break;
        case K::kGem:
            totals[1] += amount;
            // In crash and castle levels this kind stands for other things, so the task total
            // grows but the gem statistic does not.
            if (CurrentLevelMode != "crash" && !CastleFlag) LevelStats.AddGems(amount);
            break;
        case K::kMonolith: totals[2] += amount; LevelStats.AddMonoliths(amount); break;
        case K::kChest: totals[3] += amount; LevelStats.AddChests(amount); break;
        case K::kPhoenix: totals[4] += amount; LevelStats.AddPhoenix(amount); break;
        case K::kCoin: totals[5] += amount; LevelStats.AddCoins(amount); break;
        case K::kChip:
            // Colours outside the chip range are ignored.
            if (extra < 0 || extra >= 16) return;
            colour_totals[extra] += amount;
            LevelStats.AddChips(amount);
            break;
        case K::kStone: case K::kBomb: case K::kCombo: case K::kScore: case K::kGold:
            totals[TotalIndex(kind)] += amount;
            break;
        case K::kHeroPower:
            // The bound is the size of hero_totals; an event outside it leaves the statistics
            // alone as well.
            if (extra < 0 || extra >= 8) return;
            hero_totals[extra] += amount;
            // Counts one use per event, whatever the amount.
            LevelStats.AddHeroFire();
            if (extra == 0) LevelStats.AddZeusHelp();
            break;
        default: break;
    }
}

// True for an active slot of this kind that is still open. The parameter is compared only for
// chips and hero powers, so other kinds match with any `extra`.
static bool SlotMatches(const TaskPanelModule& p, int s, TaskKind kind, int extra) {
    const TaskSlot& slot = p.slots[s];
    if (!p.active[s] || slot.kind != kind || slot.done || slot.finished) return false;
    return (kind != K::kChip && kind != K::kHeroPower) || slot.param == extra;
}

bool TaskPanelModule::HasOpenTask(TaskKind kind, int extra) const {
    for (int s = 0; s < kTaskSlots; ++s) {
        if (SlotMatches(*this, s, kind, extra)) return true;
    }
    return false;
}

// Answers from the first matching slot only, with the progress it took at its last Update; 0 means
// no such task is open.
int TaskPanelModule::GetRemaining(TaskKind kind, int extra) const {
    for (int s = 0; s < kTaskSlots; ++s) {
        if (SlotMatches(*this, s, kind, extra)) return slots[s].target - slots[s].current;
    }
    return 0;
}

// Every active slot counts here, optional ones included, and a level without active slots gives
// true.
bool TaskPanelModule::AreRequiredDone() const {
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s] && !slots[s].done && !slots[s].finished) return false;
    }
    return true;
}

// True while some slot is between reaching its target and the end of its completion sequence.
bool TaskPanelModule::IsCompleting() const {
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s] && slots[s].done && !slots[s].finished) return true;
    }
    return false;
}

// Called by a slot that has just become done. Optional tasks are passed over, so the level is won
// as soon as no required one is left, even if completion sequences are still playing.
void TaskPanelModule::CheckWin() {
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s] && !slots[s].optional && !slots[s].done) return;
    }
    LevelInterface.won = true;
    if (CurrentLevelMode == "puzzle") LevelInPlay = false;
}

// Monolith slots pick this up at their next Update and cut it down to their target, so it
// completes targets up to 1000.
void TaskPanelModule::CompleteMonolithTasks() { totals[2] = 1000; }

void TaskPanelModule::ResetCovers() {
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s]) slots[s].hover_hint.Hide();
    }
}

void TaskPanelModule::Input() {
    if (ViewPanel.open) return;
    const std::string& mode = CurrentLevelMode;
    if (DebugSwitches.is_cheats && (mode == "normal" || mode == "crash" || mode == "puzzle")) {
        const KeySet* keys[kTaskSlots] = {&Key1, &Key2, &Key3, &Key4};
        int chosen = -1;
        for (int s = 0; s < kTaskSlots; ++s) {
            if (ChordReleased(*keys[s], KeyRight)) chosen = s;
        }
        if (chosen >= 0) {
            // The level is marked as cheated even if the chosen slot is empty.
            LevelCheated = true;
            if (active[chosen]) {
                // MarkDone does not touch the progress, so it is filled here for the bar.
                slots[chosen].current = slots[chosen].target;
                slots[chosen].MarkDone();
            }
        }
        if (ChordReleased(KeyA, KeyRight)) {
            LevelCheated = true;
            for (int s = 0; s < kTaskSlots; ++s) {
                if (!active[s]) continue;
                slots[s].current = slots[s].target;
                slots[s].MarkDone();
            }
        }
    }
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s]) slots[s].Input();
    }
}

void TaskPanelModule::Update() {
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s]) slots[s].Update();
    }
}

void TaskPanelModule::Render() {
    if (!loaded) return;
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s]) slots[s].Render();
    }
    // The hints get a second pass so that no slot is drawn over another slot's hint.
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s]) slots[s].hover_hint.Render();
    }
}

void TaskPanelModule::Show() {
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s]) slots[s].Show();
    }
}

void TaskPanelModule::Hide() {
    for (int s = 0; s < kTaskSlots; ++s) {
        if (active[s]) slots[s].Hide();
    }
}

}  // namespace game
