#include <gtest/gtest.h>

#include "tests/game/board_play_fixture.h"

using namespace game;

namespace {

class BoardNeighboursTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        OpenLevel();
        FillAndShow();
    }
    // The row of `mode` as text: "x,y" per direction, "-" for missing.
    std::string Row(int x, int y, int kind, int mode) {
        b.ListNeighbours(x, y, kind, mode);
        std::string s;
        for (const CellRef& n : b.neighbour_rows[mode]) {
            s += n.x < 0 ? std::string("-") : std::to_string(n.x) + "," + std::to_string(n.y);
            s += " ";
        }
        return s;
    }
};

TEST_F(BoardNeighboursTest, EdgeAndCornerCellsOfBothColumnParities) {
    struct Case { int x, y; const char* plain; };
    const Case cases[] = {
        {0, 0, "- - 1,0 0,1 - - "},
        {15, 10, "15,9 - - - - 14,10 "},
        {15, 5, "15,4 - - 15,6 14,6 14,5 "},
        {4, 10, "4,9 5,9 5,10 - 3,10 3,9 "},
        {1, 0, "- 2,0 2,1 1,1 0,1 0,0 "},
        {7, 5, "7,4 8,5 8,6 7,6 6,6 6,5 "},
        {6, 5, "6,4 7,4 7,5 6,6 5,5 5,4 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Every cell holds an ordinary chip here, so the modes that only
        // test existence and plain chips agree with the plain neighbours.
        for (int mode : {3, 4, 5, 8, 9}) EXPECT_EQ(Row(c.x, c.y, 0, mode), c.plain) << "mode " << mode;
    }
}

TEST_F(BoardNeighboursTest, HolesAndKeysByMode) {
    b.Cell(6, 4).exists = false;  // the up neighbour of (6, 5) is a hole
    Put(7, 4, ElementKind::kKey);
    b.Element(7, 4).number = 1;
    EXPECT_EQ(Row(6, 5, 0, 5), "6,4 7,4 7,5 6,6 5,5 5,4 ");
    EXPECT_EQ(Row(6, 5, 0, 9), "6,4 7,4 7,5 6,6 5,5 5,4 ");
    EXPECT_EQ(Row(6, 5, 0, 8), "- 7,4 7,5 6,6 5,5 5,4 ");
    for (int mode : {0, 1, 2, 3, 4, 6, 7, 10}) {
        b.ListNeighbours(6, 5, ElementKind::kKey, mode);
        EXPECT_EQ(b.neighbour_rows[mode][1].x, -1) << "the key is dropped by mode " << mode;
    }
}

TEST_F(BoardNeighboursTest, ChainHintAndSameColourTests) {
    Put(7, 4, 1);   // up: another colour
    Put(8, 5, 0);   // up-right: the chain's colour
    Put(8, 6, 26);  // down-right: a bonus item
    Put(7, 6, 0);   // down: the chain's colour, black
    b.Element(7, 6).black = true;
    Put(6, 6, ElementKind::kGem);  // down-left
    Put(6, 5, 0);                  // up-left: under a monolith
    b.Cell(6, 5).monolith_level = 0;
    b.chain_length = 0;
    EXPECT_EQ(Row(7, 5, 0, 0), "- 8,5 8,6 7,6 - - ") << "a black chip of the colour passes the chain test";
    EXPECT_EQ(Row(7, 5, 0, 2), "- 8,5 8,6 - - - ");
    EXPECT_EQ(Row(7, 5, 0, 7), "- 8,5 - - - - ");
    EXPECT_EQ(Row(7, 5, 0, 3), "7,4 8,5 8,6 - 6,6 6,5 ");
    EXPECT_EQ(Row(7, 5, 26, 0), "7,4 8,5 8,6 7,6 - - ") << "a chain of a bonus item takes any colour";
    EXPECT_EQ(Row(7, 5, 26, 2), "- - 8,6 - - - ") << "the hint takes no chip of another colour";
    // After a coin bundle two colours meet.
    Put(7, 5, ElementKind::kCoinBundle);
    b.chain[0] = ChainEntry{true, 7, 5};
    b.chain_length = 1;
    EXPECT_EQ(Row(7, 5, 0, 0), "7,4 8,5 8,6 7,6 - - ");
    EXPECT_EQ(Row(7, 5, 0, 2), "- 8,5 8,6 - - - ");
    b.chain_length = 0;
}

TEST_F(BoardNeighboursTest, TriggerColourTest) {
    // The level's skins are 2, 7, 9: a trigger of skin 9 has colour index 2.
    Put(8, 5, ElementKind::kTrigger);
    b.Element(8, 5).trigger_colour = 9;
    struct Case { int kind, mode; bool kept; };
    const Case cases[] = {{2, 0, true}, {3, 0, false}, {0, 1, false}, {31, 0, true},
                          {2, 2, true}, {1, 7, false}, {10, 2, true}};
    for (const Case& c : cases) {
        b.ListNeighbours(7, 5, c.kind, c.mode);
        EXPECT_EQ(b.neighbour_rows[c.mode][1].x >= 0, c.kept) << "kind " << c.kind << " mode " << c.mode;
    }
    b.Element(8, 5).trigger_colour = 4;  // no skin of the level
    b.ListNeighbours(7, 5, 3, 0);
    EXPECT_EQ(b.neighbour_rows[0][1].x, 8) << "a trigger whose colour matches no skin stays";
    b.Cell(8, 5).has_element = false;
    b.ListNeighbours(7, 5, 31, 0);
    EXPECT_EQ(b.neighbour_rows[0][1].x, -1);
}

TEST_F(BoardNeighboursTest, HexagonHitTestOnItsBoundaryLines) {
    const int cx = 300, cy = 200;
    struct Case { int dx, dy; bool inside; };
    const Case cases[] = {{34, 0, true},  {35, 0, false}, {-34, 0, true},  {-35, 0, false}, {0, 31, true},
                          {0, -31, false}, {20, 29, true}, {20, 30, false}, {15, 31, true},  {-15, -30, true},
                          {19, 31, true},  {20, 31, false}, {0, 0, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(InCellHexagon(cx + c.dx, cy + c.dy, cx, cy), c.inside) << c.dx << "," << c.dy;
    }
}

}  // namespace
