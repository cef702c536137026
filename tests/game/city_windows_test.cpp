// The results window, the in-game menu and the options window.
#include <gtest/gtest.h>

#include "engine/tern_config.h"
#include "engine/tern_lua.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_options.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/a5_options.h"
#include "game/screens/a7_level_results.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Drives three windows through their own functions (A7_ for the results, A4_ for the menu, A5_ for
// the options) on node, effect and button tables written in Lua. A test opens a window, sends keys
// or clicks, runs frames until a state such as A7Appearing() ends, then checks what the window did
// to shared globals like ModalState and LevelInputBlocked. Closing has two forms: an animated one
// that needs frames to finish, and A7_Close or A4_Close, which end the window with no frame in
// between.
class CityWindowsTest : public testing_support::FrontTest {
protected:
    // The base SetUp must come first, because the script only adds entries to NODES, FX and GUI
    // and never creates those tables. A Lua error gives a non-zero result, and the fatal assertion
    // then stops the test before its body runs.
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
local nd = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
local function plain() return { node_data = nd } end
local function text() return { type = 4, font = "", text = "", node_data = nd } end
for _, n in ipairs({ "a7_scrool", "a7_bonus_cover", "a7_notime_cover", "a7_icon_normal_gold", "a7_icon_normal_score",
                     "a7_icon_normal_time", "a7_icon_bonus_time", "a7_icon_normal_total", "a7_icon_notime_gold",
                     "a7_icon_notime_score", "a7_fx_result_land", "a7_fx_total_land", "a4_win", "a5_win" }) do
    NODES[n] = plain()
end
for _, n in ipairs({ "nt_a7_normal_gold", "nt_a7_normal_score", "nt_a7_normal_time", "nt_a7_normal_chests",
                     "nt_a7_normal_total", "nt_a7_notime_gold", "nt_a7_notime_score", "nt_a7_notime_time",
                     "nt_a7_notime_total", "nt_a7_ls_continue" }) do NODES[n] = text() end
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { 0, 0, 0, 0 } } end
for _, n in ipairs({ "a7_icon_app", "a7_icon_total_app", "a7_icon_total_app_skip", "a7_result_app",
                     "a7_result_total_app", "a7_result_total_app_skip", "a7_continue_app", "a7_continue_dis" }) do
    FX[n] = timed(50)
end
local function button(name, x, y)
    return { type = 1, name = name, width = 100, height = 40,
             node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
GUI.a7_ok_normal = button("a7_ok_normal", 300, 300)
GUI.a7_ok_notime = button("a7_ok_notime", 300, 300)
for _, m in ipairs({ "normal_timed", "normal_relax", "puzzle", "med" }) do
    GUI["a4_resume_" .. m] = button("a4_resume_" .. m, 100, 100)
    GUI["a4_abort_" .. m] = button("a4_abort_" .. m, 100, 150)
    GUI["a4_options_" .. m] = button("a4_options_" .. m, 100, 200)
    GUI["a4_help_" .. m] = button("a4_help_" .. m, 100, 250)
    GUI["a4_restart_" .. m] = button("a4_restart_" .. m, 100, 300)
end
GUI.a4_ingame_normal_timed = { type = 6, node_data = nd, "a4_resume_normal_timed", "a4_options_normal_timed" }
GUI.a4_ingame_normal_relax = { type = 6, node_data = nd, "a4_resume_normal_relax", "a4_restart_normal_relax" }
GUI.a4_ingame_bonus = { type = 6, node_data = nd, "a4_resume_normal_timed" }
GUI.a4_ingame_puzzle = { type = 6, node_data = nd, "a4_resume_puzzle", "a4_restart_puzzle" }
GUI.a4_ingame_med = { type = 6, node_data = nd, "a4_resume_med" }
GUI.a5_music = { type = 3, name = "a5_music", node_data = nd, width = 100, height = 20, min_value = 0, max_value = 100 }
GUI.a5_sound = { type = 3, name = "a5_sound", node_data = nd, width = 100, height = 20, min_value = 0, max_value = 100 }
for _, n in ipairs({ "a5_custom", "a5_fullscreen", "a5_quality", "a5_tips", "a5_dif", "a5_dif2" }) do
    GUI[n] = { type = 4, name = n, node_data = nd, button_checked = { "a7_ok_normal", nd },
               button_unchecked = { "a7_ok_normal", nd }, text = { "nt_a7_ls_continue", nd } }
end
GUI.a5_ok = button("a5_ok", 500, 500)
GUI.a5_credits = button("a5_credits", 600, 500)
GUI.a5_options = { type = 6, node_data = nd, "a5_music", "a5_sound", "a5_custom", "a5_fullscreen", "a5_quality",
                   "a5_tips", "a5_dif", "a5_ok", "a5_credits" }
GUI.a5_options_no_windowed_mode = { type = 6, node_data = nd, "a5_music", "a5_sound", "a5_custom", "a5_quality",
                                    "a5_tips", "a5_dif2", "a5_ok", "a5_credits" }
)lua"),
                  0);
        // These are globals that the tests change, so each test starts from a timed normal level
        // with free input and no window over the menu. Without the reset, a value left by an
        // earlier test could pick another layout or hold back Escape.
        CurrentLevelMode = "normal";
        LevelTimed = true;
        LevelInputBlocked = false;
        InGameMenuDialogOpen = false;
    }

    // Runs frames until the appearing stage is over, so that a later click or key is judged by the
    // counting and closing rules and not by the opening animation.
    void OpenResults() {
        A7_Open();
        RunUntil([] { return !A7Appearing(); });
    }
};

