// The menu panel, the view window and the upper panel of a level.
#include <gtest/gtest.h>

#include "game/interface/view_panel.h"
#include "game/screens/a44_game_help.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/shell/screen_table.h"
#include "tests/game/side_panels_fixture.h"

using namespace game;

namespace {

class SidePanelTest : public testing_support::SidePanelsTest {
protected:
    void TearDown() override {
        if (IsScreenActive(Screen::kInGameMenu)) A4_Close();
        if (IsScreenActive(Screen::kGameHelp)) ScreenOff(Screen::kGameHelp);
        LevelInputBlocked = InGameMenuDialogOpen = false;
        SidePanelsTest::TearDown();
    }
    // The view button at its shown place.
    void ClickView() { ClickAt(920 + 40, 680 + 40); }
    void TapKey(int key) {
        fake->SetKeyDown(key, true);
        Input();
        fake->SetKeyDown(key, false);
        Input();
    }
    // A frame with the help window up: the level is held, the help alone
    // takes input.
    void HelpFrame(int key_down = 0) {
        if (key_down) fake->SetKeyDown(key_down, true);
        fake->StepFrame();
        tern_engine::UpdateInput();
        A44_Input();
        A44_Update();
        A44_Render();
        if (key_down) fake->SetKeyDown(key_down, false);
    }
    void HelpFrames(int count) {
        for (int i = 0; i < count; ++i) HelpFrame();
    }
    // The help stays until Escape, then rolls up.
    void CloseHelpWith(int key) {
        HelpFrames(20);
        ASSERT_TRUE(IsScreenActive(Screen::kGameHelp)) << "nothing closes the help by itself";
        HelpFrame(key);
        HelpFrames(40);
        EXPECT_FALSE(IsScreenActive(Screen::kGameHelp)) << key;
    }
};

TEST_F(SidePanelTest, EscapeClosesAnOpenViewAndOtherwiseOpensTheMenu) {
    Play();
    // No chain yet: the clock has not started.
    timer.StopClock();
    ClickView();
    ASSERT_TRUE(ViewPanel.open);
    EXPECT_TRUE(ViewPanel.board_hidden);
    EXPECT_FALSE(timer.clock_running);
    EXPECT_EQ(Sounds("g_view_hide"), 1);

    TapKey(HGEK_ESCAPE);
    EXPECT_FALSE(ViewPanel.open);
    EXPECT_FALSE(IsScreenActive(Screen::kInGameMenu)) << "the Escape that closes the view opens no menu";
    EXPECT_TRUE(timer.clock_running) << "closing the view starts the clock, also before the first chain";
    EXPECT_EQ(Sounds("g_view_show"), 1);

    Inputs(60);
    TapKey(HGEK_ESCAPE);
    EXPECT_TRUE(IsScreenActive(Screen::kInGameMenu));
}

TEST_F(SidePanelTest, EitherMouseButtonClosesTheView) {
    for (int key : {HGEK_LBUTTON, HGEK_RBUTTON}) {
        Play();
        ClickView();
        ASSERT_TRUE(ViewPanel.open);
        MouseAt(500, 300);
        TapKey(key);
        EXPECT_FALSE(ViewPanel.open) << key;
    }
}

TEST_F(SidePanelTest, TheViewButtonWaitsForAQuietUndecidedLevel) {
    struct Case {
        const char* what;
        bool won, lost, adding_time;
    } cases[] = {{"won", true, false, false}, {"lost", false, true, false}, {"time flowing in", false, false, true}};
    for (const Case& c : cases) {
        Play();
        root.won = c.won;
        root.lost = c.lost;
        timer.time_adding = c.adding_time;
        ClickView();
        EXPECT_FALSE(ViewPanel.open) << c.what;
        root.won = root.lost = false;
        timer.time_adding = false;
    }
}

TEST_F(SidePanelTest, TheHelpHoldsTheLevelUntilEscape) {
    for (int key : {HGEK_ESCAPE}) {
        Play();
        ClickAt(130, 680 + 40);  // the help button
        ASSERT_TRUE(IsScreenActive(Screen::kGameHelp)) << key;
        EXPECT_TRUE(LevelInputBlocked) << "the level's input and clock stand while the help is up";
        CloseHelpWith(key);
        EXPECT_FALSE(LevelInputBlocked) << key;
    }
    // From the in-game menu the menu keeps the level held, and takes input again.
    Play();
    A4_Open();
    A4_OnHelp(nullptr);
    EXPECT_TRUE(InGameMenuDialogOpen);
    CloseHelpWith(HGEK_ESCAPE);
    EXPECT_FALSE(InGameMenuDialogOpen);
    EXPECT_TRUE(IsScreenActive(Screen::kInGameMenu));
    EXPECT_TRUE(LevelInputBlocked);
}

TEST_F(SidePanelTest, TheUpperLineNamesChapterLevelAndModeOnlyWhenSwitchedOn) {
    CurrentLevelMode = "bonus";
    CurrentProfile.chapter = 1;
    CurrentProfile.level_common = 4;
    for (bool on : {true, false}) {
        RunGame(on ? "debug.gamefield_up_panel = true" : "debug.gamefield_up_panel = nil");
        Load();
        EXPECT_EQ(UpPanel.text->GetText(), u"Chapter 2, level 5: Bonus");
        EXPECT_EQ(UpPanel.main->GetChildCount(), on ? 2 : 0) << "switch " << on;
    }
    // A castle level is a trial of hero mode, not a step of the story.
    CurrentLevelMode = "normal";
    CastleFlag = true;
    CastleLevelIndex = 6;
    Load();
    EXPECT_EQ(UpPanel.text->GetText(), u"Trial 7: Classic");
    CastleFlag = false;
}

}  // namespace
