#include "game/screens/a44_game_help.h"

#include "game/level/level_flow.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

namespace {

const int kScreen = 44;
const int kInGameMenuScreen = 4;

DialogFrame g_dialog;

}  // namespace

void A44_Open() {
    if (IsScreenActive(kScreen)) return;
    // Over the in-game menu the level is already held by the menu: hold the
    // menu instead, so closing the help leaves the level paused under it.
    if (IsScreenActive(kInGameMenuScreen)) {
        g_dialog.blocking = {&InGameMenuDialogOpen};
    } else {
        g_dialog.blocking = {&LevelInputBlocked};
    }
    g_dialog.Begin(kScreen, "", "win_medium_2", "a44_win", "windows_shadow");
    g_dialog.Show("win_cloud_app_norm", "win_normal_app");
}

void A44_Input() {
    if (g_dialog.opening || g_dialog.closing) return;
    if (KeyEscape.WasReleased() || KeyClick.WasReleased()) A44_CloseAnimation();
}

void A44_Update() {
    if (g_dialog.Update()) ScreenOff(kScreen);
}

void A44_Render() { g_dialog.Render(); }

void A44_CloseAnimation() {
    g_dialog.CloseAnimation("win_cloud_dis_norm", "windows_shadow_disappear_normal", "win_normal_dis");
}

}  // namespace game
