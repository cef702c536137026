/*
 * Runs the waves that bring the board's cells in and take them away, and checks their timing.
 * PrepareAppearance gives each cell a step counted from the level's start cells and a delay of 100
 * ms per step; Update then moves the wave clock and shows the cells whose delay has run out. The
 * end wave goes over the same steps on a faster clock. Wave tests call Update alone, so the times
 * they expect are multiples of the 15 ms frame.
 */
#include <gtest/gtest.h>

#include "tests/game/board_play_fixture.h"

using namespace game;

namespace {

class BoardWavesTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        OpenLevel();
    }
    void Tick() {
        // The frame has to advance first, since the update moves the wave clock by that frame's
        // time.
        fake->StepFrame();
        b.Update();
    }
    int Visible() const {
        int n = 0;
        for (const FieldCell& c : b.cells) n += c.exists && c.visible ? 1 : 0;
        return n;
    }
    // Frames of update until the appearance ends; the wave time at which
    // each cell became visible, by index.
    std::vector<int> RunAppearance() {
        // A cell that never shows keeps -1, and only the first sighting is stored. The limit of
        // 200 frames ends the loop if the wave does not.
        std::vector<int> shown(kBoardCells, -1);
        for (int f = 0; f < 200 && b.appear_running; ++f) {
            Tick();
            for (int i = 0; i < kBoardCells; ++i) {
                if (b.cells[i].visible && shown[i] < 0) shown[i] = b.wave_time;
            }
        }
        return shown;
    }
};

TEST_F(BoardWavesTest, RingsAppearAsTheWaveClockPassesTheirSteps) {
    b.StartAppearance();
    EXPECT_TRUE(b.appear_running);
    EXPECT_FALSE(b.board_shown);
    const std::vector<int> shown = RunAppearance();
    EXPECT_FALSE(b.appear_running);
    EXPECT_TRUE(b.board_shown);
    EXPECT_EQ(Visible(), kBoardCells);
    EXPECT_EQ(shown[CellIndex(7, 5)], 15) << "the start cell shows in the first frame";
    EXPECT_EQ(shown[CellIndex(7, 4)], 105) << "a neighbour at the first frame past 100 ms";
    EXPECT_EQ(shown[CellIndex(6, 6)], 105);
    // Two steps away means 200 ms: the 13th frame stands at 195, so the cell shows in the 14th, at
    // 210.
    EXPECT_EQ(shown[CellIndex(7, 3)], 210);
    EXPECT_EQ(b.Cell(0, 0).wave_step, 20) << "the update resets the scratch while the wave runs";
    EXPECT_EQ(b.Cell(15, 10).wave_elapsed, 100 * 9);
}

TEST_F(BoardWavesTest, NoStartCellsAppearInTwoBeatsAndOffBoardStartsAreIgnored) {
    // The first number is the count of start cells, and column and row pairs follow it. With a
    // count of 0 no cell is reached, so all fall to steps 17 and 18, or 1700 and 1800 ms.
    RunGame("levels_fieldappear.test = { { 0 } }");
    b.PrepareAppearance();
    for (const FieldCell& c : b.cells) {
        EXPECT_TRUE(c.wave_elapsed == 1700 || c.wave_elapsed == 1800) << c.wave_elapsed;
    }

    OpenLevel();
    RunGame("levels_fieldappear.test = { { 2, 40, -3, 0, 0 } }");
    b.PrepareAppearance();
    EXPECT_EQ(CountLogLines("wave start cell (40, -3) is off the board"), 1);
    EXPECT_EQ(b.Cell(0, 0).wave_elapsed, 0);
    const int far = b.Cell(15, 10).wave_step;
    EXPECT_TRUE(far == 17 || far == 18) << "past 16 steps the unreached cells take 17 or 18: " << far;
}

TEST_F(BoardWavesTest, ACellCutOffFromTheRestTakesTheNextStepsDelay) {
    // (15, 10) stands alone: its neighbours (15, 9) and (14, 10) are holes.
    OpenLevel("tiles.yy_9[16] = 0 tiles.yy_10[15] = 0");
    b.PrepareAppearance();
    int last = 0;
    for (const FieldCell& c : b.cells) {
        if (c.exists && c.wave_step > last && &c != &b.Cell(15, 10)) last = c.wave_step;
    }
    // With both neighbours gone the wave cannot reach this cell, yet it still needs a step, or it
    // would never appear.
    EXPECT_GT(b.Cell(15, 10).wave_step, 16);
    EXPECT_EQ(b.Cell(15, 10).wave_elapsed, 100 * b.Cell(15, 10).wave_step);
    for (const FieldCell& c : b.cells) EXPECT_TRUE(!c.exists || c.wave_visited);
}

TEST_F(BoardWavesTest, TheEndWaveRunsTheSameStepsTwiceAsFast) {
    b.StartAppearance();
    const std::vector<int> shown = RunAppearance();
    int frames = 0;
    b.StartFailDisappearance();
    EXPECT_TRUE(b.fail_wave_running);
    EXPECT_TRUE(b.level_failed);
    EXPECT_FALSE(b.board_shown);
    while (b.fail_wave_running && frames < 200) {
        Tick();
        ++frames;
    }
    EXPECT_FALSE(b.fail_wave_running);
    // The last ring lies at 900 ms: 60 frames of 15 ms to appear; the end
    // wave counts 15 ms in its start call and then 30 ms per frame.
    EXPECT_EQ(shown[CellIndex(15, 10)], 900);
    // After 29 frames the clock is at 15 + 29 * 30 = 885, short of 900; the 30th brings it to 915.
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(Visible(), kBoardCells) << "vanished cells are still drawn through their hidden nodes";
    for (const FieldCell& c : b.cells) EXPECT_FALSE(c.wave_hidden);
}

TEST_F(BoardWavesTest, HideDropsTheChainAndShowBringsOnlyTheBoardBack) {
    FillAndShow();
    b.Cell(3, 3).marked = true;
    b.Element(3, 3).arrow_shown = true;
    b.hint_shown = true;
    b.PlayHideAnimation();
    EXPECT_FALSE(b.board_shown);
    EXPECT_TRUE(b.flashes_held);
    EXPECT_FALSE(b.Cell(3, 3).marked);
    EXPECT_FALSE(b.Element(3, 3).arrow_shown);
    EXPECT_FALSE(b.hint_shown);
    b.PlayShowAnimation();
    EXPECT_TRUE(b.board_shown);
    EXPECT_FALSE(b.flashes_held);
    EXPECT_FALSE(b.Cell(3, 3).marked);
}

}  // namespace
