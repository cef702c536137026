// The timer panel: layouts and covers, the rank plate, fly-ins by source,
// stepped counting, landings, the clock and the summary's guards.
#include <gtest/gtest.h>

#include "game/screens/a7_results_link.h"
#include "tests/game/interface_fixture.h"

using namespace game;

namespace {

// Drives the timer panel through its level modes and checks its public fields after whole frames
// have run. The tests set the mode, clock and castle globals before Load or Play, because the
// layout depends on them, and change Lua settings beforehand too where the case needs them.
// Amounts given to the panel go to pending counters or to flights first, and later frames move
// them to the shown values and the profile. The helpers reduce a node to hidden or not, and to its
// id, so that a missing node gives a failed check, not a crash.
class InterfaceTimerTest : public testing_support::InterfaceTest {
protected:
    // A null node, an invisible one and one whose effect has alpha 0 all count as hidden.
    // EXPECT_FALSE(Hidden(n)) therefore also proves that the node exists, while EXPECT_TRUE passes
    // for a node the layout lacks.
    static bool Hidden(const NodePtr& n) {
        return !n || !n->IsVisible() || (n->GetFX() && n->GetFX()->GetAlpha() == 0);
    }
    static std::string Id(const NodePtr& n) { return n ? n->GetId() : "<none>"; }
};

TEST_F(InterfaceTimerTest, LayoutsTimeAndCoversByModeClockAndCastle) {
    // The crash row below needs this part list when it loads; its two parts are counted at the end
    // of the test.
    RunGame("levels_crash = { test = { num_parts = 2, int_cover_node = 'vase', int_part_node = { 'p1', 'p2' } } }");
    struct Case {
        const char* mode;
        bool timed, castle;
        int supertime;
        const char* back;
        int level_time;
        bool full_bar, score_shown, coins_shown;
        int rank;
    } cases[] = {
        {"normal", true, false, 0, "g_int_timer_back", 60000, false, true, false, 0},
        {"normal", false, false, 0, "g_int_timer_back_notime", 60000, true, true, false, 0},
        {"bonus", false, false, 0, "g_int_timer_back", 60000, false, true, false, -1},
        {"puzzle", false, false, 0, "g_int_timer_back", 60, false, true, false, -1},
        {"crash", true, false, 1, "g_int_timer_back", 90000, false, false, false, -1},
        {"puzzle", true, true, 0, "g_int_timer_back", 60, false, false, true, -1},
    };
    // Level time is in milliseconds except in puzzle mode, where it is the plain number of turns:
    // 60000 against 60. The supertime of the crash row lifts 60000 to 90000. Relaxed play changes
    // the back and fills the bar in the normal row, but the relaxed bonus row keeps the timed
    // look.
    for (const Case& c : cases) {
        CurrentLevelMode = c.mode;
        LevelTimed = c.timed;
        CastleFlag = c.castle;
        CurrentProfile.supertime = c.supertime;
        ASSERT_TRUE(timer.Load());
        const std::string what = std::string(c.mode) + (c.timed ? " timed" : " relaxed") + (c.castle ? " castle" : "");
        EXPECT_EQ(Id(timer.back_node), c.back) << what;
        EXPECT_EQ(timer.level_time, c.level_time) << what;
        EXPECT_EQ(timer.full_bar, c.full_bar) << what;
        EXPECT_EQ(timer.score_text->IsVisible(), c.score_shown) << what;
        EXPECT_EQ(timer.coins_text->IsVisible(), c.coins_shown) << what;
        EXPECT_EQ(timer.rank, c.rank) << what;
        EXPECT_EQ(timer.bubble_count, c.full_bar ? 0 : 3) << what;
        EXPECT_EQ(timer.main_node->GetPosition().x, 1100) << "the panel starts out of view";
    }
    // A castle puzzle counts the castle's coins beside their own laurel.
    EXPECT_FALSE(Hidden(timer.coins_cover));
    // The castle puzzle of the last row is still loaded here. The part count must be 0 although an
    // earlier row loaded a crash level, so Load has to clear what the previous level left.
    EXPECT_TRUE(Hidden(timer.puzzle_cover));
    EXPECT_EQ(timer.crash_part_count, 0);
    CurrentLevelMode = "crash";
    CastleFlag = false;
    timer.Load();
    EXPECT_EQ(timer.crash_part_count, 2);
    EXPECT_TRUE(Hidden(timer.crash_part_nodes[0])) << "parts start invisible";
}

TEST_F(InterfaceTimerTest, MissingLayoutDataLogsOneErrorAndTheLevelStillDraws) {
    RunGame("g_interface = nil");
    Load();
    EXPECT_EQ(CountLogLines("timer panel stopped on missing data"), 1);
    EXPECT_EQ(CountLogLines("task slot stopped on missing data"), 1);
    EXPECT_FALSE(tasks.active[0]);
    // Play is not used, so the start sequence runs on a panel whose loading stopped early; 100
    // frames are enough for it to reach play.
    root.ShowStartBanner();
    Frames(100);
    EXPECT_TRUE(LevelInPlay) << "the level still starts";
}

TEST_F(InterfaceTimerTest, RankPlateByModeClockAndCastle) {
    // The plate shown: 0 empty, 1 relaxed, 2 puzzle turns, 3 rank 1.
    struct Case {
        const char* mode;
        bool timed, castle;
        int shown;
    } cases[] = {
        // The relaxed plate only where no clock runs; no rank in the castle.
        {"normal", true, false, 3}, {"normal", false, false, 1}, {"normal", true, true, 0},
        {"normal", false, true, 1}, {"bonus", true, false, 0},   {"crash", true, false, 0},
        {"crash", false, false, 1}, {"puzzle", true, false, 2},
    };
    RunGame("levels_crash = { test = { num_parts = 0, int_part_node = {} } }");
    for (const Case& c : cases) {
        CurrentLevelMode = c.mode;
        LevelTimed = c.timed;
        CastleFlag = c.castle;
        timer.Load();
        // The order of this array gives the numbers in the shown column. Entries 4 and 5 are the
        // plates of the higher ranks, which no row expects after a load.
        const NodePtr plates[] = {timer.rank_empty, timer.rank_notime, timer.rank_puzzle_text,
                                  timer.rank_nodes[0], timer.rank_nodes[1], timer.rank_nodes[2]};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(!Hidden(plates[i]), i == c.shown) << c.mode << " castle " << c.castle << " plate " << i;
        }
    }
    CurrentLevelMode = "puzzle";
    timer.Load();
    // A count below zero must not reach the player: -3 left is written as 0.
    timer.puzzle_turns_left = -3;
    timer.RefreshRank();
    EXPECT_EQ(timer.rank_puzzle_text->GetText(), u"0");
}

