/*
 * Checks what an accepted chain does to the board: its score, combo, coins, locks, tiles and the
 * blocks beside it. Row 5 is filled with one colour, so Accept() can build a chain of any length
 * up to 16 without the mouse. Resolve() then steps only the clock and ResolutionStep() while
 * board_state is 0. Update() never runs here, so nothing falls or refills and the emptied cells
 * can be inspected. Some tests skip both helpers and set the hit fields by hand.
 */
#include <gtest/gtest.h>

#include "tests/game/board_play_fixture.h"

using namespace game;

namespace {

class BoardResolutionTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        CurrentProfile.chapter = 1;
        OpenLevel();
        FillAndShow();
        for (int x = 0; x < 16; ++x) Put(x, 5, 0);
    }
    // Accepts a chain along row 5 from column `from` to `to`.
    void Accept(int from, int to) {
        // ExtendChain() takes the cells one at a time in drawing order, which decides where the
        // chain ends and so where coins appear.
        for (int x = from; x <= to; ++x) b.ExtendChain(x, 5);
        b.AcceptChain();
    }
    void Resolve() {
        for (int i = 0; i < 100 && b.board_state == 0; ++i) {
            fake->StepFrame();
            b.ResolutionStep();
        }
    }
};

TEST_F(BoardResolutionTest, ChainScoreWithBonusTileAndLockPartsTimesTheCombo) {
    b.Cell(3, 5).tile_layers = 2;
    b.Cell(4, 5).lock_level = 1;
    Put(5, 5, 26);
    b.Element(5, 5).fired = true;  // gone off already: only its part of the chain's score counts here
    b.combo = 2;
    // The last chain had the same colour as row 5, so accepting this one raises the combo from 2
    // to 3.
    b.last_chain_colour = 0;
    Accept(2, 5);
    EXPECT_EQ(b.combo, 3);
    Resolve();
    // score_chain[5] + bonus item + tile + lock, all times 3.
    EXPECT_EQ(Score(), (40 + 7 + 3 + 5) * 3);
    EXPECT_EQ(b.Cell(3, 5).tile_layers, 1);
    EXPECT_EQ(b.Cell(4, 5).lock_level, 0);
    EXPECT_TRUE(b.Element(4, 5).present) << "the locked chip stays; only its lock drops";
    EXPECT_FALSE(b.Element(2, 5).present);
    // Index 2 is the skin that Skin() gives to kind 0. Columns 2 and 3 count; column 4 is locked
    // and column 5 holds the bonus item.
    EXPECT_EQ(TaskPanel.colour_totals[2], 2) << "both red chips without a lock count for the colour task";
    EXPECT_EQ(b.board_state, 1);
}

TEST_F(BoardResolutionTest, LongChainsScoreTheLastListEntry) {
    // Sixteen cells would need entry 17, but the list has 15, so the last one, 140, is used.
    Accept(0, 15);
    Resolve();
    EXPECT_EQ(Score(), 140);
}

TEST_F(BoardResolutionTest, HitsDueOverSeveralFrames) {
    Accept(2, 4);
    // A cell outside the chain gets its hit by hand, with a later time, so the board must stay in
    // its resolving state until that hit has been carried out.
    b.Cell(9, 9).marked = true;
    b.Element(9, 9).hit_time[0] = 100;
    b.Cell(9, 9).hit_from_bonus[0] = true;
    int frames = 0;
    while (b.board_state == 0 && frames < 50) {
        fake->StepFrame();
        b.ResolutionStep();
        ++frames;
    }
    EXPECT_EQ(frames, 8) << "due at 105 ms on a 15 ms clock, then one more frame finds nothing pending";
    EXPECT_FALSE(b.Element(9, 9).present);
}

TEST_F(BoardResolutionTest, CoinRewardOnTheLastCellsThatQualify) {
    Put(8, 5, 26);  // the last cell holds a bonus item
    // Seven cells earn two coins. Column 8 held a bonus item and does not qualify, so the coins
    // move back to columns 7 and 6.
    Accept(2, 8);
    Resolve();
    EXPECT_EQ(b.Element(7, 5).kind, ElementKind::kCoin);
    EXPECT_EQ(b.Element(6, 5).kind, ElementKind::kCoin);
    EXPECT_TRUE(b.Cell(6, 5).has_element);
    EXPECT_FALSE(b.Cell(5, 5).has_element);
    EXPECT_FALSE(b.Cell(8, 5).has_element);
    EXPECT_EQ(Sounds("g_coin_app"), 2);
}

