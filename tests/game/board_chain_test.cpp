/*
 * Draws chains on an opened board and checks what ExtendChain, DeselectAll and a button release
 * leave behind. Most tests feed cells straight to ExtendChain, while the later ones go through
 * Draw or through mouse and frame calls, so that input handling takes part. Results are read from
 * the chain array, its kind and skin, the arrow and lock nodes, and the cell marks. Kind and skin
 * differ: kind 0 is drawn with skin 2 here and kind 2 with skin 9.
 */
#include <gtest/gtest.h>

#include "tests/game/board_play_fixture.h"

using namespace game;

namespace {

class BoardChainTest : public testing_support::BoardPlayTest {
protected:
    // The order matters: the level has to be open and filled before the Put calls, which overwrite
    // three of its rows with known colours.
    void SetUp() override {
        BoardPlayTest::SetUp();
        OpenLevel();
        FillAndShow();
        // Row 5 from column 2 on: red (0) chips, column 8 a coin bundle, then blue (1).
        for (int x = 0; x < 16; ++x) Put(x, 5, 0);
        // Rows 4 and 6 hold colour 2, so a red cell in row 5 finds its own colour only to its left
        // and right.
        for (int x = 0; x < 16; ++x) Put(x, 6, 2);
        for (int x = 0; x < 16; ++x) Put(x, 4, 2);
    }
    // Every cell ends with a space, the last one too, so expected texts need the trailing space
    // and an empty chain gives an empty string.
    std::string ChainText() const {
        std::string s;
        for (int i = 0; i < b.chain_length; ++i) {
            s += std::to_string(b.chain[i].column) + "," + std::to_string(b.chain[i].row) + " ";
        }
        return s;
    }
};

// Row 5 of even and odd columns: (x, 5) and (x + 1, 5) are neighbours.
TEST_F(BoardChainTest, StartStepsSoundsShakingAndArrows) {
    for (int x = 2; x <= 11; ++x) b.ExtendChain(x, 5);
    EXPECT_EQ(ChainText(), "2,5 3,5 4,5 5,5 6,5 7,5 8,5 9,5 10,5 11,5 ");
    EXPECT_EQ(Sounds("g_select_1"), 1);
    EXPECT_EQ(Sounds("g_select_2"), 1);
    // Ten cells make steps 1 to 10; steps 8, 9 and 10 share this sound, hence 3.
    EXPECT_EQ(Sounds("g_select_8"), 3) << "the eighth and every later cell";
    EXPECT_TRUE(b.chain_shaking);
    EXPECT_EQ(b.chain_skin, 2);
    EXPECT_TRUE(b.Element(2, 5).arrow_shown);
    // The last number in the arrow name follows chain_skin, here 2; the middle one changes with
    // the direction to the next cell.
    EXPECT_EQ(Id(b.Element(2, 5).arrow_node), "strelka_2_2") << "from an even column down-right to the odd";
    EXPECT_EQ(Id(b.Element(3, 5).arrow_node), "strelka_1_2");
    EXPECT_FALSE(b.Element(11, 5).arrow_shown) << "the last cell has no arrow";

    // Back to the second cell: no sound, arrows and shaking go.
    const int sounds = CountLogLines("sound not found");
    // Passing a cell that is already in the chain cuts the chain back to it, here from ten cells
    // to two.
    b.ExtendChain(3, 5);
    EXPECT_EQ(ChainText(), "2,5 3,5 ");
    EXPECT_EQ(CountLogLines("sound not found"), sounds);
    EXPECT_FALSE(b.chain_shaking);
    EXPECT_FALSE(b.Cell(4, 5).marked);
    EXPECT_FALSE(b.Element(3, 5).arrow_shown);
    EXPECT_TRUE(b.Element(2, 5).arrow_shown);
}

TEST_F(BoardChainTest, BonusItemsTakeTheColourOfTheFirstChipAndRedrawArrows) {
    // Kinds 26 and 27 bring no colour, so the skin stays -1 and arrows end in 20 until a real chip
    // joins.
    Put(2, 5, 26);
    Put(3, 5, 27);
    b.ExtendChain(2, 5);
    b.ExtendChain(3, 5);
    EXPECT_EQ(b.chain_skin, -1);
    EXPECT_EQ(Id(b.Element(2, 5).arrow_node), "strelka_2_20");
    b.ExtendChain(3, 6);  // a chip of colour 2 below
    EXPECT_EQ(b.chain_kind, 2);
    EXPECT_EQ(b.chain_skin, 9);
    EXPECT_EQ(Id(b.Element(2, 5).arrow_node), "strelka_2_9") << "every arrow redrawn in the new skin";
    EXPECT_TRUE(b.chain_shaking);
}

TEST_F(BoardChainTest, ACoinBundleLetsAnotherColourFollowAndStepBackRestoresTheColour) {
    Put(4, 5, ElementKind::kCoinBundle);
    Put(5, 5, 1);
    for (int x = 2; x <= 5; ++x) b.ExtendChain(x, 5);
    EXPECT_EQ(ChainText(), "2,5 3,5 4,5 5,5 ");
    EXPECT_EQ(b.chain_kind, 1) << "the chain became blue";
    // Cutting back to (3, 5) removes both the blue chip and the bundle, so the kind must be worked
    // out again from the cells that remain.
    b.ExtendChain(3, 5);
    EXPECT_EQ(b.chain_kind, 0) << "back on red";
    // Back onto the bundle itself while red chips remain: the chain keeps red.
    for (int x = 4; x <= 5; ++x) b.ExtendChain(x, 5);
    b.ExtendChain(4, 5);
    EXPECT_EQ(ChainText(), "2,5 3,5 4,5 ");
    EXPECT_EQ(b.chain_kind, 0);
    b.ListNeighbours(4, 5, b.chain_kind, 0);
    EXPECT_GE(b.neighbour_rows[0][1].x, 0) << "after the bundle the blue chip is still a candidate";
}

TEST_F(BoardChainTest, BridgeOverOneSkippedCellButNotOverBlackOrTrigger) {
    b.ExtendChain(2, 5);
    // The cells are two columns apart, so the chain puts (3, 5) in by itself before adding (4, 5).
    b.ExtendChain(4, 5);  // (3, 5) is skipped
    EXPECT_EQ(ChainText(), "2,5 3,5 4,5 ");
    b.DeselectAll();
    b.chain_started = false;
    b.Element(7, 5).black = true;
    b.ExtendChain(6, 5);
    b.ExtendChain(8, 5);
    EXPECT_EQ(ChainText(), "6,5 ") << "(7, 5) is black; (8, 5) shares no other neighbour with (6, 5)";
}

TEST_F(BoardChainTest, LocksShowTheirSelectionInsteadOfShaking) {
    b.Cell(3, 5).lock_level = 1;
    for (int x = 2; x <= 4; ++x) b.ExtendChain(x, 5);
    // The picture number is the lock level minus one: level 1 shows picture 0, both selected and
    // at rest.
    EXPECT_EQ(Id(b.Cell(3, 5).lock_node), "zamok_select_0");
    b.DeselectAll();
    EXPECT_EQ(Id(b.Cell(3, 5).lock_node), "zamok_0");
    EXPECT_EQ(b.board_state, 2);
    EXPECT_EQ(b.chain_length, 0);
    EXPECT_EQ(b.chain_skin, -1);
}

TEST_F(BoardChainTest, DropWhileAHeroPowerRunsKeepsTheChain) {
    for (int x = 2; x <= 4; ++x) b.ExtendChain(x, 5);
    b.hero_running = true;
    b.DeselectAll();
    EXPECT_EQ(b.chain_length, 3);
    b.hero_running = false;
}

TEST_F(BoardChainTest, ReleasedChainsAcceptedOrDroppedWithCombosAndStatistics) {
    // Two cells are too few and three are enough, so this pair and the next Draw mark both sides
    // of the limit.
    Draw({{2, 5}, {3, 5}});
    EXPECT_EQ(b.chain_length, 0) << "two cells are dropped";
    EXPECT_FALSE(b.Cell(2, 5).marked);
    EXPECT_EQ(b.board_state, 3) << "the drop's clean-up runs in the same frame";
    EXPECT_EQ(LevelStats.chains, 0);

    Draw({{2, 5}, {3, 5}, {4, 5}});
    EXPECT_EQ(LevelStats.chains, 1);
    EXPECT_EQ(b.combo, 1);
    EXPECT_EQ(b.last_chain_colour, 0);
    EXPECT_EQ(LevelStats.max_chain, 3);
    const int frames = RunUntilResting();
    EXPECT_GE(frames, 0) << b.board_state << " " << b.refill_pending << " " << b.AnyFalling();

    for (int x = 2; x <= 4; ++x) Put(x, 5, 0);  // the refill brought other colours
    Draw({{2, 5}, {3, 5}, {4, 5}});
    EXPECT_EQ(b.combo, 2) << "a second red chain continues the combo";
    // The statistic stands at 1 while combo is already 2, so the two must not be treated as the
    // same count.
    EXPECT_EQ(LevelStats.max_combo, 1);
    EXPECT_GE(RunUntilResting(), 0);
    for (int x = 2; x <= 4; ++x) Put(x, 6, 2);
    Draw({{2, 6}, {3, 6}, {4, 6}});
    EXPECT_EQ(b.combo, 1) << "another colour starts again";
    EXPECT_EQ(b.last_chain_colour, 2);
}

TEST_F(BoardChainTest, AReleaseWhileTheTurnResolvesIsIgnored) {
    for (int x = 2; x <= 4; ++x) b.ExtendChain(x, 5);
    b.board_state = 0;
    Button(true);
    MouseAt(4, 5);
    Frame();
    Button(false);
    // State 0 is set again because the Frame above may have moved it. The three calls below then
    // let Input see the release without going through Frame.
    b.board_state = 0;
    fake->StepFrame();
    tern_engine::UpdateInput();
    b.Input();
    EXPECT_EQ(b.chain_length, 3) << "the chain stays drawn";
    EXPECT_EQ(b.board_state, 0);
}

TEST_F(BoardChainTest, TheAssistTakesTheNearestCandidate) {
    b.ExtendChain(2, 5);
    // Between (2, 5) and its up-right neighbour (3, 4)... the cursor on the
    // border line between (2, 4) (not a candidate colour) and (3, 5).
    const FieldCell& a = b.Cell(2, 5);
    const FieldCell& c = b.Cell(3, 5);
    Button(true);
    // The cursor sits at the midpoint of the two cells, moved ten pixels right, so it is on
    // neither centre and the assist has to pick the cell.
    fake->SetMousePos(static_cast<float>(a.x + c.x) / 2.0f + 10.0f, static_cast<float>(a.y + c.y) / 2.0f);
    Frame();
    EXPECT_EQ(b.chain_length, 2);
    EXPECT_TRUE(b.Cell(3, 5).marked);
}

}  // namespace