// Checks which of the three results layouts is picked from the mode and the timed flag.
TEST_F(CityWindowsTest, ResultVariants) {
    struct Case {
        const char* mode;
        bool timed;
        const char* variant;
    };
    // The bonus mode wins over the timed flag: it gives "bonus" with the flag both off and on. The
    // flag decides only between the two normal cases, "timed" and "untimed".
    const Case cases[] = {{"normal", true, "timed"}, {"bonus", false, "bonus"}, {"bonus", true, "bonus"},
                          {"normal", false, "untimed"}};
    for (const Case& c : cases) {
        CurrentLevelMode = c.mode;
        LevelTimed = c.timed;
        A7_Open();
        EXPECT_EQ(A7Variant(), c.variant) << c.mode << " " << c.timed;
        A7_Close();
    }
}

// Follows the window through its stages: it ignores input until the values are ready, then one
// click ends the count, and a later click closes it once the click delay has passed.
TEST_F(CityWindowsTest, ResultsWaitForTheValuesThenSkipThenCloseAfterTheClickDelay) {
    OpenResults();
    EXPECT_EQ(ModalState, 1);
    // The point 700, 700 lies away from the OK button at 300, 300, so this tests a click anywhere
    // in the window rather than a press of the button.
    ClickAt(700, 700);
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(A7Counting()) << "nothing before the values are ready";
    EXPECT_FALSE(A7Closing());

    // The total is the sum of the three gold parts, 11 + 22 + 33 = 66. No frame runs between these
    // writes, so the window meets the values and the ready flag together.
    TimerPanel.result_gold = 11;
    TimerPanel.result_score_gold = 22;
    TimerPanel.result_time_gold = 33;
    TimerPanel.result_total = 66;
    ResultsReady = true;
    // Only the gold has been reported, so the count is still under way and the next click has
    // something to skip.
    A7_ShowResult("gold", 11, true, false);
    ClickAt(700, 700);
    EXPECT_FALSE(A7Counting()) << "a click skips to the total";
    EXPECT_FALSE(A7Closing());

    Tap(HGEK_LBUTTON);
    EXPECT_FALSE(A7Closing()) << "a click waits for the click delay";
    // These frames let the click delay run out. The same tap that was refused just before is now
    // accepted, which shows that only the time was missing.
    RunFrames(30);
    Tap(HGEK_LBUTTON);
    EXPECT_TRUE(A7Closing());
    // An accepted click only starts the closing. The screen stays active until its animation ends,
    // and ModalState must then be back from 1 to 0.
    RunUntil([] { return !IsScreenActive(Screen::kLevelResults); });
    EXPECT_FALSE(IsScreenActive(Screen::kLevelResults));
    EXPECT_EQ(ModalState, 0);
}

