// The demo's save points and reels, checked against the names the game
// itself makes (game/profiles/save_point_name.h): a save point the game
// never applies does nothing, so a reel or a disaster hung on it never
// comes; a reel nothing starts is never seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/tern_lua.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/save_point_name.h"
#include "game/screens/a3_map.h"
#include "game/screens/a3_shop.h"
#include "tests/game/demo_game_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

const int kMainScript = 5;  // m_event_main

class DemoStoryPointsTest : public testing_support::DemoGameTest {
protected:
    void SetUp() override {
        DemoGameTest::SetUp();
        MapScripts[kMainScript].Close();
        ASSERT_EQ(MapScripts[kMainScript].DoFile("config_gamedata/m_map/m_event_main.lua"), 0);
    }
    void TearDown() override {
        MapScripts[kMainScript].Close();
        DemoGameTest::TearDown();
    }

    static Lua::StackValue Point(const std::string& name) { return MapScripts[kMainScript].GetGlobal(name); }
    static Lua::StackValue Reel(const std::string& name) { return GameScript.GetGlobal("a30_reel")[name]; }

    // The save points a reel applies (run_point) or leaves for the next
    // visit of the map (save_point).
    static std::vector<std::string> PointsOfReel(const std::string& reel) {
        std::vector<std::string> points;
        Lua::StackValue actions = Reel(reel)["actions"];
        for (int i = 1; actions.IsTable() && i <= actions.Length(); ++i) {
            const std::string type = actions[i]["type"].ToString();
            if (type == "run_point" || type == "save_point") points.push_back(actions[i]["data"].ToString());
        }
        return points;
    }
    // The reels the game starts by itself.
    static std::vector<std::string> ReelsOfTheGame() {
        std::vector<std::string> reels;
        for (int slot = 0; slot < kShopSlots; ++slot) reels.push_back(A3PlayWaitsReel(slot));
        return reels;
    }

    // What the game makes, and what that leads to: the point a save point
    // leaves to remember is applied at the next load, and the points its
    // reel runs or leaves are applied too.
    void Walk() {
        std::vector<std::string> todo = SavePointsTheGameMakes();
        for (const std::string& reel : ReelsOfTheGame()) {
            started.insert(reel);
            for (const std::string& p : PointsOfReel(reel)) todo.push_back(p);
        }
        while (!todo.empty()) {
            const std::string name = todo.back();
            todo.pop_back();
            if (!made.insert(name).second) continue;
            Lua::StackValue point = Point(name);
            if (!point.IsTable()) continue;
            const std::string remember = point["save_point"].ToString();
            if (!remember.empty()) todo.push_back(remember);
            const std::string reel = point["events"]["reel"].ToString();
            if (reel.empty()) continue;
            started.insert(reel);
            for (const std::string& p : PointsOfReel(reel)) todo.push_back(p);
        }
    }

    std::set<std::string> made, started;
};

// The data may keep a plain save point for every level a chapter could
// have; one that brings anything (a reel, a disaster, a point to remember),
// or one outside the story's levels, is one the game makes.
TEST_F(DemoStoryPointsTest, EverySavePointTheDataNamesIsOneTheGameMakes) {
    Walk();
    ASSERT_GT(made.size(), 40u);
    int checked = 0;
    for (const std::string& name : MapScripts[kMainScript].GetGlobal("_G").Keys()) {
        if (!IsSavePoint(name) || name == "default") continue;
        Lua::StackValue point = Point(name);
        const bool brings = !point["events"]["reel"].IsNil() || !point["effect"].IsNil() || !point["save_point"].IsNil();
        const bool story_step = name.rfind("ch_0", 0) == 0 && name.find("_level_") == 5;
        if (!brings && story_step) continue;
        ++checked;
        EXPECT_TRUE(made.count(name)) << "the game never makes the save point " << name;
    }
    EXPECT_GT(checked, 20);
    // Every name the data gives for a save point is one.
    const std::vector<std::string> own = SavePointsTheGameMakes();
    for (const std::string& name : made) {
        if (std::find(own.begin(), own.end(), name) == own.end()) {
            EXPECT_TRUE(IsSavePoint(name)) << "the data names " << name << ", which is no save point";
        }
    }
}

TEST_F(DemoStoryPointsTest, EveryReelIsStartedBySomething) {
    Walk();
    const std::vector<std::string> reels = GameScript.GetGlobal("a30_reel").Keys();
    ASSERT_GE(reels.size(), 7u);
    for (const std::string& reel : reels) {
        EXPECT_TRUE(started.count(reel)) << "nothing starts the reel " << reel;
    }
    for (const std::string& reel : started) EXPECT_TRUE(Reel(reel).IsTable()) << "no reel " << reel;
}

}  // namespace
