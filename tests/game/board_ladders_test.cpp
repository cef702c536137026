/*
 * Checks how a board reads its odds ladders from a level's Lua tables and how the ladders advance.
 * Load writes the tables for one level and has the board read them again, so a second Load in a
 * test replaces the first; ExpectLadder then compares a slot's first step and its starting
 * position. A table holds the step count and the maximum, then lo, hi and weight for each step,
 * with the tries as a fourth number in slots 20 and 21.
 */
#include <gtest/gtest.h>

#include "tests/game/board_fixture.h"

using namespace game;

namespace {

class BoardLaddersTest : public testing_support::BoardTest {
protected:
    void Load(const std::string& ver, int num = 3) {
        RunGame("levels_ver = { test = " + ver + " } levels_chips.test.num = " + std::to_string(num));
        b.LoadChipLadders();
    }
    void ExpectLadder(int slot, int steps, int max, int lo0, int hi0, int w0) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(b.ladder_steps[slot], steps);
        EXPECT_EQ(b.ladder_max[slot], max);
        EXPECT_EQ(b.ladder_lo[slot][0], lo0);
        EXPECT_EQ(b.ladder_hi[slot][0], hi0);
        EXPECT_EQ(b.ladder_weight[slot][0], w0);
        EXPECT_EQ(b.ladder_step[slot], 0);
        EXPECT_EQ(b.ladder_counter[slot], 0);
    }
};

// With num = 4 the live colour slots are 0 to 3, so el_5 is ignored. A disabled slot still has one
// step, with lo 0, hi 1 and weight 0, and so its threshold is 0.
TEST_F(BoardLaddersTest, DefaultsDisabledSlotsAndReadLadders) {
    Load("{ el_2 = { 2, 40, 3, 5, 60, 1, 2, 10 }, moneta = { 1, 5, 4, 8, 30 }, el_5 = { 1, 9, 1, 2, 3 } }", 4);
    ExpectLadder(0, 1, 100, 5, 6, 100);  // missing colour key: the default ladder
    EXPECT_EQ(b.ladder_threshold[0], 5);
    ExpectLadder(2, 2, 40, 3, 5, 60);
    EXPECT_EQ(b.ladder_weight[2][1], 10);
    // A threshold is drawn from lo up to but not including hi: 3 or 4 here, 4 to 7 for moneta, and
    // just 5 for the default ladder's 5 and 6.
    EXPECT_GE(b.ladder_threshold[2], 3);
    EXPECT_LT(b.ladder_threshold[2], 5);
    ExpectLadder(5, 1, 0, 0, 1, 0);  // colours beyond num are disabled, whatever the table holds
    ExpectLadder(6, 1, 0, 0, 1, 0);
    ExpectLadder(7, 1, 0, 0, 1, 0);  // no bon_time
    EXPECT_EQ(b.ladder_threshold[7], 0);
    ExpectLadder(13, 1, 5, 4, 8, 30);
    EXPECT_GE(b.ladder_threshold[13], 4);
    EXPECT_LE(b.ladder_threshold[13], 7);
    for (int slot = 8; slot <= 12; ++slot) ExpectLadder(slot, 1, 0, 0, 1, 0);
}

TEST_F(BoardLaddersTest, FourNumberStepsForBlackChipsAndFeathers) {
    Load("{ cernaya_fishka = { 2, 3, 10, 20, 50, 1, 30, 40, 25, 2 }, pero = { 1, 3, 1, 2, 30, 2 } }");
    ExpectLadder(20, 2, 3, 10, 20, 50);
    EXPECT_EQ(b.ladder_tries[20][0], 1);
    EXPECT_EQ(b.ladder_lo[20][1], 30);
    EXPECT_EQ(b.ladder_weight[20][1], 25);
    EXPECT_EQ(b.ladder_tries[20][1], 2);
    EXPECT_GE(b.ladder_threshold[20], 10);
    EXPECT_LT(b.ladder_threshold[20], 20);
    ExpectLadder(21, 1, 3, 1, 2, 30);
    EXPECT_EQ(b.ladder_tries[21][0], 2);
}

TEST_F(BoardLaddersTest, LightningSlotsShareTheGlobalLadderOrReadTheirOwn) {
    Load("{ bon_global = { 1, 2, 10, 11, 5 }, bon_krest = { 1, 9, 1, 2, 3 } }");
    // bon_global wins in all five slots, even over the bon_krest table beside it. Without it, slot
    // 11 reads bon_krest and the other four are disabled.
    for (int slot = 8; slot <= 12; ++slot) ExpectLadder(slot, 1, 2, 10, 11, 5);
    Load("{ bon_krest = { 1, 9, 1, 2, 3 } }");
    for (int slot : {8, 9, 10, 12}) ExpectLadder(slot, 1, 0, 0, 1, 0);
    ExpectLadder(11, 1, 9, 1, 2, 3);
}

TEST_F(BoardLaddersTest, StepsLastTheirThresholdAndCycle) {
    Load("{ el_0 = { 2, 40, 4, 4, 60, 1, 2, 10 }, el_1 = { 1, 9, 7, 3, 5 } }");
    EXPECT_EQ(b.ladder_threshold[0], 4) << "lo 4, hi 4 gives 4";
    EXPECT_EQ(b.ladder_threshold[1], 7) << "lo 7, hi 3 gives 7";
    std::vector<int> steps;
    // The pass that moves on is also the first pass of the new step. Step 0 holds passes 1 to 4,
    // step 1 (lo 1, hi 2, threshold 1) takes pass 5 alone, and pass 6 wraps back to step 0.
    for (int pass = 0; pass < 7; ++pass) {
        b.StepOddsLadders();
        steps.push_back(b.ladder_step[0]);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 0, 0, 0, 1, 0, 0}));
}

TEST_F(BoardLaddersTest, StepCountsOutsideOneToTenAreMended) {
    Load("{ el_0 = { 0, 40, 1, 2, 60 }, el_1 = { -3, 40 }, "
         "  el_2 = { 12, 40, 1,2,1, 1,2,2, 1,2,3, 1,2,4, 1,2,5, 1,2,6, 1,2,7, 1,2,8, 1,2,9, 1,2,10, 1,2,11, 1,2,12 } }");
    // A count of 0 or less disables the slot, while one above 10 is cut, so that the last step
    // kept is the tenth, with weight 10.
    ExpectLadder(0, 1, 0, 0, 1, 0);
    ExpectLadder(1, 1, 0, 0, 1, 0);
    EXPECT_EQ(b.ladder_steps[2], 10);
    EXPECT_EQ(b.ladder_weight[2][9], 10);
    EXPECT_EQ(CountLogLines("odds ladder of slot 0 has 0 steps"), 1);
    EXPECT_EQ(CountLogLines("odds ladder of slot 2 has 12 steps; the first 10 are used"), 1);
}

TEST_F(BoardLaddersTest, ChipColoursAreClampedToSeven) {
    Load("{}", 9);
    EXPECT_EQ(b.chip_count, 7);
    EXPECT_EQ(CountLogLines("level [test] has 9 chip colours; 7 are used"), 1);
    Load("{}", -2);
    EXPECT_EQ(b.chip_count, 0);
    for (int slot = 0; slot <= 6; ++slot) ExpectLadder(slot, 1, 0, 0, 1, 0);
}

}  // namespace