TEST_F(InterfaceTimerTest, ScoreFlyInsBySource) {
    Play();
    // Seven sources with 10 points each make 70, the unlisted source 9 included.
    for (int source : {5, 1, 0, 2, 3, 4, 9}) timer.AddScore(source, 10, 100, 100);
    EXPECT_EQ(timer.score_pending, 70) << "every source adds its score";
    CastleFlag = true;
    timer.AddScore(5, 10, 0, 0);
    CastleFlag = false;
    CurrentLevelMode = "crash";
    timer.AddScore(5, 10, 0, 0);
    EXPECT_EQ(timer.score_pending, 70) << "castle and crash levels count no score";
}

TEST_F(InterfaceTimerTest, GoldFlyInsCarryTheirSourcesAmountsAndLandOnce) {
    Play();
    // The amount splits into gold pending at once and gold carried by a flight. Sources 4 to 8
    // ignore the 99 passed in and carry 3 to 7 instead. The profile's statistic rises by both
    // parts straight away, before anything lands.
    struct Case {
        int source, amount, pending_at_once, carried;
    } cases[] = {{0, 11, 11, 0}, {1, 12, 12, 0}, {2, 13, 13, 0}, {4, 99, 0, 3}, {5, 99, 0, 4},
                 {6, 99, 0, 5},  {7, 99, 0, 6},  {8, 99, 0, 7},  {3, 14, 0, 14}};
    for (const Case& c : cases) {
        const int pending = timer.gold_pending;
        const int stat = CurrentProfile.stat_gold;
        timer.AddGold(c.source, c.amount, 100, 500, 2);
        EXPECT_EQ(timer.gold_pending - pending, c.pending_at_once) << "source " << c.source;
        EXPECT_EQ(CurrentProfile.stat_gold - stat, c.pending_at_once + c.carried) << "source " << c.source;
    }
    const int shown = timer.gold_shown;
    const int sounds = Sounds("g_gold_add");
    // The limit of 100 frames turns a flight that never lands into a failed check below, not an
    // endless loop.
    for (int i = 0; i < 100 && !root.IsQuiet(); ++i) Frame(20);
    Frames(30);
    EXPECT_TRUE(root.IsQuiet());
    // 36 pending at once plus 39 carried makes 75, so a flight counted twice or lost would show in
    // the sum.
    EXPECT_EQ(timer.gold_shown - shown, 11 + 12 + 13 + 3 + 4 + 5 + 6 + 7 + 14);
    EXPECT_LE(Sounds("g_gold_add") - sounds, 2) << "landings within a second play the sound once";
}