TEST_F(BoardResolutionTest, NoCoinsInTheFirstLevelOfTheGameOrBelowFive) {
    struct Case { int chapter, level_common, length, coins; };
    const Case cases[] = {{0, 0, 9, 0}, {0, 1, 9, 3}, {1, 0, 4, 0}, {1, 0, 5, 1}, {1, 0, 8, 2}};
    for (const Case& c : cases) {
        // Each case needs a fresh board, so SetUp() and TearDown() are called by hand. The profile
        // values come after SetUp(), which sets the chapter to 1 itself.
        SetUp();
        CurrentProfile.chapter = c.chapter;
        CurrentProfile.level_common = c.level_common;
        Accept(0, c.length - 1);
        Resolve();
        int coins = 0;
        for (int x = 0; x < 16; ++x) coins += b.Cell(x, 5).has_element && b.Element(x, 5).kind == ElementKind::kCoin;
        EXPECT_EQ(coins, c.coins) << c.chapter << "/" << c.level_common << " length " << c.length;
        TearDown();
    }
    // The loop ends with a TearDown(), so the board is set up once more for the one the test
    // framework runs afterwards.
    SetUp();
}

TEST_F(BoardResolutionTest, BlackChipsAndMonolithsBesideTheChainAreHitOnce) {
    b.Element(3, 4).black = true;  // neighbour of (2, 5)? (3,4) is up-right of... both (3,5) and (2,4)
    b.Cell(4, 4).monolith_level = 1;
    b.Cell(4, 4).has_element = false;
    b.Element(4, 4).present = false;
    // There is no Resolve() here: the hits on neighbours happen within AcceptChain(). The score is
    // therefore only 11 + 13 = 24, without the chain's own part.
    Accept(2, 5);
    EXPECT_FALSE(b.Element(3, 4).black);
    EXPECT_EQ(b.Cell(4, 4).monolith_level, 0) << "one level, however many chain cells touch it";
    EXPECT_EQ(Score(), 11 + 13);
    EXPECT_TRUE(b.Element(3, 4).present) << "an ordinary chip now, it stays";
}

TEST_F(BoardResolutionTest, AResolutionWithoutAChainSendsNoScore) {
    b.chain_length = 0;
    b.chain_score_pending = true;
    b.combo = 1;
    b.Cell(6, 5).marked = true;
    b.Element(6, 5).hit_time[0] = 0;
    b.board_state = 0;
    Resolve();
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(b.chain_score_pending);
    EXPECT_FALSE(b.Element(6, 5).present);
}

TEST_F(BoardResolutionTest, TilesLocksAndKnockOuts) {
    FieldCell& c = b.Cell(6, 6);
    c.tile_layers = 3;
    c.hit_from_bonus[0] = true;
    b.hit_layer = 0;
    b.RemoveTileLayer(6, 6, 0, 0);
    EXPECT_EQ(c.tile_layers, 2);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(TaskPanel.Total(TaskKind::kTile), 1);
    EXPECT_EQ(Id(c.tile_node), "tile_2");
    c.hit_from_bonus[1] = false;
    // The third argument is the hit slot, so this call reads the flag cleared just above and not
    // the one set in slot 0.
    b.RemoveTileLayer(6, 6, 1, 0);
    EXPECT_EQ(c.tile_layers, 2) << "a hit without its bonus flag strips no layer";

    c.lock_level = 2;
    b.combo = 2;
    b.Element(6, 6).hit_time[0] = 0;
    b.RemoveLock(6, 6, 0);
    EXPECT_EQ(c.lock_level, 1);
    EXPECT_EQ(Score(), 0) << "the chain's own hit scores its lock with the chain";
    // A hit time other than 0 means the hit came later than the chain's own, so the lock scores by
    // itself: 5 times combo 2 is 10.
    b.Element(6, 6).hit_time[1] = 40;
    b.RemoveLock(6, 6, 1);
    EXPECT_EQ(c.lock_level, 0);
    EXPECT_EQ(Score(), 10);

    Put(7, 7, ElementKind::kCoinBundle);
    b.Cell(7, 7).taken_out = true;
    b.KnockOutElement(7, 7, 0, -1);
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(TaskPanel.Total(TaskKind::kCoin), 1);
}

TEST_F(BoardResolutionTest, ScatterThrowsOrDropsAFlyingCopy) {
    b.pool_effects.Clear();
    b.Cell(6, 6).scatter_pending = true;
    b.Cell(6, 6).scatter_direction = 2;
    b.ScatterElements(6, 6);
    EXPECT_FALSE(b.Cell(6, 6).scatter_pending);
    b.Cell(6, 7).scatter_pending = true;
    b.Cell(6, 7).scatter_direction = 9;
    b.ScatterElements(6, 7);
    Put(6, 8, ElementKind::kBomb);
    b.ScatterElements(6, 8);
    int nodes = 0;
    std::string first;
    for (int id = 0; id < 10; ++id) {
        const int slot = b.pool_effects.Find(id);
        if (slot < 0) continue;
        if (nodes++ == 0) first = Id(b.pool_effects.NodeInSlot(slot));
    }
    EXPECT_EQ(nodes, 1) << "a bad direction and a non-chip add nothing";
    // Cell (6, 6) has kind (6 + 2 * 6) % 3 = 0, whose skin is 2, hence the picture's name.
    EXPECT_EQ(first, "element_fly_0_2");
}

}  // namespace
