/*
 * Checks how Refill() closes gaps: chips fall down their column, new ones enter from above the
 * board, and portals pull chips across columns. Each test starts from a full, resting board,
 * empties or blocks a few cells, calls Refill() once and reads the outcome straight away. Chips
 * already belong to their new cells by then, while pos_y still tells where the fall begins. Only
 * the portal test goes on to run frames, to see the teleport end.
 */
#include <gtest/gtest.h>

#include "tests/game/board_play_fixture.h"

using namespace game;

namespace {

class BoardRefillTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        OpenLevel();
        FillAndShow();
    }
    // Only the two presence flags are cleared; the old kind stays in the element, so a test must
    // look at has_element before it trusts a kind.
    void Empty(int x, int y) {
        b.Cell(x, y).has_element = false;
        b.Element(x, y).present = false;
    }
    // Kinds down a column: "-" hole, "." empty, else the kind.
    std::string Column(int x) {
        // Each row adds one character as long as kinds have one digit, which is what lets a test
        // use substr offsets as row numbers.
        std::string s;
        for (int y = 0; y < kBoardRows; ++y) {
            const FieldCell& c = b.Cell(x, y);
            s += !c.exists ? "-" : !c.has_element ? "." : std::to_string(b.Element(x, y).kind);
        }
        return s;
    }
};

TEST_F(BoardRefillTest, AColumnCollapsesAndItsOpenTopIsRefilledFromAbove) {
    for (int y = 0; y < 4; ++y) b.Cell(4, y).exists = false;
    // Rows 4 to 8 get kinds 1, 2, 0, 1, 2. With rows 9 and 10 empty they all drop two rows, so
    // rows 6 to 10 read "12012" and rows 4 and 5 are left for two new chips.
    for (int y = 4; y <= 8; ++y) Put(4, y, y % 3);
    Empty(4, 9);
    Empty(4, 10);
    b.Refill();
    EXPECT_EQ(Column(4).substr(0, 4), "----");
    EXPECT_EQ(Column(4).substr(6), "12012") << "the chip of row 8 is now in row 10, 4 in 6";
    EXPECT_TRUE(b.Cell(4, 4).has_element);
    EXPECT_TRUE(b.Cell(4, 5).has_element);
    // New chips start at y = -40, above the board, which tells them apart from chips that fell
    // from another row.
    EXPECT_EQ(b.Element(4, 4).pos_y, -40);
    EXPECT_TRUE(b.Element(4, 10).falling);
    EXPECT_EQ(b.Element(4, 10).pos_y, b.Cell(4, 8).y) << "it falls from where it stood";
    EXPECT_EQ(b.refill_count, 2);
}

TEST_F(BoardRefillTest, HolesLocksAndDoorsStopTheLookUpwards) {
    // A hole at row 4 above empty rows 5 and 6.
    b.Cell(2, 4).exists = false;
    Empty(2, 5);
    Empty(2, 6);
    // A locked chip at row 3 above empty rows 4 and 5.
    b.Cell(6, 3).lock_level = 1;
    Empty(6, 4);
    Empty(6, 5);
    // A numbered door at row 2 above an empty row 3; a door without number over row 3 of column 8.
    Put(7, 2, ElementKind::kDoor);
    // The number is set after Put(), which resets it to 0. The door in column 8 keeps that 0 and
    // so lets chips pass.
    b.Element(7, 2).number = 1;
    Empty(7, 3);
    Put(8, 2, ElementKind::kDoor);
    Empty(8, 3);
    b.Refill();
    EXPECT_TRUE(b.Cell(2, 5).has_element && b.Cell(2, 6).has_element);
    EXPECT_EQ(b.Element(2, 5).pos_y, -40) << "chips above the hole never fall through it";
    EXPECT_FALSE(b.Cell(6, 4).has_element);
    EXPECT_FALSE(b.Cell(6, 5).has_element);
    EXPECT_FALSE(b.Cell(6, 5).taken_out);
    EXPECT_FALSE(b.Cell(7, 3).has_element);
    EXPECT_TRUE(b.Cell(8, 3).has_element);
    EXPECT_EQ(b.Element(8, 3).pos_y, b.Cell(8, 1).y) << "the chip above the door without number falls past it";
}

TEST_F(BoardRefillTest, PuzzleLevelsCollapseButDrawNothing) {
    CurrentLevelMode = "puzzle";
    Empty(3, 10);
    b.Refill();
    EXPECT_TRUE(b.Cell(3, 10).has_element);
    EXPECT_FALSE(b.Cell(3, 0).has_element);
    CurrentLevelMode = "normal";
}