TEST_F(InterfaceTimerTest, AFullGoldTableDropsEvenTaskGold) {
    Play();
    // Source 3 adds nothing to the pending gold until it lands, so it fills the table and leaves
    // the counter at 0. Source 1 would normally add its 500 at once, but with no free flight the
    // whole grant is dropped.
    for (int i = 0; i < TimerPanelModule::kGoldFlights; ++i) timer.AddGold(3, 1, 0, 0, 0);
    timer.AddGold(1, 500, 0, 0, 0);
    EXPECT_EQ(timer.gold_pending, 0);
}

TEST_F(InterfaceTimerTest, SteppedCountingTakesBackTheOvershoot) {
    Play();
    CurrentProfile.score = 1000;
    const int task_score = tasks.Total(TaskKind::kScore);
    timer.score_pending = 25;
    Frame(15);  // one step of 10
    EXPECT_EQ(timer.score_shown, 10);
    // Steps of 10 would take the count from 10 to 20 and then 30; the 5 too many are taken back,
    // so the panel, the profile and the task total all gain exactly 25.
    Frames(3, 15);
    EXPECT_EQ(timer.score_pending, 0);
    EXPECT_EQ(timer.score_shown, 25);
    EXPECT_EQ(CurrentProfile.score, 1025);
    EXPECT_EQ(tasks.Total(TaskKind::kScore) - task_score, 25);
}

TEST_F(InterfaceTimerTest, ACountingStepOrPeriodOfZeroMovesAllAtOnce) {
    // With a step of zero the gold could never count down, and a period of zero gives no number of
    // steps, so both mean that everything moves in one frame.
    RunGame("g_interface.need_num_gold_d = 0 g_interface.need_num_score_time = 0");
    Play();
    timer.gold_pending = 37;
    timer.score_pending = 12;
    Frame();
    EXPECT_EQ(timer.gold_shown, 37);
    EXPECT_EQ(timer.score_shown, 12);
}

