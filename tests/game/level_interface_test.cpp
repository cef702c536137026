/*
 * Loads the level's panels and tasks from the demo data and checks targets, winning, building
 * ahead and the error for missing levels. The panels are global modules that read the current
 * level's name and mode, the profile and the board's counts, so a test sets those first.
 * LoadLayout then builds the panels and LoadLevelTasks fills the task slots. After that, events
 * count down the tasks, and Update works out whether the level is won.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/tern_lua.h"
#include "game/interface/level_interface.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/player_profile.h"
#include "game/shell/cover_node.h"
#include "tests/game/shell_fixture.h"
#include "tests/support/demo_data.h"

using namespace game;

namespace {

// The last log line holding `needle`.
std::string LastLine(const std::vector<std::string>& lines, const std::string& needle) {
    // Searches from the end, since the newest line is the one that explains a failure. With no
    // match the result is an empty string.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->find(needle) != std::string::npos) return *it;
    }
    return std::string();
}

// The shipped demo data.
class LevelInterfaceTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        ASSERT_EQ(GameScript.DoFile("tern_game.lua"), 0);
        ASSERT_EQ(GameScript.DoFile(testing_support::DemoDataDir() + "/tern_game_interface.lua"), 0);
        // Runs after the game files, so this table replaces any levels_task they have set. The
        // five entries cover a given number, a missing one, an optional task, a number of 0 and
        // one task more than the panel holds.
        ASSERT_EQ(GameScript.DoString(R"lua(
levels_task = { lv = {
    { type = 8, num = 3, param = 2 },
    { type = 1 },
    { type = 3, optional = true },
    { type = 13, num = 0 },
    { type = 5, num = 9 },
} }
)lua"), 0);
        CurrentLevelName = "lv";
        CurrentLevelMode = "normal";
        // The targets of tasks without num come from these: 12 for the tile task and 4 for the
        // monolith task.
        Board.count_tiles = 12;
        Board.count_monoliths = 4;
    }
};

TEST_F(LevelInterfaceTest, TasksTakeTheirTargetsAndWinWhenTheRequiredAreDone) {
    LevelInterface.LoadLayout();
    TaskPanel.LoadLevelTasks();
    EXPECT_EQ(TaskPanel.slots[0].target, 3);
    EXPECT_EQ(TaskPanel.slots[1].target, 12) << "no num: the board's count of tiles";
    EXPECT_EQ(TaskPanel.slots[2].target, 4);
    EXPECT_EQ(TaskPanel.slots[3].target, 100) << "score tasks default to 100";
    for (const TaskSlot& slot : TaskPanel.slots) EXPECT_NE(slot.kind, TaskKind::kChest) << "a fifth task is dropped";
    // A task is matched by kind and by param, so the chip task with param 2 does not answer for
    // param 1.
    EXPECT_TRUE(TaskPanel.HasOpenTask(TaskKind::kChip, 2));
    EXPECT_FALSE(TaskPanel.HasOpenTask(TaskKind::kChip, 1)) << "another colour";
    // The second argument is the amount: 1 of the 3 chips leaves 2, and the next event with 2
    // finishes the task.
    TaskPanel.OnEvent(TaskKind::kChip, 1, 2);
    TaskPanel.Update();
    EXPECT_EQ(TaskPanel.GetRemaining(TaskKind::kChip, 2), 2);
    TaskPanel.OnEvent(TaskKind::kChip, 2, 2);
    TaskPanel.OnEvent(TaskKind::kTile, 12, 0);
    TaskPanel.Update();
    // Chips and tiles are done but the score task still needs its 100, so the level must not be
    // won yet.
    EXPECT_FALSE(LevelInterface.won);
    TaskPanel.OnEvent(TaskKind::kScore, 100, 0);
    TaskPanel.Update();
    EXPECT_TRUE(LevelInterface.won) << "the optional monolith task is not needed";
    EXPECT_FALSE(TaskPanel.HasOpenTask(TaskKind::kChip, 2));
}

TEST_F(LevelInterfaceTest, EveryDemoBoardLevelLoadsItsInterfaceWithoutErrors) {
    ASSERT_EQ(GameScript.DoFile(testing_support::DemoDataDir() + "/config_gamedata/levels/levels.lua"), 0);
    ASSERT_EQ(CoverNodeScript.DoFile(testing_support::DemoDataDir() + "/config_shared/covernode.lua"), 0);
    ASSERT_EQ(GameScript.DoFile(testing_support::DemoDataDir() + "/tern_game_interface.lua"), 0);
    // The level names come from the data itself, so a level added there is checked without a
    // change here.
    const std::vector<std::string> names = GameScript.GetGlobal("levels_mode").Keys();
    int board_levels = 0;
    for (const std::string& name : names) {
        CurrentLevelName = name;
        CurrentLevelMode = GameScript.GetGlobal("levels_mode")[name]["name"].ToString();
        if (!IsBoardMode(CurrentLevelMode)) continue;
        ++board_levels;
        for (bool timed : {true, false}) {
            LevelTimed = timed;
            // The log is never cleared in this loop, so the count is taken before loading and
            // compared afterwards. The two checks for 0 further down cover the whole log instead.
            const int errors = CountLogLines("stopped on missing data");
            LevelInterface.LoadLayout();
            TaskPanel.LoadLevelTasks();
            EXPECT_EQ(CountLogLines("stopped on missing data"), errors) << name << ": " << LastLine(LogLines(), "stopped on missing data");
            EXPECT_TRUE(TimerPanel.loaded) << name;
            EXPECT_EQ(CountLogLines("no hero there"), 0) << name << ": " << LastLine(LogLines(), "no hero there");
            EXPECT_EQ(CountLogLines("lies outside 1..10"), 0) << name;
            EXPECT_GT(TimerPanel.level_time, 0) << name;
            int required = 0;
            // Only active slots that are not optional count. A level without any would have
            // nothing to win by, which is accepted for bonus levels alone.
            for (int s = 0; s < kTaskSlots; ++s) required += TaskPanel.active[s] && !TaskPanel.slots[s].optional;
            EXPECT_TRUE(required > 0 || CurrentLevelMode == "bonus") << name << " can be won";
        }
    }
    // Guards against a pass in which the data lists no board levels and the loop has checked
    // nothing.
    EXPECT_GE(board_levels, 5);
}

// The panels built ahead while no level is open are the ones the level's
// layout keeps, when they were built for that level as it is played;
// anything else is built anew.
TEST_F(LevelInterfaceTest, PanelsBuiltAheadAreKeptOnlyForTheLevelTheyWereBuiltFor) {
    struct Case {
        const char* what;
        void (*between)();
        bool kept;
    };
    // Each change is made between building ahead and the start of the level. One differing value,
    // whether name, mode, timed play or chapter, is enough to make the prepared panels useless.
    const Case cases[] = {
        {"the same level", [] {}, true},
        {"another mode", [] { CurrentLevelMode = "puzzle"; }, false},
        {"another level", [] { CurrentLevelName = "lv2"; }, false},
        {"timed play switched", [] { CurrentProfile.is_time = true; }, false},
        {"another chapter", [] { CurrentProfile.chapter = 1; }, false},
        {"the panels cleared by a level that closed", [] { LevelInterface.Clear(); }, false},
    };
    for (const Case& c : cases) {
        CurrentLevelName = "lv";
        CurrentLevelMode = "normal";
        CurrentProfile.is_time = false;
        CurrentProfile.chapter = 0;
        // Deliberately the opposite of the profile's is_time. Building ahead has to follow the
        // profile and still leave this flag as it was, because it belongs to the last level.
        LevelTimed = true;  // the last level's, until the next one starts
        // Starts at 1 because the call that returns false has built a part too: with n parts, n -
        // 1 calls return true and the last one false.
        int parts = 1;
        while (LevelInterface.LoadLayoutPartAhead()) ++parts;
        EXPECT_EQ(parts, LevelInterfaceModule::kLayoutParts) << c.what << ": a part a call";
        EXPECT_TRUE(LevelTimed) << c.what << ": built as the player plays, the last level's flag kept";
        const tern_engine::NodePtr timer = TimerPanel.main_node;
        ASSERT_TRUE(timer) << c.what;
        c.between();
        LevelTimed = CurrentProfile.is_time;  // as the level starts
        LevelInterface.LoadLayout();
        // Comparing the node handles tells whether the panel was kept or built again, which its
        // contents could not show.
        EXPECT_EQ(TimerPanel.main_node == timer, c.kept) << c.what;
        // Taken once: the next level builds its own.
        const tern_engine::NodePtr loaded = TimerPanel.main_node;
        // The prepared panels are used up by the first load, so a second one must create a new
        // node even though nothing has changed.
        LevelInterface.LoadLayout();
        EXPECT_NE(TimerPanel.main_node, loaded) << c.what;
    }
    // With the level screen on, the call must build nothing and report that no part is left to do.
    ScreenOn(Screen::kLevel);
    const tern_engine::NodePtr shown = TimerPanel.main_node;
    EXPECT_FALSE(LevelInterface.LoadLayoutPartAhead());
    EXPECT_EQ(TimerPanel.main_node, shown) << "an open level's panels are left alone";
}

TEST_F(LevelInterfaceTest, MissingLevelDataEndsTheFrameWithALuaError) {
    // A chapter without any level is the game data's fault, not the player's.
    ASSERT_EQ(GameScript.DoString("levels_levels = {}"), 0);
    ScreenOn(Screen::kIntro);
    StartTransition(Transition::kStartUpToLevel);
    bool thrown = false;
    // Allows up to 50 frames of 20 ms, one second in all, for the transition to reach the loading
    // of the level. The loop ends at the first error, so no frame runs after it.
    for (int i = 0; i < 50 && !thrown; ++i) {
        try {
            Frame(20);
        } catch (const tern_engine::Lua::Error&) {
            thrown = true;
        }
    }
    EXPECT_TRUE(thrown) << "the shell's uncaught-error path reports it";
}

}  // namespace
