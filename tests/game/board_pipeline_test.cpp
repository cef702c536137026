/*
 * Runs the board frame by frame and checks the order in which a turn resolves, refills, cleans up
 * and comes to rest, and what holds each stage back. The stages are the values of board_state, and
 * flags such as coins_landing, refill_pending or magnet_pending delay them or ask for extra work.
 * Some tests play a real turn with the mouse; others set the state and flags by hand and run a
 * single frame, so that one gate is seen alone. SetUp opens and fills a level, then makes row 5
 * one colour so that a chain can be drawn along it.
 */
#include <gtest/gtest.h>

#include "tests/game/board_play_fixture.h"
#include "tests/game/told_events.h"

using namespace game;
namespace K = ElementKind;

namespace {

class BoardPipelineTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        CurrentProfile.chapter = 1;
        OpenLevel();
        FillAndShow();
        for (int x = 0; x < 16; ++x) Put(x, 5, 0);
    }
};

TEST_F(BoardPipelineTest, BoardStateFrameByFrameThroughATurn) {
    MouseAt(2, 5);
    Button(true);
    Frame();
    MouseAt(3, 5);
    Frame();
    MouseAt(4, 5);
    Frame();
    Button(false);
    // The button is already up but no frame has run since, so the first pass of the loop is the
    // release frame.
    std::vector<int> states;
    for (int i = 0; i < 4; ++i) {
        Frame();
        states.push_back(b.board_state);
        if (i == 0) EXPECT_FALSE(b.Cell(2, 5).has_element) << "the chain's hits apply in the release frame";
    }
    // The release frame resolves (0); the next finds no hit left (1); the
    // refill runs and hands on to the clean-up (2), which runs a frame later.
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_GE(RunUntilResting(), 0);
    EXPECT_FALSE(b.chain_started);
    for (int x = 2; x <= 4; ++x) EXPECT_TRUE(b.Cell(x, 5).has_element);
    EXPECT_TRUE(LevelStats.field_ready);
}

TEST_F(BoardPipelineTest, WavesHoldTheBoardStill) {
    b.appear_running = true;
    // With every cell hidden, the wave still has work to do when the frame runs.
    for (FieldCell& c : b.cells) c.visible = false;
    b.Cell(7, 5).wave_elapsed = 100000;
    b.board_state = 0;
    b.chest_opening = true;
    b.chest_prize_coins = 0;
    Frame();
    // In an ordinary turn state 0 gives way to 1 on the next frame, so an unchanged 0 shows that
    // the wave stopped the resolution.
    EXPECT_EQ(b.board_state, 0) << "no resolution while a wave runs";
    EXPECT_EQ(b.Cell(3, 3).wave_step, 20);
}

TEST_F(BoardPipelineTest, GatesHoldTheRefillAndThePuzzleIdleRefill) {
    b.board_state = 1;
    b.coins_landing = true;
    // Emptying the slots first makes the stale flight in slot 0 the only one; a flight whose id is
    // no longer found must count as landed, or the landing would never end.
    for (CellSlot& s : b.coin_flight_slots) s.used = false;
    b.coin_flight_slots[0] = CellSlot{true, 12345, 3, 3};  // a flight long gone
    Frame();
    EXPECT_FALSE(b.coins_landing) << "the landing ends and refills by itself";
    EXPECT_EQ(b.board_state, 1) << "but the main gate held state 1 this frame";
    Frame();
    EXPECT_EQ(b.board_state, 2);

    CurrentLevelMode = "puzzle";
    b.board_state = 3;
    b.refill_pending = true;
    b.Element(0, 0).falling = true;
    // A running effect keeps the fall going; without it the update would take the fall as finished
    // and the puzzle gate would have nothing to wait for.
    b.Element(0, 0).node->StartFX("padenie_el_na_pole");
    fake->StepFrame();
    b.Update();
    EXPECT_TRUE(b.refill_pending) << "a puzzle waits for every fall";
    CurrentLevelMode = "normal";
    fake->StepFrame();
    b.Update();
    EXPECT_FALSE(b.refill_pending) << "other modes refill while chips still fall";
}