// Covers the two ways round the waiting: Escape skips the click delay, and A7_Close cuts short a
// closing that is already running.
TEST_F(CityWindowsTest, EscapeClosesAtOnceAfterTheCountAndATransitionClosesAtOnce) {
    OpenResults();
    ResultsReady = true;
    // Reporting the total ends the count, so the Escape that follows closes the window instead of
    // skipping ahead.
    A7_ShowResult("total", 5, true, false);
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(A7Closing()) << "Escape needs no click delay";
    // Called while the closing animation is still in progress. No frame follows, so the screen and
    // ModalState must be released inside this call.
    A7_Close();
    EXPECT_FALSE(IsScreenActive(Screen::kLevelResults));
    EXPECT_EQ(ModalState, 0);
}

// Checks the table that maps a mode and the timed flag to the names of the menu, its help button
// and its restart button.
TEST_F(CityWindowsTest, MenuLayouts) {
    struct Case {
        const char* mode;
        bool timed;
        const char* menu;
        const char* help;
        const char* restart;
    };
    // An empty string means the layout has no such button. The bonus menu borrows the timed help
    // button even though its flag is false, "crash" shares the relaxed layout, and "med" has
    // neither help nor restart.
    const Case cases[] = {
        {"normal", true, "a4_ingame_normal_timed", "a4_help_normal_timed", ""},
        {"crash", false, "a4_ingame_normal_relax", "a4_help_normal_relax", "a4_restart_normal_relax"},
        {"bonus", false, "a4_ingame_bonus", "a4_help_normal_timed", ""},
        {"puzzle", true, "a4_ingame_puzzle", "a4_help_puzzle", "a4_restart_puzzle"},
        {"med", true, "a4_ingame_med", "", ""},
    };
    for (const Case& c : cases) {
        const InGameMenuLayout& l = A4_LayoutFor(c.mode, c.timed);
        EXPECT_STREQ(l.menu, c.menu) << c.mode;
        EXPECT_STREQ(l.help, c.help) << c.mode;
        EXPECT_STREQ(l.restart, c.restart) << c.mode;
    }
}

// Escape is tried in each state of the menu in turn: while appearing, under another window, and
// when free. Only the last one closes it, and the level gets its input back at the very end.
TEST_F(CityWindowsTest, MenuPausesTakesNoEscapeWhileAppearingAndGivesTheLevelBack) {
    ScreenOn(Screen::kLevel);
    A4_Open();
    EXPECT_TRUE(LevelInputBlocked);
    EXPECT_TRUE(A4DrawsShadow());
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(A4Closing()) << "the Escape that opened it does not close it";
    RunUntil([] { return !A4Appearing(); });
    // Setting the flag by hand gives the state that A5_Open leaves when the options are opened
    // from this menu, without building that window.
    InGameMenuDialogOpen = true;
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(A4Closing()) << "a window over the menu takes Escape";
    InGameMenuDialogOpen = false;
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(A4Closing());
    EXPECT_TRUE(LevelInputBlocked) << "paused until the close ends";
    // LevelInputBlocked must stay true through the closing animation and drop only when the screen
    // goes off. Otherwise the level would take input under a menu that is still visible.
    RunUntil([] { return !IsScreenActive(Screen::kInGameMenu); });
    EXPECT_FALSE(LevelInputBlocked);
    EXPECT_EQ(ModalState, 0);
}

