// The level-start and level-failed windows.
#include <gtest/gtest.h>

#include "engine/tern_node_factory.h"
#include "game/screens/a35_level_start.h"
#include "game/screens/a36_level_failed.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Opens the level-start and level-failed windows over a level that is replaced by small callbacks,
// and follows each window from its appear animation to what it sets off. The callbacks read the
// mode from this variable and count level starts and wins in the two counters below. A test sets
// the mode and the profile first, opens a window, waits until the animation is over, clicks, and
// then reads the counters, the modal state or the transition. The set-up puts the mode and the
// counters back, as they outlive a single test.
std::string g_mode = "normal";
// The callbacks capture nothing, so whatever they count must live outside the fixture.
int g_banners = 0;
int g_wins = 0;

class FrontLevelWindowsTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the callbacks assigned below stand whatever it leaves in
        // them.
        FrontTest::SetUp();
        g_mode = "normal";
        g_banners = g_wins = 0;
        // The mode is read at each call, so a test can change it between two openings, or between
        // making a scroll ahead and opening the window.
        LevelWindows.level_mode = [] { return g_mode; };
        LevelWindows.level_name = [] { return std::string("level_1_04_normal"); };
        // The skip test adds this to the start gold: 700 + 250 = 950.
        LevelWindows.level_gold_value = [] { return 250; };
        LevelWindows.show_start_banner = [] { ++g_banners; };
        LevelWindows.win_level = [] { ++g_wins; };
        LevelWindows.task_count = [] { return 2; };
        LevelWindows.task_text = [](int i) { return std::string(i == 0 ? "Clear 10 tiles" : "Collect 3 gems"); };
        // Each task gets a node of its own, as two tasks are listed together.
        LevelWindows.task_icon = [](int) { return tern_engine::NodeFactory::Instance().CreateNode("task_icon"); };
    }
};

TEST_F(FrontLevelWindowsTest, StartWindowWaitsForItsPromptThenLetsTheLevelBegin) {
    CurrentProfile.chapter = 0;
    CurrentProfile.level_common = 4;
    A35_Open();
    EXPECT_TRUE(IsScreenActive(Screen::kLevelStart));
    EXPECT_EQ(ModalState, 1);
    EXPECT_EQ(A35TaskCount(), 2);
    Tap(HGEK_LBUTTON);
    EXPECT_FALSE(A35Closing()) << "no click during the appear animation";
    RunUntil([] { return !A35Appearing(); });
    // 100 ms after the animation is still well inside the half second in which input is ignored.
    RunFrames(5, 20);
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(A35Closing()) << "nor during the half second after it";
    RunUntil([] { return A35PromptShown(); });
    Tap(HGEK_LBUTTON);
    EXPECT_TRUE(A35Closing());
    // A second click while the window closes must not start the level a second time.
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(g_banners, 0);
    RunUntil([] { return !IsScreenActive(Screen::kLevelStart); });
    EXPECT_EQ(g_banners, 1) << "the level begins once, after the scroll has gone";
    EXPECT_EQ(ModalState, 0);
}

TEST_F(FrontLevelWindowsTest, StartWindowByMode) {
    struct Case {
        const char* mode;
        bool window;
        int tasks;
    };
    // Every mode of the board lists its tasks; a level of another mode
    // begins at once.
    const Case cases[] = {{"normal", true, 2}, {"bonus", true, 2}, {"crash", true, 2}, {"puzzle", true, 2},
                          {"med", false, 0}};
    for (const Case& c : cases) {
        g_mode = c.mode;
        g_banners = 0;
        // Set back by hand for each case, so that the 0 checked for a level that begins at once is
        // not left over from another window.
        ModalState = 0;
        A35_Open();
        EXPECT_EQ(IsScreenActive(Screen::kLevelStart), c.window) << c.mode;
        if (c.window) {
            EXPECT_EQ(A35TaskCount(), c.tasks) << c.mode;
            EXPECT_EQ(g_banners, 0);
            // Takes the window away without playing its closing, so the level is not begun here.
            ScreenOff(Screen::kLevelStart);
        } else {
            EXPECT_EQ(g_banners, 1) << c.mode << " begins at once";
            EXPECT_EQ(ModalState, 0) << "and the modal state is left alone";
        }
    }
}

