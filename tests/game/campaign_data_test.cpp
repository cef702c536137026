// The shipped campaign walked as the game will walk it, chapter by chapter:
// every level each chapter names exists and is reached, with its mode,
// music, background, board file, tasks and clock; every save point and reel
// on the way exists; each chapter's shop sells what its Play waits for, and
// the last chapter, which has no shop, ends in a hidden-object scene; both
// comics have their pictures, words and sounds. The walk itself is
// tests/data/campaign_check.lua; what the game names (its level groups,
// its chapters and each step's save point) it takes from the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/tern_lua.h"
#include "game/profiles/level_position.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/save_point_name.h"
#include "tests/support/engine_fixture.h"

namespace {

class CampaignDataTest : public testing_support::EngineTest {};

// The globals the walk reads of the game's own names, as a Lua chunk: the
// level groups, the last chapter, and the save point the game names for
// each step a chapter lists (the first step of each group at least).
std::string GameNames(tern_engine::Lua::State& lua) {
    std::ostringstream out;
    out << "level_groups = {";
    for (const char* group : game::kLevelGroups) out << " \"" << group << "\",";
    out << " }\nlast_chapter = " << game::kChapterCount << "\nnew_game_point = \"" << game::kNewGameSavePoint
        << "\"\nfinal_point = \"" << game::kGameFinalSavePoint << "\"\npoint_names = {}\n";
    for (int c = 0; c < game::kChapterCount; ++c) {
        out << "point_names[" << c + 1 << "] = {}\n";
        tern_engine::Lua::StackValue chapter = lua.GetGlobal("levels_levels")["chapter_" + std::to_string(c + 1)];
        for (const char* group : game::kLevelGroups) {
            const int listed = chapter.IsTable() && chapter[group].IsTable() ? chapter[group].Length() : 0;
            out << "point_names[" << c + 1 << "]." << group << " = {";
            for (int n = 0; n < std::max(listed, 1); ++n) out << " \"" << game::SavePointNameAt(c, group, n) << "\",";
            out << " }\n";
        }
    }
    return out.str();
}

TEST_F(CampaignDataTest, EveryChapterCanBePlayedToItsEnd) {
    const std::string check = std::string(std::getenv("TEST_DATA_DIR")) + "/campaign_check.lua";
    std::filesystem::current_path(DEMO_GAME_DIR);  // the scripts read their files from the game folder
    tern_engine::Lua::State lua;
    ASSERT_EQ(lua.DoFile("tern_engine.lua"), 0);
    ASSERT_EQ(lua.DoFile("tern_game.lua"), 0);
    ASSERT_EQ(lua.DoString(R"lua(
local function run(path)
    local env = setmetatable({}, { __index = _G })
    local chunk = assert(loadfile(path))
    setfenv(chunk, env)
    chunk()
    return env
end
game = _G
builds = run("config_gamedata/m_map/m_builds.lua")
status = run("config_gamedata/m_map/m_event_status.lua")
points = run("config_gamedata/m_map/m_event_main.lua")
)lua"),
              0);
    ASSERT_EQ(lua.DoString(GameNames(lua)), 0);
    ASSERT_EQ(lua.DoFile(check), 0);
    tern_engine::Lua::StackValue problems = lua.GetGlobal("problems");
    ASSERT_TRUE(problems.IsTable());
    std::string all;
    for (int i = 1; i <= problems.Length(); ++i) all += "\n  " + problems.GetIndex(i).ToString();
    EXPECT_EQ(all, "");
}

}  // namespace
