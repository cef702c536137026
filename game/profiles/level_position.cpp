/*
 * Maps a player's progress onto the level lists of the game script. A position counts as good only
 * if the script really lists it; otherwise a chain of fallbacks looks for another. The level
 * counter is translated with ChapterLevelCounts, which is separate from the lists themselves, so
 * its answer is checked against them before use. ChapterLevelCounts must therefore be filled
 * before positions are settled.
 */
#include "game/profiles/level_position.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "game/profiles/game_scripts.h"

namespace game {

using namespace tern_engine;

// The order is also the last fallback order in SettleLevelPosition, so a basic level is tried
// before a final one.
const char* const kLevelGroups[kLevelGroupCount] = {"level_basic", "level_reserve", "level_extra", "level_final"};

namespace {

bool Listed(Lua::State& script, int chapter, const std::string& group, int num) {
    // The group name is checked first, so an unknown or empty name is never looked up in the
    // script. Indexes run from 0, so a group of 5 levels accepts 0 to 4.
    return IsLevelGroup(group) && num >= 0 && num < LevelGroupSize(script, chapter, group);
}

}  // namespace

bool IsLevelGroup(const std::string& group) {
    for (const char* g : kLevelGroups) {
        if (group == g) return true;
    }
    return false;
}

Lua::StackValue ChapterLevels(Lua::State& script, int chapter) {
    const Lua::StackValue all = script.GetGlobal("levels_levels");
    if (!all.IsTable()) return all;
    if (chapter < 0 || chapter >= kChapterCount) return all.GetField("");
    // Chapters count from 0 in code and from 1 in the script: chapter 0 reads "chapter_1".
    return all.GetField((boost::format("chapter_%1%") % (chapter + 1)).str());
}

int LevelGroupSize(Lua::State& script, int chapter, const std::string& group) {
    const Lua::StackValue levels = ChapterLevels(script, chapter);
    if (!levels.IsTable()) return 0;
    const Lua::StackValue list = levels.GetField(group);
    if (!list.IsTable()) return 0;
    // Only the leading entries that are level entries count.
    int n = 0;
    // The length bounds the scan, and the first entry that is not a table ends it: table, table,
    // number, table counts as 2.
    const int length = list.Length();
    while (n < length && list.GetIndex(n + 1).IsTable()) ++n;
    return n;
}

// With 10 basic, 3 reserve and 4 extra levels, counter 12 gives reserve index 2, and counter 18
// gives extra index (18 - 13) % 4 = 1. A negative counter would give a negative basic index, so
// SettleLevelPosition raises it to 0 before the call.
void LevelPositionFromIndex(int chapter, int common, std::string& group, int& num) {
    // A chapter out of range uses the counts of the first chapter, which keeps the array access in
    // bounds.
    const int c = chapter >= 0 && chapter < kChapterCount ? chapter : 0;
    const ChapterLevelCount& counts = ChapterLevelCounts[c];
    // The wider type keeps the sum b + r from overflowing int.
    const long long b = counts.num_levels_basic, r = counts.num_levels_reserve, e = counts.num_levels_extra;
    if (common < b) {
        group = "level_basic";
        num = common;
    } else if (common < b + r) {
        group = "level_reserve";
        num = static_cast<int>(common - b);
    } else if (e <= 0) {
        // No extra level to cycle through: the chapter's final level follows.
        LogFormat(LOG_WARNING, "level_position", __LINE__,
                  boost::format("chapter %1% has no extra levels; level %2% goes to its final level") % (c + 1) %
                      common);
        group = "level_final";
        num = 0;
    } else {
        group = "level_extra";
        // The branch for e <= 0 has already been taken, so the remainder never divides by zero.
        num = static_cast<int>((common - b - r) % e);
    }
}

bool SettleLevelPosition(Lua::State& script, PlayerProfile& p) {
    const int chapter = p.chapter;
    if (Listed(script, chapter, p.level_type, p.level_num)) return true;
    std::string group;
    int num = 0;
    // A player in the final group skips the counter, which could send them back to earlier levels.
    // The group then stays empty, fails the check below and falls through to the nearest index of
    // level_final.
    if (p.level_type != "level_final") LevelPositionFromIndex(chapter, std::max(p.level_common, 0), group, num);
    if (!Listed(script, chapter, group, num)) {
        group = p.level_type;
        const int size = IsLevelGroup(group) ? LevelGroupSize(script, chapter, group) : 0;
        // Clamps into the group: with 5 levels, index 9 becomes 4 and -2 becomes 0.
        num = size > 0 ? std::min(std::max(p.level_num, 0), size - 1) : 0;
    }
    for (const char* g : kLevelGroups) {
        // The candidate is tested before the next group replaces it, so the last group leaves the
        // loop untested and the check after the loop is needed.
        if (Listed(script, chapter, group, num)) break;
        group = g;
        num = 0;
    }
    if (!Listed(script, chapter, group, num)) return false;
    // The profile is written only here, once the position is known to be listed, so the group and
    // index change together or not at all.
    p.level_type = group;
    p.level_num = num;
    return true;
}

}  // namespace game
