// Where the player's progress points in the chapter's level lists of the
// game script (levels_levels.chapter_<c + 1>.<group>[<num> + 1]), and how a
// position those lists lack (an edited player file, or game data that
// changed under a saved player) is moved onto a level they hold.
#pragma once

#include <string>

#include "engine/tern_lua.h"
#include "game/profiles/player_profile.h"

namespace game {

// The story's level groups, in the order a chapter lists them.
const int kLevelGroupCount = 4;
extern const char* const kLevelGroups[kLevelGroupCount];

// "level_basic", "level_reserve", "level_extra" or "level_final".
bool IsLevelGroup(const std::string& group);

// The chapter's table of levels_levels (chapter from 0); nil when the
// script has none.
tern_engine::Lua::StackValue ChapterLevels(tern_engine::Lua::State& script, int chapter);

// How many levels a group of the chapter lists; 0 when it lists none.
int LevelGroupSize(tern_engine::Lua::State& script, int chapter, const std::string& group);

// The group and index a level counter gives, by the chapter's level counts:
// the basic levels, the reserve levels, then the extra levels in a cycle.
void LevelPositionFromIndex(int chapter, int common, std::string& group, int& num);

// Puts the profile's level_type and level_num on a level the chapter lists:
// a listed position stays; otherwise the one its level counter gives, else
// the nearest index of its own group, else the first listed level. False
// when the chapter lists no level at all (the profile is left as it was).
bool SettleLevelPosition(tern_engine::Lua::State& script, PlayerProfile& profile);

}  // namespace game