// With ModalState already 1, another window is open below, so the menu draws no shadow of its own.
// Closing must bring the value back to 1, not to 0, or the lower window would lose its modal
// state.
TEST_F(CityWindowsTest, MenuOverAnotherWindowHasNoShadowAndATransitionClosesIt) {
    ModalState = 1;
    A4_Open();
    EXPECT_FALSE(A4DrawsShadow());
    A4_Close();
    EXPECT_EQ(ModalState, 1);
    EXPECT_FALSE(LevelInputBlocked);
    EXPECT_FALSE(IsScreenActive(Screen::kInGameMenu));
}

// Filling the controls with the current settings must not write anything back. The values are set
// before opening, compared afterwards, and then compared once more through the log line written on
// closing.
TEST_F(CityWindowsTest, OpeningOptionsChangesNothing) {
    struct Case {
        bool windowed;
        const char* menu;
    };
    // The flag only swaps the menu: without windowed mode the variant that lacks the fullscreen
    // box is used. Everything else must hold for both.
    for (const Case& c : {Case{true, "a5_options"}, Case{false, "a5_options_no_windowed_mode"}}) {
        WindowedModePossible = c.windowed;
        GameOptions.music_volume = 30;
        GameOptions.sound_volume = 70;
        GameOptions.is_cursor_system = false;
        CurrentProfile.is_time = true;
        CurrentProfile.is_show_tips = true;
        tern_engine::EngineConfig.screen_bpp = 16;
        // With the main menu active, the options cover it and switch off the city map's
        // interaction. Both must be undone when the window has gone.
        ScreenOn(Screen::kMainMenu);
        A5_Open();
        EXPECT_STREQ(A5MenuName(), c.menu);
        EXPECT_EQ(GameOptions.music_volume, 30);
        EXPECT_EQ(GameOptions.sound_volume, 70);
        EXPECT_FALSE(GameOptions.is_cursor_system);
        EXPECT_TRUE(CurrentProfile.is_time);
        EXPECT_TRUE(CurrentProfile.is_show_tips);
        EXPECT_EQ(tern_engine::EngineConfig.screen_bpp, 16);
        EXPECT_TRUE(MainMenuCovered);
        EXPECT_FALSE(CityMap.IsInteractionOn());
        RunUntil([] { return !A5Appearing(); });
        // The log is switched on after opening and before Escape, so the summary line has to come
        // from the closing. It lists sound before music: 70, then 30, with quality 16 taken from
        // screen_bpp.
        SetGameplayLogOn(true);
        Tap(HGEK_ESCAPE);
        EXPECT_TRUE(A5Closing());
        RunUntil([] { return !IsScreenActive(Screen::kOptions); });
        EXPECT_FALSE(MainMenuCovered);
        EXPECT_TRUE(CityMap.IsInteractionOn());
        EXPECT_NE(ReadFile(Storage() + "/gameplay.log")
                      .find("++++++++++ OPTIONS: sound vol = 70, music vol = 30, fullscreen = 0, quality = 16, "
                            "cursor sys = 0, tips = 1, is_timer = 1 ++++++++++"),
                  std::string::npos);
        SetGameplayLogOn(false);
    }
}

// Opened without the main menu, the options raise InGameMenuDialogOpen so that the menu below
// leaves Escape alone, and clear it once their closing animation has ended.
TEST_F(CityWindowsTest, OptionsFromTheMenuGiveTheMenuBack) {
    InGameMenuDialogOpen = false;
    A5_Open();
    EXPECT_TRUE(InGameMenuDialogOpen);
    // The handlers are called directly, without a control. The new volume must be stored before
    // any frame runs or the window closes.
    A5_OnMusicVolume(nullptr, 80);
    EXPECT_EQ(GameOptions.music_volume, 80) << "a control acts at once";
    // The difficulty box works in reverse: checked (true) stores is_time as false.
    A5_OnDifficulty(nullptr, true);
    EXPECT_FALSE(CurrentProfile.is_time);
    A5_CloseAnimation();
    RunUntil([] { return !IsScreenActive(Screen::kOptions); });
    EXPECT_FALSE(InGameMenuDialogOpen);
}

}  // namespace