TEST_F(BoardPipelineTest, GFallPlaysAtMostOncePerHundredMs) {
    for (int x = 0; x < 10; ++x) {
        FieldElement& e = b.Element(x, 0);
        e.falling = true;
        e.bounce_on_land = true;
        // An element whose falling flag is set but whose effect has stopped is one that lands in
        // the next update. Ten of them land in the same frame and must give one sound.
        e.node->GetFX()->Stop();  // the fall has ended
    }
    Frame();
    EXPECT_EQ(Sounds("g_fall"), 1);
    for (int x = 0; x < 10; ++x) {
        b.Element(x, 1).falling = true;
        b.Element(x, 1).bounce_on_land = true;
        b.Element(x, 1).node->GetFX()->Stop();
    }
    Frame();
    // The sound count adds up over the test, so 1 means that the second ten landings were silent.
    EXPECT_EQ(Sounds("g_fall"), 1) << "15 ms later the lock still holds";
}

TEST_F(BoardPipelineTest, MonolithRecountSendsOneEventPerBrokenMonolith) {
    b.monoliths_on_board = 3;
    b.Cell(1, 1).monolith_level = 0;
    b.monolith_recount = true;
    Frame();
    // Three were known and one is found, so 3 - 1 = 2 events are sent and the known number drops
    // to 1.
    EXPECT_EQ(TaskPanel.Total(TaskKind::kMonolith), 2);
    EXPECT_EQ(b.monoliths_on_board, 1);
    b.Cell(2, 2).monolith_level = 1;
    // The flag alone is enough for the recount: no monolith level is set on this cell. The board
    // now holds three against one known, which raises the target by 2.
    b.Cell(3, 2).megamonolith = true;
    const int before = b.count_monoliths;
    b.monolith_recount = true;
    Frame();
    EXPECT_EQ(b.count_monoliths, before + 2) << "monoliths that appeared later raise the default target";
}

TEST_F(BoardPipelineTest, BlackChipsAfterATurnAtMostTheWeight) {
    // Five tries that all succeed could turn five chips black, so a result of 2 can come only from
    // the ladder's maximum.
    b.ladder_max[20] = 2;
    b.ladder_weight[20][b.ladder_step[20]] = 100;  // every draw is at most 100
    b.ladder_tries[20][b.ladder_step[20]] = 5;
    b.black_chip_check = true;
    Frame();
    int black = 0;
    for (const FieldElement& e : b.elements) black += e.black;
    EXPECT_EQ(black, 2);
    EXPECT_FALSE(b.black_chip_check);
}

TEST_F(BoardPipelineTest, CoinsFlyOntoChipsAndLandAsCoins) {
    // Keep 7 free colour chips: everything else is a stone.
    for (int i = 0; i < kBoardCells; ++i) b.elements[i].kind = ElementKind::kStone;
    // Of 7 free chips 5 must stay, so just 7 - 5 = 2 of the 3 coins asked for find a chip.
    for (int x = 0; x < 7; ++x) Put(x, 5, 0);
    b.FlyCoinsToPanel(0, 0, 3);
    int marked = 0;
    for (const FieldElement& e : b.elements) marked += e.hit_marked;
    EXPECT_EQ(marked, 2) << "five chips must stay";
    EXPECT_TRUE(b.coins_landing);
    // The frame limit keeps a landing that never ends from hanging the test; the check after the
    // loop then fails instead.
    for (int i = 0; i < 100 && b.coins_landing; ++i) Frame();
    EXPECT_FALSE(b.coins_landing);
    int coins = 0;
    for (int x = 0; x < 7; ++x) coins += b.Element(x, 5).kind == ElementKind::kCoin;
    EXPECT_EQ(coins, 2);
}

TEST_F(BoardPipelineTest, MonolithCountdownAndMagnetFlight) {
    FieldCell& m = b.Cell(6, 6);
    m.monolith_level = 1;
    m.megamonolith = true;
    m.monolith_hits = 2;
    b.Element(6, 6).hit_time[0] = 0;
    // Each hit waits for its own time. At resolve_time 0 only the first applies, so the countdown
    // stays due until the second has been taken at 30.
    b.Element(6, 6).hit_time[1] = 30;
    b.combo = 1;
    b.resolve_time = 0;
    b.monolith_countdown_due = true;
    b.CountDownMonoliths();
    EXPECT_EQ(Score(), 17 + 13) << "a megamonolith part scores both";
    EXPECT_FALSE(m.megamonolith);
    EXPECT_TRUE(b.monolith_countdown_due);
    b.resolve_time = 30;
    b.CountDownMonoliths();
    EXPECT_EQ(m.monolith_level, -1);
    // The call that takes the last hit does not finish the job; one more call finds nothing left,
    // clears the flag and asks for the recount.
    b.CountDownMonoliths();
    EXPECT_FALSE(b.monolith_countdown_due);
    EXPECT_TRUE(b.monolith_recount);

    b.chain_skin = 2;
    b.FlyToMagnet(100, 100);
    int skin2 = 0;
    // The tally is taken after the call, so a chip that has just set off must still be held by its
    // cell.
    for (int i = 0; i < kBoardCells; ++i) skin2 += b.cells[i].has_element && b.elements[i].skin == 2;
    EXPECT_EQ(b.magnet_flights, skin2);
    b.magnet_pending = true;
    // State -1 parks the board while the magnet's chips are in the air; leaving it is up to the
    // last landing.
    b.board_state = -1;
    for (int i = 0; i < 100 && b.board_state == -1; ++i) Frame();
    EXPECT_EQ(b.board_state, 2) << "the last landing sets 1, and the same frame's refill moves on";
    EXPECT_FALSE(b.magnet_pending);
    EXPECT_LE(b.magnet_flights, 0);
}

