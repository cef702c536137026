// The interface root: the hint list per layout, the start banner and its
// phases, IsQuiet, and the ends of a level.
#include <gtest/gtest.h>

#include "game/screens/a7_level_results.h"
#include "game/screens/a7_results_link.h"
#include "game/shell/transitions.h"
#include "tests/game/interface_fixture.h"
#include "tests/game/told_events.h"

using namespace game;
using T = Transition;

namespace {

// Steps the interface root through the start and the end of a level and checks its phases. Globals
// such as CastleFlag, CurrentLevelMode and LevelTimed choose the variant, so they are set before
// the level is loaded or begun. A start goes through BeginLevel or straight to ShowStartBanner,
// while Play gives a level already running. An end is caused by setting root.won or root.lost and
// stepping frames. Its course is then followed through flags, windows, log events and the
// requested transition.
class InterfaceRootTest : public testing_support::InterfaceTest {};

TEST_F(InterfaceRootTest, HintListByCastleModeAndClock) {
    // A castle level has no hint list for the bonus and crash modes; the name is then empty, not a
    // fallback to the ordinary list.
    struct Case {
        bool castle;
        const char* mode;
        bool timed;
        const char* list;
    } cases[] = {
        {false, "normal", true, "g_interface_normal_timed"},   {false, "normal", false, "g_interface_normal_relax"},
        {false, "bonus", false, "g_interface_bonus"},          {false, "puzzle", true, "g_interface_puzzle"},
        {false, "crash", true, "g_interface_crash_timed"},     {false, "crash", false, "g_interface_crash_relax"},
        {true, "normal", true, "g_interface_castle_normal_timed"},
        {true, "normal", false, "g_interface_castle_normal_relax"},
        {true, "puzzle", false, "g_interface_castle_puzzle"},  {true, "bonus", true, ""},
        {true, "crash", true, ""},
    };
    for (const Case& c : cases) {
        CastleFlag = c.castle;
        CurrentLevelMode = c.mode;
        LevelTimed = c.timed;
        EXPECT_EQ(HintListName(), c.list) << c.mode << " castle " << c.castle << " timed " << c.timed;
    }
}

TEST_F(InterfaceRootTest, BannerQueuesItsSoundsDucksTheMusicAndSlidesThePanelsIn) {
    struct Case {
        bool castle;
        int music;
        // Times in milliseconds from ShowStartBanner. In the castle the start sound comes earlier,
        // at 50 instead of 250, but the panels slide in later, at 500 instead of 100.
        int start_after, go_after, slide_after;
    } cases[] = {{false, 50, 250, 1300, 100}, {true, 50, 50, 1200, 500}};
    for (const Case& c : cases) {
        CastleFlag = c.castle;
        GameOptions.music_volume = c.music;
        Load();
        LevelCalls.Clear();
        root.ShowStartBanner();
        EXPECT_TRUE(root.starting);
        EXPECT_FALSE(LevelInPlay);
        // Sound counts are kept over both cases, so a sound has been played once its count passes
        // the value noted here.
        const int start_before = Sounds("g_start_start"), go_before = Sounds("g_start_go");
        int t = 0;
        // -1 means not seen yet. An event that does not come within 2500 ms keeps it and fails the
        // comparison below.
        int start_at = -1, go_at = -1, slide_at = -1;
        while (t < 2500) {
            // Steps of 10 ms set the precision: an event is noted at the end of the step it fell
            // in, hence the tolerance of 10.
            Frame(10);
            t += 10;
            if (start_at < 0 && Sounds("g_start_start") > start_before) start_at = t;
            if (go_at < 0 && Sounds("g_start_go") > go_before) go_at = t;
            if (slide_at < 0 && root.phase == 2) slide_at = t;
        }
        EXPECT_NEAR(start_at, c.start_after, 10) << "castle " << c.castle;
        EXPECT_NEAR(go_at, c.go_after, 10) << "castle " << c.castle;
        EXPECT_NEAR(slide_at, c.slide_after, 20) << "castle " << c.castle;
        EXPECT_FALSE(root.starting);
        EXPECT_TRUE(LevelInPlay);
        EXPECT_TRUE(BoardVisible);
    }
    // Two banners ran, so two events in all: one for each level begun.
    EXPECT_EQ(testing_support::CountEvents(LogLines(), Event::kLevelBegun), 2) << "told once the banner is over";
}

TEST_F(InterfaceRootTest, ANonCastleLevelWaitsForTheLevelStartWindow) {
    Load();
    root.BeginLevel();
    EXPECT_TRUE(root.starting);
    // Phase 0 is the wait for the window. The level already counts as starting, though no banner
    // is up.
    EXPECT_EQ(root.phase, 0);
    ASSERT_TRUE(IsScreenActive(Screen::kLevelStart));
    Frames(100);
    ASSERT_TRUE(A35PromptShown());
    EXPECT_EQ(root.phase, 0) << "no banner while the window waits for the player";
    Tap(HGEK_ESCAPE);
    // The limit of 100 frames turns a window that stays open into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 100 && IsScreenActive(Screen::kLevelStart); ++i) Frame();
    EXPECT_FALSE(IsScreenActive(Screen::kLevelStart));
    EXPECT_EQ(root.phase, 1) << "the banner shows once the window has rolled up";
}

TEST_F(InterfaceRootTest, ACastleLevelBegunTwiceShowsOneBanner) {
    CastleFlag = true;
    Load();
    root.BeginLevel();
    root.BeginLevel();
    // No key is pressed here: in the castle the banner runs and play begins without waiting for
    // the player.
    Frames(130);
    EXPECT_EQ(Sounds("g_start_start"), 1);
    EXPECT_TRUE(LevelInPlay);
}

// One condition is broken at a time and mended before the next, so a false answer can have only
// one cause.
TEST_F(InterfaceRootTest, IsQuietFailsOnEachOfItsTestsAlone) {
    Play();
    Frame();
    ASSERT_TRUE(root.IsQuiet());
    LevelStats.field_ready = false;
    EXPECT_FALSE(root.IsQuiet()) << "board not settled";
    LevelStats.field_ready = true;
    // A place in the middle of the list, and the gold flight's 49 below, show that the search goes
    // beyond the first flight.
    timer.time_fly_used[7] = true;
    EXPECT_FALSE(root.IsQuiet()) << "time flight";
    timer.time_fly_used[7] = false;
    timer.time_adding = true;
    EXPECT_FALSE(root.IsQuiet()) << "time pouring";
    timer.time_adding = false;
    timer.gold_fly_used[49] = true;
    EXPECT_FALSE(root.IsQuiet()) << "gold flight";
    timer.gold_fly_used[49] = false;
    tasks.slots[0].done = true;
    EXPECT_FALSE(root.IsQuiet()) << "task completing";
    tasks.slots[0].done = false;
    // Quiet again once all is mended, so none of the failures above came from a leftover.
    EXPECT_TRUE(root.IsQuiet());
}

TEST_F(InterfaceRootTest, ALostLevelFailsOnceAndOpensTheFailedWindow) {
    Play();
    CurrentProfile.score = 900;
    LevelStartProfile.score = 100;
    LevelStarted = true;
    // Score still on its way when the level is lost; it must be dropped, or it would pour into the
    // restored total of 100.
    timer.score_pending = 40;
    root.lost = true;
    // One frame is enough to enter the failure, restore the profile and log the end.
    Frame();
    EXPECT_EQ(testing_support::CountEvents(LogLines(), Event::kLevelEnded, {CurrentLevelName, "failed"}), 1);
    EXPECT_TRUE(root.failing);
    EXPECT_FALSE(LevelInPlay);
    EXPECT_EQ(CurrentProfile.score, 100) << "the level's start totals come back";
    EXPECT_EQ(timer.score_pending, 0);
    Frames(400, 20, false);  // the failure does not wait for quiet
    EXPECT_TRUE(IsScreenActive(Screen::kLevelFailed));
    EXPECT_EQ(Sounds("g_level_failed"), 1);
    // A failed window that did not hold the level cannot start the failure again.
    LevelInputBlocked = false;
    // Takes the window away by force with input unblocked, so that only the root's own state can
    // stop a second failure.
    ScreenOff(Screen::kLevelFailed);
    Frames(400);
    EXPECT_FALSE(root.failing);
    EXPECT_FALSE(IsScreenActive(Screen::kLevelFailed));
    EXPECT_EQ(Sounds("g_level_failed"), 1);
    EXPECT_EQ(testing_support::CountEvents(LogLines(), Event::kLevelEnded), 1) << "a level ends once";
}

TEST_F(InterfaceRootTest, AWinWaitsForQuietAndAFailureNeedsNoWin) {
    Play();
    timer.time_adding = true;
    // Far more time than five frames can pour in, so the flow cannot end by itself during the
    // wait.
    timer.time_to_add = 1e9f;
    root.won = true;
    // Both flags at once: the win has priority even while it still waits for quiet.
    root.lost = true;
    Frames(5);
    EXPECT_FALSE(root.winning) << "a flight is still in the air";
    EXPECT_FALSE(root.failing) << "a won level is not failed";
    timer.time_adding = false;
    Frame();
    EXPECT_TRUE(root.winning);
}

TEST_F(InterfaceRootTest, TheResultsVariantPaysCountsTheSummaryAndReturnsToTheMap) {
    Play();
    CurrentProfile.level_type = "level_basic";
    // The pending score and gold have to flow in before the payout: 2500 score pays 175 gold, and
    // the 30 gold are counted beside it.
    timer.score_pending = 2500;
    timer.gold_pending = 30;
    root.won = true;
    int shown_gold_at = -1;
    bool continued = false;
    // Runs until the way back to the map is asked for, with 2000 frames of 20 ms as the limit.
    for (int i = 0; i < 2000 && GetTransition() != Transition::kLevelOverToMap; ++i) {
        Frame(20);
        if (shown_gold_at < 0 && A7ShownValue("gold") >= 0) shown_gold_at = i;
        // The player continues once this window shows the total.
        if (!continued && IsScreenActive(Screen::kLevelResults) && ResultsReady && A7ShownValue("total") >= 0) {
            A7_OnContinue(nullptr);
            // The button is pressed once only, as the window may stay active for some frames after
            // it.
            continued = true;
        }
    }
    EXPECT_EQ(timer.result_gold, 30);
    EXPECT_EQ(timer.result_score_gold, 175);
    EXPECT_EQ(A7ShownValue("gold"), 30);
    EXPECT_EQ(A7ShownValue("score"), 175);
    // Compared with the timer's own total, so that the window and the payout cannot drift apart.
    EXPECT_EQ(A7ShownValue("total"), timer.result_total);
    EXPECT_TRUE(ResultsReady);
    EXPECT_EQ(timer.sequence_phase, 11);
    EXPECT_EQ(GetTransition(), Transition::kLevelOverToMap);
    EXPECT_EQ(CurrentProfile.supertime, 0);
}

TEST_F(InterfaceRootTest, TheShortVariantEndsCastleCrashAndPuzzleLevels) {
    struct Case {
        bool castle;
        const char* mode;
        Transition transition;
    } cases[] = {{true, "normal", T::kLevelEndToExtra},
                 {false, "crash", T::kLevelOverToMap},
                 {false, "puzzle", T::kLevelOverToMap}};
    // Gives the crash case a level entry of its own with no parts in it.
    RunGame("levels_crash = { test = { num_parts = 0, int_part_node = {} } }");
    for (const Case& c : cases) {
        // The last two cases expect the same transition; without the reset the puzzle case would
        // be satisfied at once by the crash level's result.
        ResetTransition();
        CastleFlag = c.castle;
        CurrentLevelMode = c.mode;
        Play();
        root.won = true;
        for (int i = 0; i < 400 && GetTransition() != c.transition; ++i) Frame(20);
        EXPECT_EQ(GetTransition(), c.transition) << c.mode << " castle " << c.castle;
        // These levels leave without the results window that the longer variant waits in.
        EXPECT_FALSE(IsScreenActive(Screen::kLevelResults));
    }
}

}  // namespace