// A scroll made ahead opens the window of its mode, once; a scroll made
// ahead for another mode, or forgotten, does not.
TEST_F(FrontLevelWindowsTest, AScrollMadeAheadOpensTheWindowOfItsModeOnce) {
    struct Case {
        const char* ahead;
        const char* opened;
        bool forgotten;
        bool taken;
    };
    // The rows cover a scroll of the right mode, one of the wrong mode, one dropped before the
    // opening, and a mode for which no scroll is made.
    const Case cases[] = {{"normal", "normal", false, true},
                          {"puzzle", "puzzle", false, true},
                          {"normal", "bonus", false, false},
                          {"normal", "normal", true, false},
                          {"med", "med", false, false}};
    for (const Case& c : cases) {
        g_mode = c.ahead;
        A35_MakeAhead();
        // Kept so that the scroll the window shows can be compared with this very node, not just
        // with one that looks the same.
        const tern_engine::NodePtr ahead = A35ScrollAhead();
        EXPECT_EQ(ahead != nullptr, std::string(c.ahead) != "med") << c.ahead << ": a level without a scroll";
        if (c.forgotten) A35_ForgetAhead();
        g_mode = c.opened;
        A35_Open();
        // The test for a null node comes first, so that two null nodes in the med case do not
        // count as a scroll taken.
        EXPECT_EQ(ahead && A35Scroll() == ahead, c.taken) << c.ahead << " -> " << c.opened;
        EXPECT_FALSE(A35ScrollAhead()) << "taken or dropped at the opening";
        A35_MakeAhead();
        EXPECT_FALSE(A35ScrollAhead()) << "none made while the scroll is open";
        // The scroll has to be gone before the next case, since none can be made ahead while one
        // is open.
        ScreenOff(Screen::kLevelStart);
    }
}

TEST_F(FrontLevelWindowsTest, FailedWindowVariants) {
    struct Case {
        const char* what;
        const char* mode;
        int chapter, level;
        bool castle;
        const char* variant;
        int supertime;
    };
    // Chapter 0 at level 2 has no skip and at level 3 has one, while chapter 3 has it from level
    // 0. Bonus, crash and castle levels lose the skip even in chapter 3, and puzzle wins over
    // castle.
    const Case cases[] = {
        {"the first levels", "normal", 0, 2, false, "normal_no_skip", 1},
        {"the fourth level", "normal", 0, 3, false, "normal_skip", 1},
        {"a later chapter", "normal", 3, 0, false, "normal_skip", 1},
        {"bonus", "bonus", 3, 0, false, "normal_no_skip", 1},
        {"crash", "crash", 3, 0, false, "normal_no_skip", 1},
        {"castle", "normal", 3, 0, true, "normal_no_skip", 1},
        {"puzzle, castle too", "puzzle", 3, 0, true, "puzzle", 0},
    };
    for (const Case& c : cases) {
        g_mode = c.mode;
        CurrentProfile.chapter = c.chapter;
        CurrentProfile.level_common = c.level;
        // Opening the window raises this by one except for a puzzle, so each case counts from 0.
        CurrentProfile.supertime = 0;
        CastleFlag = c.castle;
        LevelInputBlocked = false;
        A36_Open();
        EXPECT_EQ(A36Variant(), c.variant) << c.what;
        EXPECT_EQ(CurrentProfile.supertime, c.supertime) << c.what;
        EXPECT_TRUE(LevelInputBlocked) << c.what;
        // Closed directly, without a button, to show that closing alone gives the level its input
        // back.
        A36_Close();
        EXPECT_FALSE(LevelInputBlocked);
        EXPECT_FALSE(IsScreenActive(Screen::kLevelFailed));
        EXPECT_EQ(ModalState, 0);
    }
}

TEST_F(FrontLevelWindowsTest, SkipSpendsASkipAndWinsTheLevel) {
    // A normal level of a later chapter gets the variant with a skip button, which this test and
    // the next one click.
    CurrentProfile.chapter = 2;
    CurrentProfile.skips = 1;
    // This amount must not show in the result: the skip starts from the 700 held at the level's
    // start, so 5 is dropped.
    CurrentProfile.gold = 5;
    LevelStartProfile.gold = 700;
    A36_Open();
    Tap(HGEK_ESCAPE);
    EXPECT_EQ(GetTransition(), Transition::kNone) << "Escape does nothing here";
    RunUntil([] { return !A36Appearing(); });
    ClickAt(700, 500);
    EXPECT_EQ(CurrentProfile.skips, 0);
    EXPECT_EQ(CurrentProfile.gold, 950) << "the start gold plus the level's gold value";
    EXPECT_EQ(g_wins, 1);
    EXPECT_EQ(GetTransition(), Transition::kLevelOverToMap);
}

TEST_F(FrontLevelWindowsTest, GreyedSkipTakesNoClick) {
    CurrentProfile.chapter = 2;
    CurrentProfile.skips = 0;
    A36_Open();
    RunUntil([] { return !A36Appearing(); });
    // The same spot that won the level in the test before; with no skips left it must do nothing.
    ClickAt(700, 500);
    EXPECT_EQ(GetTransition(), Transition::kNone);
    EXPECT_EQ(g_wins, 0);
    // The refused click leaves the window usable, so the restart button still works.
    ClickAt(500, 500);
    EXPECT_EQ(GetTransition(), Transition::kRestartLevel) << "restart";
}

TEST_F(FrontLevelWindowsTest, MenuLeadsBackByLevelKind) {
    for (bool castle : {false, true}) {
        ResetTransition();
        CastleFlag = castle;
        CurrentProfile.chapter = 2;
        A36_Open();
        RunUntil([] { return !A36Appearing(); });
        ClickAt(300, 500);
        EXPECT_EQ(GetTransition(), castle ? Transition::kLevelEndToExtra : Transition::kLevelFailedToMainMenu);
        // The transition has only been started, so the window is closed by hand before the other
        // kind of level is tried.
        A36_Close();
    }
}

}  // namespace