// One chain sets off a magnet and a destroyer, and one of the chips the
// magnet takes sits under a numbered door, where no refill reaches. The
// magnet lands while the destroyer still fires; the destroyer then ends
// the turn, and the board comes to rest with that cell empty.
TEST_F(BoardPipelineTest, AMagnetAndADestroyerOfOneChainLeaveTheBoardAtRest) {
    Put(3, 5, K::kMagnet);
    Put(4, 5, K::kDestroyer);
    Put(9, 7, K::kDoor);
    b.Element(9, 7).number = 1;
    // This chip has the chain's colour, so the magnet takes it, and the door above it then keeps
    // the cell empty.
    Put(9, 8, 0);
    Draw({{2, 5}, {3, 5}, {4, 5}, {5, 5}});
    bool both = false;
    int frames = 0;
    // All four conditions are needed, since the board can look at rest while a refill is due, the
    // destroyer fires or a chip falls. The limit turns a hang into a failure that prints the
    // state.
    for (; frames < 3000 && !(b.IsResting() && !b.refill_pending && b.destroyer_state == 0 && !b.AnyFalling());
         ++frames) {
        Frame();
        // The overlap lasts only part of the turn, so it is looked for after every frame and
        // remembered.
        both = both || (b.magnet_pending && b.destroyer_state == 2);
    }
    EXPECT_TRUE(both) << "the magnet flies while the destroyer fires";
    EXPECT_LT(frames, 3000) << "state " << b.board_state << ", destroyer " << b.destroyer_state << ", refill due "
                            << b.refill_pending;
    EXPECT_FALSE(b.Cell(9, 8).has_element) << "the door holds the refill off";
    EXPECT_EQ(testing_support::CountEvents(LogLines(), Event::kBoardReady), 1);
}

// A board opened after one that was told ready is told ready in its turn
// (a new level's board, or the next test's in one process).
TEST_F(BoardPipelineTest, ANewBoardIsToldReadyAfterABoardThatWas) {
    Frame();
    ASSERT_EQ(testing_support::CountEvents(LogLines(), Event::kBoardReady), 1);
    OpenLevel();
    FillAndShow();
    Frame();
    // The log is not emptied by opening a level, so the second board's event brings the count to
    // 2.
    EXPECT_EQ(testing_support::CountEvents(LogLines(), Event::kBoardReady), 2);
}

TEST_F(BoardPipelineTest, FeathersBlackChipsAndChestPrizes) {
    for (int i = 0; i < kBoardCells; ++i) b.elements[i].feather = b.elements[i].kind <= 6;
    b.SpawnFeather();
    int feathers = 0;
    for (const FieldElement& e : b.elements) feathers += e.feather;
    EXPECT_EQ(feathers, 176 - 0) << "every chip carries one already: nothing happens";

    for (int i = 0; i < kBoardCells; ++i) b.cells[i].marked = true;
    // Marked chips belong to the chain and are passed over. Leaving one cell unmarked makes the
    // random choice certain.
    b.Cell(9, 9).marked = false;
    b.TurnRandomChipBlack();
    EXPECT_TRUE(b.Element(9, 9).black) << "the one chip outside the chain";

    // A chest whose node left pool_top pays at the chests' point.
    b.chest_prize_slots[0].used = true;
    b.chest_prize_slots[0].id = 999;
    b.chest_prize_slots[0].prize_kind = PrizeKind::kCoin;
    // The range excludes hi, so 3 and 4 can give only 3 coins.
    b.chest_prize_slots[0].lo = 3;
    b.chest_prize_slots[0].hi = 4;
    b.chest_prize_due = true;
    b.GiveChestPrize();
    EXPECT_EQ(b.chest_prize_coins, 3);
    EXPECT_TRUE(b.chest_opening);
    EXPECT_FALSE(b.chest_prize_due);
}

}  // namespace
