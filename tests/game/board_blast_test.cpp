#include <gtest/gtest.h>

#include <vector>

#include "tests/game/board_play_fixture.h"

using namespace game;
namespace K = ElementKind;

namespace {

// Bombs and lightning walks on a full board of resting chips.
class BoardBlastTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        OpenLevel();
        FillAndShow();
        LevelCalls.Clear();
    }

    // The times of the hits scheduled on (x, y), in slot order.
    std::vector<int> Hits(int x, int y) {
        std::vector<int> t;
        for (int s = 0; s < kHitSlots && b.Element(x, y).hit_time[s] != -1; ++s) t.push_back(b.Element(x, y).hit_time[s]);
        return t;
    }
    void Arm(int x, int y, int kind, int t) {
        Put(x, y, kind);
        b.Cell(x, y).marked = true;
        b.Element(x, y).hit_time[0] = t;
    }
    int Marked() {
        int n = 0;
        for (const FieldCell& c : b.cells) n += c.marked ? 1 : 0;
        return n;
    }
};

TEST_F(BoardBlastTest, ABombHitsItsRingAndSetsOffTheNextBomb700MsLater) {
    Arm(6, 5, K::kBomb, 300);
    Put(6, 4, K::kBomb);          // up
    Put(7, 5, K::kKey);           // down-right: keys stay out of the blast
    b.Element(7, 5).number = 1;
    Put(7, 4, K::kTrigger);       // up-right: skipped
    b.ExplodeBombs(-1, -1, 0);
    EXPECT_EQ(Hits(6, 6), std::vector<int>{302});
    EXPECT_EQ(Hits(5, 5), std::vector<int>{302});
    EXPECT_EQ(Hits(6, 4), std::vector<int>{1002});
    EXPECT_TRUE(Hits(7, 5).empty());
    EXPECT_TRUE(Hits(7, 4).empty());
    EXPECT_TRUE(b.Element(6, 4).fired);
    // The second bomb's ring is hit 2 ms after its own time; the first
    // bomb, in both rings, keeps its own time and gets one more, 700 later.
    EXPECT_EQ(Hits(6, 3), std::vector<int>{1004});
    EXPECT_EQ(Hits(6, 5), (std::vector<int>{300, 1704}));
    EXPECT_TRUE(b.Cell(6, 6).scatter_pending);
    EXPECT_EQ(b.Cell(6, 6).scatter_direction, 3);
    EXPECT_TRUE(b.lightning_running);
    EXPECT_EQ(LevelCalls.Size(), 2u);  // one explosion per bomb
}

TEST_F(BoardBlastTest, BombsThatDoNotGoOff) {
    struct Case {
        const char* name;
        bool marked;
        int lock;
    } cases[] = {{"unmarked", false, 0}, {"under a lock", true, 1}};
    for (const Case& c : cases) {
        FillAndShow();
        Arm(6, 5, K::kBomb, 300);
        b.Cell(6, 5).marked = c.marked;
        b.Cell(6, 5).lock_level = c.lock;
        b.ExplodeBombs(-1, -1, 0);
        EXPECT_TRUE(Hits(6, 6).empty()) << c.name;
        EXPECT_FALSE(b.Element(6, 5).fired) << c.name;
        b.Cell(6, 5).lock_level = 0;
    }
}

TEST_F(BoardBlastTest, AMegabombReachesTwoRingsAndThrowsEachChipOnce) {
    Arm(7, 5, K::kMegabomb, -1);  // set off by a power: no hit of its own
    b.Cell(8, 5).monolith_level = 0;  // an empty monolith beside three blast centres
    b.Cell(8, 5).has_element = false;
    b.Element(8, 5).present = false;
    b.ExplodeBombs(-1, -1, 0);
    int reached = 0;
    for (int x = 0; x < kBoardColumns; ++x) {
        for (int y = 0; y < kBoardRows; ++y) {
            if ((x != 7 || y != 5) && !Hits(x, y).empty()) ++reached;
        }
    }
    EXPECT_EQ(reached, 18);
    EXPECT_EQ(Hits(7, 4), std::vector<int>{1});  // the inner ring before the bomb's own slot is taken
    EXPECT_EQ(Hits(7, 5).front(), 701);
    EXPECT_EQ(b.Cell(8, 5).monolith_hits, 3);  // once per visit
    EXPECT_EQ(Hits(6, 6).size(), 1u);           // a chip is thrown once
    EXPECT_TRUE(b.monolith_countdown_due);
}

