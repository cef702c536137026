// The game's scripts and the settings read from them at start-up.
#pragma once

#include "engine/tern_lua.h"
#include "game/profiles/player_profile.h"

namespace game {

// The interpreter that ran tern_game.lua; every game subsystem reads its
// tables from it.
extern tern_engine::Lua::State GameScript;

// One interpreter per city-map script, in the order they are run.
const int kMapScriptCount = 10;
extern tern_engine::Lua::State MapScripts[kMapScriptCount];
extern const char* const kMapScriptNames[kMapScriptCount];

struct DebugSwitchSet {
    bool is_gamelog = false;
    bool is_bonus_level_collapse = false;
    bool is_collapse_coins = false;
    bool is_task_prize = false;
    bool is_cheats = false;
    bool is_dbg_timer = false;
    bool is_show_fps = false;
};
extern DebugSwitchSet DebugSwitches;

struct TextsFormatRules {
    int nums_rule_1[2] = {0, 0};
    int nums_rule_2 = 0;
};
extern TextsFormatRules TextsFormat;

struct ChapterLevelCount {
    int num_levels_basic = 0, num_levels_reserve = 0, num_levels_extra = 0;
};
extern ChapterLevelCount ChapterLevelCounts[kChapterCount];  // chapter c at c - 1

extern int CastleMaxUpgrades;

}  // namespace game