TEST_F(InterfaceTimerTest, SpeedFactorByDistance) {
    // The factor is 1 up to distance 100 and 3 from 300 on, with a straight line between: 200 is
    // halfway and gives 2.
    const std::pair<int, float> cases[] = {{0, 1}, {100, 1}, {200, 2}, {300, 3}, {1000, 3}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(TimerPanelModule::SpeedFactor(c.first), c.second) << c.first;
    RunGame("g_interface.tile_fly_pause_len = { 300, 100 }");
    EXPECT_FLOAT_EQ(TimerPanelModule::SpeedFactor(200), 3) << "no interpolation when L1 >= L2";
}

TEST_F(InterfaceTimerTest, TheClockRunsOutIntoLossOrBonusWin) {
    for (const char* mode : {"normal", "bonus"}) {
        CurrentLevelMode = mode;
        Play();
        // Leaves so little time that a few frames use it up; the same event loses a normal level
        // and wins a bonus one.
        timer.time_left = 30;
        Frames(5);
        EXPECT_EQ(root.lost, std::string(mode) == "normal") << mode;
        EXPECT_EQ(root.won, std::string(mode) == "bonus") << mode;
        EXPECT_FALSE(timer.warning_on);
    }
}

TEST_F(InterfaceTimerTest, TimePouredInStopsAtTheFullClock) {
    Play();
    timer.time_left = 59000;
    // 59000 plus 30000 would be 89000, past the full 60000. The check is an upper bound, so time
    // that ticks away meanwhile does not matter.
    timer.ShowTimeAdded(30000);
    EXPECT_TRUE(timer.time_adding);
    Frames(200);
    EXPECT_FALSE(timer.time_adding);
    EXPECT_LE(timer.time_left, 60000);
}

// A task's time prize may land before the player's first move starts the
// clock (a level won at once): it is counted in all the same, or the level's
// end would wait for it for ever.
TEST_F(InterfaceTimerTest, TimeWonBeforeTheClockStartsIsCountedIn) {
    Load();
    LevelInterface.ShowStartBanner();
    Frames(120);
    ASSERT_FALSE(timer.clock_running);
    timer.time_left = 50000;
    timer.ShowTimeAdded(5000);
    Frames(200);
    EXPECT_FALSE(timer.time_adding);
    // An exact sum, 50000 plus 5000, also shows that nothing ticked away during the 200 frames.
    EXPECT_FLOAT_EQ(timer.time_left, 55000);
    EXPECT_FALSE(timer.clock_running) << "the clock itself still waits for the first move";
}

TEST_F(InterfaceTimerTest, ALevelWithoutTimeKeepsAFullBarAndNoClock) {
    RunGame("levels_timer.test.ttime = 0 g_interface.timer_rise_time = 0");
    Play();
    EXPECT_FALSE(timer.start_active) << "the rise ends";
    Frames(10);
    timer.Render();
    // 200 is the full bar, and it must be reached without a level time to divide by.
    EXPECT_FLOAT_EQ(timer.bar_fill, 200);
    EXPECT_FALSE(root.lost);
}

TEST_F(InterfaceTimerTest, PuzzleTurnsSinkTheBarAndEndInALossAfter200Ms) {
    CurrentLevelMode = "puzzle";
    RunGame("levels_timer.test.ttime = 2");
    Play();
    // Each counted chain uses one of the two turns. After the first the bar aims at half of 200,
    // which is 100; after the second play stops at once, but the loss is still to come.
    LevelStats.CountChain();
    EXPECT_EQ(timer.puzzle_turns_left, 1);
    EXPECT_FLOAT_EQ(timer.puzzle_bar_target, 100);
    LevelStats.CountChain();
    EXPECT_EQ(timer.puzzle_turns_left, 0);
    EXPECT_FALSE(LevelInPlay);
    // Nine frames of 20 ms make 180 ms, just short of the delay; three more make 240 ms and pass
    // it.
    Frames(9, 20);
    EXPECT_FALSE(root.lost);
    Frames(3, 20);
    EXPECT_TRUE(root.lost);
    timer.puzzle_turns = 0;
    timer.UsePuzzleTurn();
    EXPECT_FLOAT_EQ(timer.puzzle_bar_target, 0) << "zero turns give an empty bar";
}

TEST_F(InterfaceTimerTest, SummaryGuardsAgainstZerosFromData) {
    RunGame("g_interface.ls_score_inc_mult = 0 g_interface.bonus_time_score = { 0, 0, 0 }");
    Play();
    timer.time_left = 0;
    timer.result_score_gold = 250;
    timer.score_shown = 40;
    A7_Open();
    timer.BeginSummary();
    // A multiplier of zero would give steps of zero and a drain without end, so the step becomes
    // the whole amount: 250 gold and 40 points.
    EXPECT_EQ(timer.summary_gold_step, 250);
    EXPECT_EQ(timer.summary_score_step, 40);
    for (int i = 0; i < 500 && timer.sequence_phase < 11; ++i) Frame(20);
    EXPECT_EQ(timer.sequence_phase, 11) << "the drain ends with nothing left";
}

TEST_F(InterfaceTimerTest, ASkipRemovesOnlyAFlyingSummaryNode) {
    Play();
    A7_Open();
    timer.BeginSummary();
    // Stops as soon as phase 1 begins, while its effect is still in flight. Skipping then has to
    // remove that effect and jump straight to phase 11.
    for (int i = 0; i < 100 && timer.sequence_phase != 1; ++i) Frame(20);
    ASSERT_EQ(timer.sequence_phase, 1);
    const int id = timer.summary_effect_id;
    ASSERT_FALSE(A7_EffectPool().IsDone(id));
    timer.EndResultCount();
    EXPECT_TRUE(A7_EffectPool().IsDone(id));
    EXPECT_EQ(timer.sequence_phase, 11);
}

}  // namespace
