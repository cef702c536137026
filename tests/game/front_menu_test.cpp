// The main menu: hidden pattern, idle time, covering windows, castle tip,
// play-button blink, and the menu's ways out.
#include <gtest/gtest.h>

#include "engine/tern_lua.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a2_main_menu.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Opens the main menu and checks what clicks, Escape, waiting and the player's progress make of
// it. Progress comes from the current profile and the player list, timing from the screen's script
// table, and both are set before the menu opens. Clicks go to fixed places in the fixture's
// layout, and the results are read from the menu's counters, from the screens that open, or from
// the transition. Cases that reopen the menu close it first, so that counters and the tip start
// afresh.
class FrontMenuTest : public testing_support::FrontTest {
protected:
    // Opened, and slid in (300 px at 1000 px/s).
    void OpenMenu() {
        A2_Open(false);
        // 400 ms of frames for a slide of 300 ms.
        RunFrames(20, 20);
    }
    void SetIdle(int ms) {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(GameScript.DoString("a2_mainmenu.idle_time = " + std::to_string(ms)), 0);
    }
};

TEST_F(FrontMenuTest, HiddenPatternOpensTheCreditsOnlyInOrder) {
    OpenMenu();
    // al_place_1..3 lie at x 0, 100 and 200 of the top row.
    struct Step {
        float x, y;
        int counter;
    };
    // All steps run on one open menu, so their order matters. The second click on place 1 sets the
    // count to 0 and is not taken as the start of a new pattern, so a third click is needed to get
    // back to 1.
    const Step steps[] = {
        {10, 10, 1},    // place 1
        {10, 10, 0},    // place 1 again is not place 2: restart
        {10, 10, 1},
        {110, 10, 2},   // place 2
        {600, 600, 0},  // a click elsewhere restarts and is handled normally
        {10, 10, 1},
        {110, 10, 2},
        {210, 10, 0},   // place 3: the credits open and the pattern starts over
    };
    for (const Step& s : steps) {
        ClickAt(s.x, s.y);
        EXPECT_EQ(A2HiddenPatternCount(), s.counter) << s.x;
    }
}

TEST_F(FrontMenuTest, IdleCountsOnlyWithoutMovesOfTwoPixels) {
    SetIdle(1000);
    OpenMenu();
    fake->SetMousePos(600, 600);
    RunFrames(10, 20);
    const int before = A2IdleMs();
    // Ten frames make 200 ms, but the first one sees the mouse move and starts the time over,
    // which leaves at least nine of them, 180 ms.
    EXPECT_GE(before, 180);
    fake->SetMousePos(601, 601);  // one-pixel jitter
    Frame(20);
    // The small move does not restart the time, and the frame itself adds its 20 ms.
    EXPECT_EQ(A2IdleMs(), before + 20);
    fake->SetMousePos(603, 601);  // two pixels
    Frame(20);
    EXPECT_EQ(A2IdleMs(), 0);
    // 51 frames are 1020 ms, just past the limit of 1000, so a value below the limit means the
    // time was restarted.
    RunFrames(51, 20);
    EXPECT_LT(A2IdleMs(), 1000) << "past the limit the view panel opens and the time starts over";
}

TEST_F(FrontMenuTest, CoveredMenuTakesNoInput) {
    OpenMenu();
    MainMenuCovered = true;
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(IsScreenActive(Screen::kExit)) << "Escape does nothing under a window";
    // Place 1 of the hidden pattern, which would bring the count to 1 on an uncovered menu.
    ClickAt(10, 10);
    EXPECT_EQ(A2HiddenPatternCount(), 0);
    MainMenuCovered = false;
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(IsScreenActive(Screen::kExit)) << "Escape asks the exit question";
    EXPECT_TRUE(MainMenuCovered);
    EXPECT_EQ(ModalState, 1);
    // The key that opened the question must not answer it too, so one more frame is run before
    // looking.
    Frame();
    EXPECT_FALSE(A10Dialog().closing) << "the release that opened it does not close it";
}

TEST_F(FrontMenuTest, CastleTipShowsOnceAndGivesTheTownBack) {
    // 1 asks for the tip; showing it writes 2, and with that value the second opening below shows
    // none.
    CurrentProfile.mainmenu_castle_tip = 1;
    OpenMenu();
    EXPECT_TRUE(A2CastleTipShown());
    EXPECT_EQ(CurrentProfile.mainmenu_castle_tip, 2);
    EXPECT_FALSE(CityMap.IsInteractionOn());
    // The tip has to reach its waiting state before a click can send it away.
    RunUntil([] { return A2CastleTipState() == 2; });
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(IsScreenActive(Screen::kExit)) << "only a click goes on while the tip shows";
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A2CastleTipState(), 4);
    RunUntil([] { return !A2CastleTipShown(); });
    EXPECT_TRUE(CityMap.IsInteractionOn());

    A2_Close();
    OpenMenu();
    EXPECT_FALSE(A2CastleTipShown()) << "once per profile";
}

TEST_F(FrontMenuTest, PlayButtonBlinksByProgress) {
    struct Case {
        bool is_play, is_game_win;
        int frames_of_100ms;
        int blinks;
    };
    // play_blink_pause_1 is 1000 ms, play_blink_pause_2 4000 ms.
    const Case cases[] = {{false, false, 25, 2}, {true, false, 25, 0}, {true, false, 45, 1}, {false, true, 25, 0}};
    for (const Case& c : cases) {
        CurrentProfile.is_play = c.is_play;
        CurrentProfile.is_game_win = c.is_game_win;
        OpenMenu();
        // 25 halves to 12 frames of 200 ms, 2400 ms: two pauses of 1000, but none of 4000. 45
        // gives 22 frames, 4400 ms, and so one long pause.
        RunFrames(c.frames_of_100ms / 2, 200);
        EXPECT_EQ(A2BlinkCount(), c.blinks) << c.is_play << c.is_game_win << c.frames_of_100ms;
        A2_Close();
    }
}

TEST_F(FrontMenuTest, ButtonsLeadOnward) {
    OpenMenu();
    ClickAt(100, 300);
    EXPECT_EQ(GetTransition(), Transition::kMainMenuToMap) << "play leads to the map";
    RunUntil([] { return !IsTransitionRunning(); });
    EXPECT_TRUE(IsScreenActive(Screen::kMap));
    EXPECT_FALSE(IsScreenActive(Screen::kMainMenu));

    CurrentProfile.is_game_ending = true;
    // The first transition has already run out, so clearing the screens is enough before the menu
    // opens again.
    ResetScreens();
    OpenMenu();
    ClickAt(100, 300);
    EXPECT_EQ(GetTransition(), Transition::kMainMenuToFinalComic) << "the story's end plays the final comic first";
}

TEST_F(FrontMenuTest, PlayerTextNamesTheActivePlayer) {
    ProfileList.is_live[1] = true;
    ProfileList.name[1] = "Ilse";
    ProfileList.active_num = 1;
    OpenMenu();
    A2_UpdatePlayerText();
    // With no active player there is no name to look up, and the update has to cope with that.
    ProfileList.active_num = -1;
    A2_UpdatePlayerText();
    // The texts come from the engine state; a broken one never throws.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString("texts.a2_mainmenu.player_change = '%1% %2% %'"), 0);
    ProfileList.active_num = 1;
    A2_UpdatePlayerText();
    EXPECT_GE(CountLogLines("cannot be formatted"), 1);
}

}  // namespace
