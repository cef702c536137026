/*
 * Runs several confirmation windows from one table, whose rows name a mode's window, menu, buttons
 * and the flag that marks the screen below as covered. A11_Open picks the row and builds the
 * dialog, the buttons settle the answer in g_confirmed, and A11_Update clears the flag and runs
 * the mode's action once the frame is done. The action thus follows the closing, not the click.
 * Dialog, mode and answer are single shared variables, so there is one confirmation at a time.
 */
#include "game/screens/a11_confirm.h"

#include "engine/tern_log.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/level/level_flow.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a15_dialog.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/a5_options.h"
#include "game/screens/a9_players.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "game/interface/level_stats.h"

namespace game {

using namespace tern_engine;

namespace {

// An empty ok, yes or no means that the window has no such button. The flag behind `covered` is
// set by Build and cleared by Close, so it must outlive the window.
struct ConfirmMode {
    int mode;
    const char* content;  // empty: the window node is the frame itself
    const char* menu;
    const char* ok;
    const char* yes;
    const char* no;
    bool* covered;
};

// The frame of mode 4 is its own window node.
const char kContinueFrame[] = "a11_win_continue_newgame";

// Rows are found by their mode and not by position, so the numbers may have gaps. Modes 0, 7 and 8
// have no case in RunAction: their windows only inform and close.
const ConfirmMode kModes[] = {
    {0, "a11_win_restart", "a11_restart", "a11_restart_ok", "", "", &OptionsDialogOpen},
    {4, "", "a11_continue_newgame", "", "a11_newgame_yes", "a11_newgame_no", &A15DialogCovered},
    {7, "a11_win_player_active_delete", "a11_player_active_delete", "a11_player_active_delete_ok", "", "",
     &PlayersDialogOpen},
    {8, "a11_win_change_dif", "a11_change_dif", "a11_change_dif_ok", "", "", &OptionsDialogOpen},
    {9, "a11_win_extra_level_done", "a11_extra_level_done", "", "a11_extra_yes", "a11_extra_no", &HeroModeCovered},
    {10, "a11_win_p_menu", "a11_p_menu", "", "a11_p_menu_yes", "a11_p_menu_no", &MiniGameCovered},
    {11, "a11_win_newlap", "a11_newlap", "", "a11_newlap_yes", "a11_newlap_no", &MainMenuCovered},
    {12, "a11_win_gamerestart", "a11_gamerestart", "", "a11_gamerestart_yes", "a11_gamerestart_no",
     &InGameMenuDialogOpen},
    {13, "a11_win_extraforb", "a11_extraforb", "a11_extraforb_ok", "", "", &HeroModeCovered},
};

const ConfirmMode* FindMode(int mode) {
    for (const ConfirmMode& m : kModes) {
        if (m.mode == mode) return &m;
    }
    return nullptr;
}

DialogFrame g_dialog;
// Points into kModes and stays set after the window has closed, so A11Mode goes on giving the last
// mode; it is null only until the first successful A11_Open.
const ConfirmMode* g_mode = nullptr;
int g_argument = 0;
bool g_confirmed = false;

void Build() {
    *g_mode->covered = true;
    if (g_mode->mode == 4) {
        g_dialog.Begin(Screen::kConfirm, "", kContinueFrame, "", "windows_shadow");
    } else {
        g_dialog.Begin(Screen::kConfirm, "", "win_light_small_2", g_mode->content, "windows_shadow");
        if (g_mode->mode == 11) CityMap.DisableInteraction();
    }
    g_dialog.MakeMenu(g_mode->menu);
    // Tests the first character, so only buttons that the row names are looked up and bound.
    if (*g_mode->ok) BindClick(GetMenuButton(g_dialog.menu, g_mode->ok), A11_OnOk);
    if (*g_mode->yes) BindClick(GetMenuButton(g_dialog.menu, g_mode->yes), A11_OnYes);
    if (*g_mode->no) BindClick(GetMenuButton(g_dialog.menu, g_mode->no), A11_OnNo);
}

// The mode's action, once the window has gone.
void RunAction() {
    switch (g_mode->mode) {
        case 4:
            if (g_confirmed) CityMap.Restart();
            break;
        case 9:
            if (g_confirmed) A18_StartLevel();
            break;
        case 10:
            if (g_confirmed) {
                WriteGameplayLog("\n##### ABORT MINIGAME #####\n");
                StartTransition(Transition::kPictureGameToMainMenu);
            }
            break;
        case 11:
            // Undoes the DisableInteraction that Build makes for this mode, whichever answer was
            // given.
            CityMap.EnableInteraction();
            if (g_confirmed) {
                AddSaturated(CurrentProfile.play_lap, 1);
                A2_StartPlay(1);
            }
            break;
        case 12:
            if (g_confirmed) {
                // The totals are put back only on a yes, and before the restart transition is
                // started.
                RestoreLevelStartTotals();
                StartTransition(Transition::kRestartLevel);
                WriteGameplayLog("\n##### RESTART GAME #####\n");
            }
            break;
        case 13:
            // This window has just an ok button, so there is no answer to test: closing it starts
            // the transition in any case.
            StartTransition(Transition::kExtraToMainMenu);
            break;
        default:
            break;
    }
}

void Close() {
    // The frame's steps restore ModalState; the shadow is ours to draw.
    ScreenOff(Screen::kConfirm);
    *g_mode->covered = false;
    // Comes last because an action may start a level or a transition; by then the confirmation
    // screen is off and the covered flag is down.
    RunAction();
}

}  // namespace

void A11_Open(int mode, int argument) {
    const ConfirmMode* found = FindMode(mode);
    if (!found) {
        Log(LOG_ERROR, __FILE__, __LINE__, (boost::format("confirmation mode %1% does not exist") % mode).str());
        // An unknown mode leaves the previous mode and its answer untouched.
        return;
    }
    g_mode = found;
    g_argument = argument;
    // Closing without a click then counts as a no, and a yes from an earlier window does not carry
    // over.
    g_confirmed = false;
    Build();
    g_dialog.Show("win_modal_app_norm", "win_small_app");
}

void A11_Input() { g_dialog.Input(A11_CloseAnimation); }

void A11_CloseAnimation() {
    g_dialog.CloseAnimation("win_modal_dis_norm", "windows_shadow_disappear_normal", "win_small_dis");
}

void A11_Update() {
    // Before the first opening g_mode is null, and Close would dereference it.
    if (g_mode && g_dialog.Update()) Close();
}

void A11_Render() {
    if (g_dialog.shadow) UpdateAndRenderNode(g_dialog.shadow);
    if (g_dialog.frame) UpdateAndRenderNode(g_dialog.frame);
}

void A11_OnOk(Gui::Button*) { A11_CloseAnimation(); }

void A11_OnYes(Gui::Button*) {
    g_confirmed = true;
    // In mode 4 the window stays up beneath the screen opened here; the yes is kept in g_confirmed
    // and restarts the city when this window closes.
    if (g_mode && g_mode->mode == 4) {
        A20_Open();
        return;
    }
    A11_CloseAnimation();
}

void A11_OnNo(Gui::Button*) {
    // Mode 4 keeps the flag as it is, so a yes given earlier still takes effect on closing.
    if (g_mode && g_mode->mode != 4) g_confirmed = false;
    A11_CloseAnimation();
}

int A11Mode() { return g_mode ? g_mode->mode : -1; }
bool A11Confirmed() { return g_confirmed; }
const DialogFrame& A11Dialog() { return g_dialog; }

}  // namespace game
