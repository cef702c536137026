/*
 * Checks the board's small queries on hand-made cells, without loading a level. SetUp empties the
 * grid, and Put then sets the existence, holding and presence flags one by one, so that a test can
 * build states in which they disagree. Those mixed states show which flag each query reads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/board_fixture.h"

using namespace game;

namespace {

class BoardModelTest : public testing_support::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        for (int i = 0; i < kBoardCells; ++i) {
            b.cells[i] = FieldCell();
            b.elements[i].present = false;
            b.elements[i].kind = 0;
            b.elements[i].black = false;
        }
    }
    void Put(int x, int y, int kind, bool exists = true, bool has = true, bool present = true) {
        b.Cell(x, y).exists = exists;
        b.Cell(x, y).has_element = has;
        b.Element(x, y).kind = kind;
        b.Element(x, y).present = present;
    }
};

// The index is x * 11 + y, so the last cell is 15 * 11 + 10 = 175. Code that walks the flat arrays
// depends on this order.
TEST_F(BoardModelTest, CellIndexIsColumnMajor) {
    EXPECT_EQ(CellIndex(0, 0), 0);
    EXPECT_EQ(CellIndex(1, 0), 11);
    EXPECT_EQ(CellIndex(15, 10), 175);
}

TEST_F(BoardModelTest, StoneQueryLooksAtTheCellNotThePresentFlag) {
    Put(3, 4, ElementKind::kStone, true, true, false);
    EXPECT_TRUE(b.HasStone()) << "a stone whose element left but whose cell still holds it";
    Put(3, 4, ElementKind::kStone, false, true, true);
    EXPECT_FALSE(b.HasStone()) << "a stone in a cell that does not exist";
}

TEST_F(BoardModelTest, LockOrMonolithQueryIgnoresMegamonoliths) {
    b.Cell(2, 2).exists = true;
    // Level 0 is already a monolith, so it is the megamonolith flag alone that makes the query
    // pass over this cell.
    b.Cell(2, 2).monolith_level = 0;
    b.Cell(2, 2).megamonolith = true;
    EXPECT_FALSE(b.HasLockOrMonolith());
    b.Cell(5, 5).exists = true;
    b.Cell(5, 5).lock_level = 1;  // its element is gone: not looked at
    EXPECT_TRUE(b.HasLockOrMonolith());
    b.Cell(5, 5).exists = false;
    EXPECT_FALSE(b.HasLockOrMonolith());
}

TEST_F(BoardModelTest, BlackChipQueryNeedsAPresentColourChip) {
    Put(1, 1, 2);
    b.Element(1, 1).black = true;
    EXPECT_TRUE(b.HasBlackChip());
    b.Element(1, 1).present = false;
    EXPECT_FALSE(b.HasBlackChip()) << "a removed black chip";
    // Put makes the element present again, so the kind is the one thing left that can fail the
    // query.
    Put(1, 1, ElementKind::kGem);
    b.Element(1, 1).black = true;
    EXPECT_FALSE(b.HasBlackChip()) << "only kinds 0 to 6 are chips";
}

TEST_F(BoardModelTest, PointAtAngleUsesItsOwnDegreeFactor) {
    tern_engine::hgeVector p;
    BoardModule::PointAtAngle(p, 100, 100, 0);
    EXPECT_FLOAT_EQ(p.x, 1100);
    EXPECT_FLOAT_EQ(p.y, 100);
    BoardModule::PointAtAngle(p, 100, 100, 90);
    // The point lies 1000 away from the centre. The factor turns 90 degrees into 1.5707999,
    // slightly more than a quarter turn, so x ends about 0.0036 left of 100, inside the 0.01
    // allowed.
    EXPECT_NEAR(p.x, 100 + 1000 * std::cos(1.5707999), 0.01);
    EXPECT_LT(std::fabs(p.x - 100), 0.01);
    EXPECT_NEAR(p.y, 1100, 0.01);
}

}  // namespace