TEST_F(BoardRefillTest, BonusLevelsFavourChestsInTheLastThreeCells) {
    CurrentLevelMode = "bonus";
    b.ladder_max[18] = 5;
    for (int x = 0; x < 6; ++x) Empty(x, 0);
    // This chest counts towards the 3. If the earlier draws give none, (2, 0) brings the board to
    // 2 and (1, 0) to 3, which is why row 0 holds at least two.
    Put(10, 10, ElementKind::kChest);
    // With the gold list gone, prize 1 has no entry to read. Prize 0 still comes from score = { 1,
    // 10, 11 }, whose second number is the lower bound 10.
    RunGame("levels_chests.test.gold = nil");
    b.Refill();
    int chests = 0;
    for (int x = 0; x < 6; ++x) chests += b.Element(x, 0).kind == ElementKind::kChest;
    EXPECT_GE(chests, 2) << "the last three draw chests alone until 3 lie on the board";
    // Records run from column 5 down to 0: (2, 0) and (1, 0) are among the
    // last three while at most 2 chests lie on the board.
    EXPECT_EQ(b.Element(2, 0).kind, ElementKind::kChest);
    EXPECT_EQ(b.Element(1, 0).kind, ElementKind::kChest);
    EXPECT_EQ(b.Element(1, 0).prizes[0].lo, 10) << "a drawn chest takes its prizes from levels_chests";
    EXPECT_EQ(b.Element(1, 0).prizes[1].weight, 0) << "a prize the entry lacks is none";
    CurrentLevelMode = "normal";
}

TEST_F(BoardRefillTest, FeatherRollsBelowTheWeight) {
    b.ladder_weight[21][b.ladder_step[21]] = 101;  // every draw is below
    b.ladder_max[21] = 3;
    b.ladder_tries[21][b.ladder_step[21]] = 5;
    // One empty cell is enough: feathers are not tied to the number of chips drawn. Put() cleared
    // the flag on every chip, so the count below starts from zero.
    Empty(3, 0);
    b.Refill();
    int feathers = 0;
    for (const FieldElement& e : b.elements) feathers += e.feather;
    EXPECT_EQ(feathers, 3) << "five tries, capped at the maximum";
}

TEST_F(BoardRefillTest, APortalPullThenTeleport) {
    // Entrance (closed portal) at (2, 5); exit at (8, 3) of the same pair.
    Put(2, 5, ElementKind::kClosedPortal);
    b.Element(2, 5).portal_pair = 0;
    Put(8, 3, ElementKind::kPortalExit);
    b.Element(8, 3).portal_pair = 0;
    Empty(8, 4);
    b.Refill();
    EXPECT_TRUE(b.Element(8, 4).in_portal);
    EXPECT_TRUE(b.teleporting);
    EXPECT_EQ(b.Element(8, 4).portal_entry_col, 2);
    EXPECT_EQ(b.Element(8, 4).portal_exit_row, 3);
    EXPECT_EQ(b.Element(8, 4).kind, (2 + 2 * 4) % 3) << "the chip above the entrance came through";
    EXPECT_EQ(b.Element(2, 4).pos_y, b.Cell(2, 3).y) << "the entrance's column collapsed";
    EXPECT_EQ(b.Element(2, 0).pos_y, -40) << "and refilled from above";
    // The limit of 40 frames, 600 ms of game time, makes a teleport that never ends fail the next
    // check instead of hanging the test.
    for (int i = 0; i < 40 && b.teleporting; ++i) Frame();
    EXPECT_FALSE(b.teleporting);
    EXPECT_FALSE(b.Element(8, 4).in_portal);
    EXPECT_EQ(Sounds("g_teleport_work"), 1);
}

TEST_F(BoardRefillTest, MoreThanTenExitsOfOnePairAreIgnoredWithALogLine) {
    Put(0, 10, ElementKind::kClosedPortal);
    b.Element(0, 10).portal_pair = 1;
    // Twelve exits each stand over an empty cell, two more than a pair can hold, so the last two
    // must be dropped without writing past the list.
    for (int x = 1; x <= 12; ++x) {
        Put(x, 0, ElementKind::kPortalExit);
        b.Element(x, 0).portal_pair = 1;
        Empty(x, 1);
    }
    b.Refill();
    EXPECT_EQ(b.pair_exit_count[1], 10);
    EXPECT_GE(CountLogLines("portal pair 1 has more than 10 exits"), 1);
}

TEST_F(BoardRefillTest, AFallCaughtMidFlightGoesOnFromWhereItIs) {
    // (5, 9) is falling from (x, 100) to (x, 200) when the cell below it empties.
    FieldElement& above = b.Element(5, 9);
    above.falling = true;
    above.node->StartFX("padenie_el_na_pole");
    // No frame runs between Launch() and Refill(), so the FX is still at its starting point, y =
    // 100, when the chip is caught.
    above.node->GetFX()->Launch(0, 100, 0, 200, 1);
    Empty(5, 10);
    b.Refill();
    EXPECT_TRUE(b.Element(5, 10).falling);
    EXPECT_NEAR(b.Element(5, 10).pos_y, 100, 1) << "caught at its FX's point, not at its old home";
}

}  // namespace
