/*
 * Shows the pause menu over a level, with buttons chosen by the level's mode and timing. A4_Open
 * notes the mode, then A4_Build lays out the panel and A4_BindButtons makes the menu and ties its
 * buttons to the handlers. Resume plays the closing animation, after which A4_Update turns the
 * screen off; the other buttons open further windows or restart the level.
 */
#include "game/screens/a4_in_game_menu.h"

#include "game/interface/level_window_link.h"
#include "game/level/level_flow.h"
#include "game/minigames/hidden_object_game.h"
#include "game/profiles/gameplay_log.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a14_abort_game.h"
#include "game/screens/a44_game_help.h"
#include "game/screens/a5_options.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

// A5_Open puts the address of this flag in the blocking list of the options window.
bool InGameMenuDialogOpen = false;

namespace {

const InGameMenuLayout kNormalTimed = {"a4_ingame_normal_timed", "a4_resume_normal_timed", "a4_abort_normal_timed",
                                       "a4_options_normal_timed", "a4_help_normal_timed", ""};
const InGameMenuLayout kNormalRelax = {"a4_ingame_normal_relax", "a4_resume_normal_relax",
                                       "a4_abort_normal_relax",  "a4_options_normal_relax",
                                       "a4_help_normal_relax",   "a4_restart_normal_relax"};
// Has a menu of its own but shares the button names of the timed layout.
const InGameMenuLayout kBonus = {"a4_ingame_bonus", "a4_resume_normal_timed", "a4_abort_normal_timed",
                                 "a4_options_normal_timed", "a4_help_normal_timed", ""};
const InGameMenuLayout kPuzzle = {"a4_ingame_puzzle", "a4_resume_puzzle", "a4_abort_puzzle",
                                  "a4_options_puzzle", "a4_help_puzzle",  "a4_restart_puzzle"};
// Offers neither help nor restart, hence the short panel; the other layouts keep the default frame
// and title.
const InGameMenuLayout kMed = {"a4_ingame_med", "a4_resume_med", "a4_abort_med", "a4_options_med",
                               "",  "",  "win_pause_short", "a4_win_short"};

DialogFrame g_dialog;
// The mode as it was when the menu opened. The layout and the handlers go by this copy, not by
// CurrentLevelMode.
std::string g_mode;

bool IsBoardLevel(const std::string& mode) {
    return mode == "normal" || mode == "bonus" || mode == "puzzle" || mode == "crash";
}

void Bind(const char* name, void (*handler)(Gui::Button*)) {
    // An empty name stands for a button the layout lacks, so nothing is looked up or bound.
    if (*name) BindClick(GetMenuButton(g_dialog.menu, name), handler);
}

// Restart: the totals of the level's start back, the same level again.
void RestartLevel() {
    RestoreLevelStartTotals();
    StartTransition(Transition::kRestartLevel);
    WriteGameplayLog("\n##### RESTART GAME #####\n");
}

}  // namespace

// Timing matters only for normal and crash, which share their layouts. A puzzle gets kPuzzle
// whether timed or not, and an unlisted mode falls through to kMed.
const InGameMenuLayout& A4_LayoutFor(const std::string& mode, bool timed) {
    if ((mode == "normal" || mode == "crash") && timed) return kNormalTimed;
    if (mode == "normal" || mode == "crash") return kNormalRelax;
    if (mode == "bonus") return kBonus;
    if (mode == "puzzle") return kPuzzle;
    return kMed;
}

bool A4Appearing() { return g_dialog.opening; }
bool A4Closing() { return g_dialog.closing; }
bool A4DrawsShadow() { return g_dialog.saved_modal == 0; }

void A4_Open() {
    // Must be set before A4_Build, which picks the layout by it.
    g_mode = CurrentLevelMode;
    g_dialog.blocking = {&LevelInputBlocked};
    A4_Build();
    InGameMenuDialogOpen = false;
    g_dialog.Show("win_cloud_app_norm", "win_normal_app");
    // rest_interface may be empty, so it is tested before the call.
    if (IsBoardLevel(g_mode) && LevelWindows.rest_interface) LevelWindows.rest_interface();
    // Paired with ShowMenu in A4_CloseAnimation, which brings the scene's menu back.
    if (g_mode == "med") HiddenObjectGame.HideMenu();
}

void A4_Build() {
    const InGameMenuLayout& layout = A4_LayoutFor(g_mode, LevelTimed);
    // Begin comes before A4_BindButtons, as the menu is made inside the dialog that Begin sets up.
    g_dialog.Begin(Screen::kInGameMenu, "", layout.frame, layout.content, "windows_shadow");
    A4_BindButtons();
}

void A4_BindButtons() {
    const InGameMenuLayout& layout = A4_LayoutFor(g_mode, LevelTimed);
    g_dialog.MakeMenu(layout.menu);
    Bind(layout.resume, A4_OnResume);
    Bind(layout.abort, A4_OnAbort);
    Bind(layout.options, A4_OnOptions);
    Bind(layout.help, A4_OnHelp);
    Bind(layout.restart, A4_OnRestart);
}

void A4_OnResume(Gui::Button*) { A4_CloseAnimation(); }
void A4_OnAbort(Gui::Button*) { A14_Open(); }
void A4_OnOptions(Gui::Button*) { A5_Open(); }
void A4_OnHelp(Gui::Button*) { A44_Open(); }

void A4_OnRestart(Gui::Button*) {
    if (g_mode == "puzzle") {
        RestartLevel();
        return;
    }
    // Reached from the untimed normal and crash layouts, as the others have no restart or are
    // puzzles. Here a confirm window comes first.
    A11_Open(12, 0);
}

void A4_Input() {
    if (InGameMenuDialogOpen || IsTransitionRunning()) return;
    g_dialog.Input(A4_CloseAnimation);
}

void A4_Update() {
    if (g_dialog.Update()) ScreenOff(Screen::kInGameMenu);
}

void A4_Render() { g_dialog.Render(); }

void A4_CloseAnimation() {
    g_dialog.CloseAnimation("win_cloud_dis_norm", "windows_shadow_disappear_normal", "win_normal_dis");
    if (g_mode == "med") HiddenObjectGame.ShowMenu();
}

void A4_Close() {
    // Makes the call harmless when the menu is not up, so a transition need not check first.
    if (!IsScreenActive(Screen::kInGameMenu)) return;
    g_dialog.CloseNow();
    ScreenOff(Screen::kInGameMenu);
}

}  // namespace game