TEST_F(BoardBlastTest, PreviewsLightTheReachOnceAndChangeNothingElse) {
    Put(6, 5, K::kMegabomb);
    b.Cell(6, 5).marked = true;
    const int marked = Marked();
    b.ExplodeBombs(6, 5, 1);
    int lit = 0;
    for (const FieldCell& c : b.cells) lit += c.blast_preview ? 1 : 0;
    EXPECT_EQ(lit, 19);
    EXPECT_EQ(Marked(), marked);
    EXPECT_TRUE(Hits(6, 6).empty());
    EXPECT_FALSE(b.Element(6, 5).fired);
    EXPECT_FALSE(b.lightning_running);
    EXPECT_EQ(LevelCalls.Size(), 0u);
    for (FieldCell& c : b.cells) c.blast_preview = false;
    b.ExplodeBombs(6, 5, 2);
    EXPECT_TRUE(b.Cell(6, 6).blast_preview);
}

// A lightning bonus of kind 27 at (3, 5) fires up (and down): what the
// upward walk hits over rows 4 to 0, by what stands in column 3.
TEST_F(BoardBlastTest, WalksUpHitInRhythmAndStopAtBlockers) {
    struct Case {
        const char* name;
        int row, kind, lock, monolith;  // what stands at (3, row); kind -2 leaves a hole
        std::vector<int> rows_hit;     // rows 4 down to 0
        std::vector<int> times;
        bool edge;
    } cases[] = {
        {"plain chips", 2, 0, 0, -1, {4, 3, 2, 1, 0}, {150, 300, 450, 600, 750}, true},
        {"a hole", 3, -2, 0, -1, {4, 2, 1, 0}, {150, 450, 600, 750}, true},
        {"an unmarked stone", 2, K::kStone, 0, -1, {4, 3, 2}, {150, 300, 450}, false},
        {"a lock", 3, 0, 1, -1, {4, 3}, {150, 300}, false},
        {"a monolith", 3, 0, 0, 0, {4, 3}, {150, 300}, false},
        {"a black chip", 2, 0, 0, -1, {4, 3, 2}, {150, 300, 450}, false},
        {"a door", 1, K::kDoor, 0, -1, {4, 3, 2, 1}, {150, 300, 450, 600}, false},
        {"a combo passed over", 3, K::kCombo, 0, -1, {4, 2, 1, 0}, {150, 300, 450, 600}, true},
    };
    for (const Case& c : cases) {
        OpenLevel(c.kind == -2 ? "tiles.yy_3[4] = 0" : "");
        FillAndShow();
        LevelCalls.Clear();
        b.ClearPools();
        Arm(3, 5, 27, 0);
        if (c.kind >= 0) Put(3, c.row, c.kind);
        b.Cell(3, c.row).lock_level = c.lock;
        b.Cell(3, c.row).monolith_level = c.monolith;
        if (std::string(c.name) == "a black chip") b.Element(3, c.row).black = true;
        b.LightningUp(3, 5, 150, 0);
        std::vector<int> rows, times;
        for (int y = 4; y >= 0; --y) {
            for (int t : Hits(3, y)) {
                rows.push_back(y);
                times.push_back(t);
            }
        }
        EXPECT_EQ(rows, c.rows_hit) << c.name;
        EXPECT_EQ(times, c.times) << c.name;
        // A stopped walk posts the hit effect; one that reached the edge does not.
        EXPECT_EQ(LevelCalls.Size(), c.edge ? 0u : 1u) << c.name;
        EXPECT_TRUE(b.lightning_running) << c.name;
    }
}

TEST_F(BoardBlastTest, AWalkPreviewMarksWhatTheStrikeWouldHitAndNothingElse) {
    Arm(3, 5, 27, -1);
    Put(3, 2, K::kStone);
    b.LightningUp(3, 5, 150, 1);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(b.Cell(3, y).blast_preview, y >= 2) << y;
    for (int y = 0; y < 5; ++y) EXPECT_TRUE(Hits(3, y).empty());
    EXPECT_EQ(b.Element(3, 5).hit_time[0], -1);
    EXPECT_EQ(b.last_hit_time, 0);
    EXPECT_FALSE(b.lightning_running);
    EXPECT_FALSE(b.Cell(3, 4).marked);
    // The strike from a source without a hit of its own times from 0 and
    // gives the slot back.
    b.LightningUp(3, 5, 150, 0);
    EXPECT_EQ(Hits(3, 2), std::vector<int>{450});
    EXPECT_EQ(b.Element(3, 5).hit_time[0], -1);
}

TEST_F(BoardBlastTest, ABonusInTheTopRowFiringUpSendsOneBoltToTheEdge) {
    Arm(3, 0, 27, 0);
    b.LightningUp(3, 0, 150, 0);
    EXPECT_TRUE(b.lightning_running);
    EXPECT_EQ(LevelCalls.Size(), 0u);
    // An edge code that names no direction draws nothing; equal rows neither.
    b.AnimateLightning(10, 10, -5, -5, 0);
    b.AnimateLightning(10, 10, 50, 10, 0);
}

}  // namespace
