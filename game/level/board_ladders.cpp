// The odds ladders of the refill: per slot a short cycle of steps, each with
// a weight and a length in refill passes, and a cap on the board. They are
// read from the level's entry in levels_ver.
#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

// The steps of this slot and the next one carry a fourth value, the tries.
const int kFeatherSlot = 21;
const int kBlackChipSlot = 20;
// Slots 8 to 12 are read together by LoadOddsLadder, because one shared table may replace all
// five.
const int kFirstBonusSlot = 8;

// Keys of the slots read one by one, by slot; the colours and the five
// lightning slots are read on their own.
const char* const kSlotKeys[kRefillSlots] = {
    "el_0",  "el_1", "el_2",           "el_3",           "el_4",  "el_5",     "el_6",
    "bon_time",     "bon_u_r_d_l",    "bon_u_d",        "bon_d_r_u_l",       "bon_krest", "bon_vse",
    "moneta",       "moneta_svyazka", "bomba",          "mega_bomba",        "kamen",     "sunduk",
    "kombo",        "cernaya_fishka", "pero",           "bon_magnit",        "bon_unichtoj", nullptr,
};

Lua::StackValue LevelOdds() { return GameScript.GetGlobal("levels_ver")[CurrentLevelName]; }

}  // namespace

// Draws the length of step 0, so the slot's first lo and hi must be written before this call.
void BoardModule::StartOddsLadder(int slot) {
    ladder_threshold[slot] = RandomInRange(ladder_lo[slot][0], ladder_hi[slot][0]);
    ladder_counter[slot] = 0;
    ladder_step[slot] = 0;
}

// Used for a colour without a table. With a single step the cycle comes back to itself and only
// draws a new length.
void BoardModule::SetDefaultOddsLadder(int slot) {
    ladder_steps[slot] = 1;
    ladder_max[slot] = 100;
    ladder_lo[slot][0] = 5;
    ladder_hi[slot][0] = 6;
    ladder_weight[slot][0] = 100;
    StartOddsLadder(slot);
}

// Weight and cap are 0, but one step is kept so that StepOddsLadders can treat this slot like the
// others.
void BoardModule::SetDisabledOddsLadder(int slot) {
    ladder_steps[slot] = 1;
    ladder_max[slot] = 0;
    ladder_lo[slot][0] = 0;
    ladder_hi[slot][0] = 1;
    ladder_weight[slot][0] = 0;
    StartOddsLadder(slot);
}

namespace {

// Reads a ladder table into the slot; false (after a log line) when its
// step count is not positive, so the caller disables the slot.
bool ReadLadder(BoardModule& b, int slot, const Lua::StackValue& ladder) {
    const bool four = slot == kFeatherSlot || slot == kBlackChipSlot;
    int n = ladder[1].ToInt();
    // Nothing has been written to the slot yet, so on false the caller must fill it, or values
    // from an earlier load would stay.
    if (n <= 0) {
        LogFormat(LOG_WARNING, "board_ladders", __LINE__,
                  boost::format("level [%1%]: odds ladder of slot %2% has %3% steps; the slot brings nothing") %
                      CurrentLevelName % slot % n);
        return false;
    }
    if (n > kLadderSteps) {
        LogFormat(LOG_WARNING, "board_ladders", __LINE__,
                  boost::format("level [%1%]: odds ladder of slot %2% has %3% steps; the first %4% are used") %
                      CurrentLevelName % slot % n % kLadderSteps);
        n = kLadderSteps;
    }
    b.ladder_steps[slot] = n;
    // Entry 1 of the table is the step count and entry 2 the cap; the steps follow from entry 3.
    b.ladder_max[slot] = ladder[2].ToInt();
    const int width = four ? 4 : 3;
    for (int s = 0; s < n; ++s) {
        // With three values per step, step 1 starts at entry 6; with four it starts at entry 7.
        const int first = 3 + width * s;
        b.ladder_lo[slot][s] = ladder[first].ToInt();
        b.ladder_hi[slot][s] = ladder[first + 1].ToInt();
        b.ladder_weight[slot][s] = ladder[first + 2].ToInt();
        if (four) b.ladder_tries[slot][s] = ladder[first + 3].ToInt();
    }
    return true;
}

}  // namespace

void BoardModule::LoadOddsLadder(int first_slot) {
    Lua::StackValue odds = LevelOdds();
    Lua::StackValue global = odds["bon_global"];
    for (int slot = first_slot; slot < first_slot + 5 && slot < kRefillSlots; ++slot) {
        // A bon_global table takes precedence over the slots' own tables. Each slot still draws
        // its own length from it, so the five need not change step together.
        Lua::StackValue ladder = global.IsTable() ? global : odds[kSlotKeys[slot]];
        if (!ladder.IsTable() || !ReadLadder(*this, slot, ladder)) {
            SetDisabledOddsLadder(slot);
            continue;
        }
        StartOddsLadder(slot);
    }
}

void BoardModule::LoadChipLadders() {
    Lua::StackValue odds = LevelOdds();
    int num = GameScript.GetGlobal("levels_chips")[CurrentLevelName]["num"].ToInt();
    // Keeps num within the colour slots, since chip_count and the loop below depend on it.
    if (num < 0 || num > kLastColourSlot + 1) {
        const int clamped = num < 0 ? 0 : kLastColourSlot + 1;
        LogFormat(LOG_WARNING, "board_ladders", __LINE__,
                  boost::format("level [%1%] has %2% chip colours; %3% are used") % CurrentLevelName % num % clamped);
        num = clamped;
    }
    chip_count = num;
    // The last slot has a null key and is left out, as it cannot be looked up in the table.
    for (int slot = 0; slot < kRefillSlots - 1; ++slot) {
        if (slot == kFirstBonusSlot) {
            LoadOddsLadder(kFirstBonusSlot);
            // With the loop's own increment this goes from 8 to 13, past the five slots just read.
            slot += 4;
            continue;
        }
        const bool colour = slot <= kLastColourSlot;
        // A colour beyond the level's count is disabled even if it has a table: with num 4, slots
        // 0 to 3 are read and the colour slots from 4 on are off.
        if (colour && slot >= num) {
            SetDisabledOddsLadder(slot);
            continue;
        }
        Lua::StackValue ladder = odds[kSlotKeys[slot]];
        if (ladder.IsTable() && ReadLadder(*this, slot, ladder)) {
            StartOddsLadder(slot);
        } else if (colour && !ladder.IsTable()) {
            SetDefaultOddsLadder(slot);
        } else {
            SetDisabledOddsLadder(slot);
        }
    }
}

// The check comes before the increment. From a fresh start with threshold 5, five calls raise the
// counter to 5; the sixth moves to the next step and leaves the counter at 1, so a following
// threshold of 5 again lasts five calls. A threshold of 0 or 1 reached this way changes step on
// the next call.
void BoardModule::StepOddsLadders() {
    for (int s = 0; s < kRefillSlots; ++s) {
        if (ladder_counter[s] >= ladder_threshold[s]) {
            ladder_counter[s] = 0;
            // Wraps to step 0 after the last one, so the ladder repeats for as long as the level
            // runs.
            if (++ladder_step[s] >= ladder_steps[s]) ladder_step[s] = 0;
            const int step = ladder_step[s];
            ladder_threshold[s] = RandomInRange(ladder_lo[s][step], ladder_hi[s][step]);
        }
        ++ladder_counter[s];
    }
}

}  // namespace game
