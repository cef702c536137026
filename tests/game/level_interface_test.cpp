#include <gtest/gtest.h>

#include "engine/tern_lua.h"
#include "game/interface/level_interface.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "tests/game/shell_fixture.h"

using namespace game;

namespace {

class LevelInterfaceTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        ASSERT_EQ(GameScript.DoFile("tern_game.lua"), 0);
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
        Board.count_tiles = 12;
        Board.count_monoliths = 4;
    }
};

TEST_F(LevelInterfaceTest, TasksTakeTheirTargetsAndWinWhenTheRequiredAreDone) {
    TaskPanel.LoadLevelTasks();
    EXPECT_EQ(TaskPanel.slots[0].target, 3);
    EXPECT_EQ(TaskPanel.slots[1].target, 12) << "no num: the board's count of tiles";
    EXPECT_EQ(TaskPanel.slots[2].target, 4);
    EXPECT_EQ(TaskPanel.slots[3].target, 100) << "score tasks default to 100";
    EXPECT_FALSE(TaskPanel.active[4]) << "a fifth task is dropped";
    EXPECT_TRUE(TaskPanel.HasOpenTask(8, 2));
    EXPECT_FALSE(TaskPanel.HasOpenTask(8, 1)) << "another colour";
    TaskPanel.OnEvent(8, 1, 2);
    EXPECT_EQ(TaskPanel.GetRemaining(8, 2), 2);
    TaskPanel.OnEvent(8, 2, 2);
    TaskPanel.OnEvent(1, 12, 0);
    EXPECT_FALSE(TaskPanel.AreRequiredDone());
    TaskPanel.OnEvent(13, 100, 0);
    EXPECT_TRUE(TaskPanel.AreRequiredDone()) << "the optional monolith task is not needed";
    EXPECT_FALSE(TaskPanel.HasOpenTask(8, 2));
}

// The level end of the interface's first form; the in-level interface now
// ends a level with its own win sequence, tested with it.
TEST_F(LevelInterfaceTest, DISABLED_AWonLevelEndsOnceTheBoardRestsAndReopensOnTheNextLevel) {
    LevelInterface.LoadLayout();
    TaskPanel.LoadLevelTasks();
    for (FieldCell& c : Board.cells) c = FieldCell();
    Board.Cell(3, 3).exists = true;
    Board.board_state = 3;
    LevelInterface.BeginLevel();
    EXPECT_TRUE(Board.Cell(3, 3).visible);
    EXPECT_TRUE(BoardVisible && LevelInPlay);
    CurrentProfile.level_common = 0;
    LevelStarted = true;

    LevelInterface.UpdateLevelEnd();
    EXPECT_TRUE(LevelInPlay) << "not won yet";
    for (int k = 0; k < 20; ++k) TaskPanel.OnEvent(13, 100, 0);  // the required tasks done
    Board.board_state = 1;
    LevelInterface.UpdateLevelEnd();
    EXPECT_TRUE(LevelInPlay) << "the board still resolves";
    Board.board_state = 3;
    LevelInterface.UpdateLevelEnd();
    EXPECT_FALSE(LevelInPlay);
    EXPECT_FALSE(LevelStarted) << "the win was recorded";
    EXPECT_EQ(CurrentProfile.level_common, 1);
    EXPECT_FALSE(Board.Cell(3, 3).visible);
    EXPECT_EQ(GetTransitionCode(), 34);
}

TEST_F(LevelInterfaceTest, APuzzleWithoutMovesFailsAndGivesBackTheTotals) {
    CurrentLevelMode = "puzzle";
    LevelInterface.LoadLayout();
    TaskPanel.LoadLevelTasks();
    Board.board_state = 3;
    LevelInterface.BeginLevel();
    LevelStarted = true;
    LevelStartProfile.gold = 10;
    CurrentProfile.gold = 40;
    CurrentProfile.level_common = 2;
    OnPuzzleNoMoves();
    EXPECT_EQ(TimerPanel.puzzle_moves_left, 0);
    LevelInterface.UpdateLevelEnd();
    EXPECT_EQ(CurrentProfile.gold, 10);
    EXPECT_EQ(CurrentProfile.level_common, 2) << "no progress";
    EXPECT_EQ(GetTransitionCode(), 34);
}

TEST_F(LevelInterfaceTest, MissingLevelDataEndsTheFrameWithALuaError) {
    CurrentProfile.level_type = "level_nowhere";
    ScreenOn(13);
    StartTransition(5);
    bool thrown = false;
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
