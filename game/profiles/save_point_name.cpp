/*
 * Makes save point names from a chapter, level group and level number, and tests names against the
 * tables of the main map script. The functions for a record or the current player lead to
 * SavePointNameAt, which holds the naming rules. SavePointsTheGameMakes runs the same rules over
 * the level lists of the game script, then adds the fixed, olive and picture names.
 */
#include "game/profiles/save_point_name.h"

#include <boost/format.hpp>

#include "engine/tern_lua.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/level_position.h"
#include "game/profiles/player_profile.h"

namespace game {

using namespace tern_engine;

namespace {
const int kMainScript = 5;  // m_event_main
}  // namespace

const char kNewPlayerSavePoint[] = "ch_01_level_01";
const char kNewGameSavePoint[] = "ch_01_level_01_2";
const char kFirstHouseSavePoint[] = "build_house1";
const char kFirstHouseLaterSavePoint[] = "build_house1_2";
const char kGameFinalSavePoint[] = "game_final";

// Before the script is loaded each name fails this test, which is how KeepSavePointInRange can
// tell by asking for "default".
bool IsSavePoint(const std::string& name) {
    if (name.empty()) return false;
    const Lua::StackValue table = MapScripts[kMainScript].GetGlobal(name);
    return table.IsTable() && table.GetField("events").IsTable();
}

std::string MakeSavePointName() { return SavePointNameOf(CurrentProfile); }

std::string SavePointNameOf(const PlayerProfile& p) { return SavePointNameAt(p.chapter, p.level_type, p.level_num); }

// Indexes count from 0 and names from 1: chapter 0 with basic level 4 gives "ch_01_level_05", and
// level 11 gives "ch_01_level_12". An unknown group gives an empty string.
std::string SavePointNameAt(long long chapter_index, const std::string& type, long long num) {
    // Wide sums: the numbers come from the player's file.
    const std::string chapter = (boost::format("0%1%") % (chapter_index + 1)).str();
    const long long n = num + 1;
    const std::string level = (boost::format(n < 10 ? "0%1%" : "%1%") % n).str();
    if (type == "level_basic") {
        // The first level of a later chapter uses the finish of the one before: index 1 gives
        // "ch_01_level_finish".
        if (num == 0 && chapter_index > 0) return (boost::format("ch_0%1%_level_finish") % chapter_index).str();
        return "ch_" + chapter + "_level_" + level;
    }
    if (type == "level_reserve" && num == 0) return "ch_" + chapter + "_level_reserve_01";
    // These levels share one name per chapter, so SavePointsTheGameMakes can list it more than
    // once.
    if (type == "level_reserve" || type == "level_extra") return "ch_" + chapter + "_level_reserve";
    if (type == "level_final") return "ch_" + chapter + "_level_final";
    return std::string();
}

std::string OliveUpgradeSavePoint(int level) { return (boost::format("olive_upgrade_%1%") % level).str(); }

std::string MiniGameSavePoint(const std::string& picture) { return "minigame_" + picture; }

std::vector<std::string> SavePointsTheGameMakes() {
    std::vector<std::string> names = {kNewPlayerSavePoint, kNewGameSavePoint, kFirstHouseSavePoint,
                                      kFirstHouseLaterSavePoint, kGameFinalSavePoint};
    Lua::StackValue chapters = GameScript.GetGlobal("levels_levels");
    for (int c = 0; c < kChapterCount; ++c) {
        // A value that is no table is passed down unchanged, so a missing chapter or group ends
        // with a count of 0.
        Lua::StackValue chapter = chapters.IsTable() ? chapters.GetField("chapter_" + std::to_string(c + 1)) : chapters;
        for (const char* group : kLevelGroups) {
            Lua::StackValue list = chapter.IsTable() ? chapter.GetField(group) : chapter;
            const int count = list.IsTable() ? list.Length() : 0;
            for (int n = 0; n < count; ++n) names.push_back(SavePointNameAt(c, group, n));
        }
    }
    for (int level = 1; level <= kTopOliveLevel; ++level) names.push_back(OliveUpgradeSavePoint(level));
    for (int n = 1; n <= kPictureCount; ++n) names.push_back(MiniGameSavePoint(PictureName(n)));
    return names;
}

}  // namespace game
