/*
 * Passes input, closing and drawing on to one dialog frame, and uncovers the main menu once the
 * frame's closing has ended.
 */
#include "game/screens/a15_dialog.h"

#include "game/screens/a2_main_menu.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

bool A15DialogCovered = false;

namespace {

DialogFrame g_dialog;

}  // namespace

void A15_Input() {
    if (A15DialogCovered) return;
    g_dialog.Input([] {
        // The menu is shown before the closing animation starts, and only if its screen is active.
        if (IsScreenActive(Screen::kMainMenu)) A2_Show();
        A15_CloseAnimation();
    });
}

void A15_CloseAnimation() {
    g_dialog.CloseAnimation("win_cloud_dis_norm", "windows_shadow_disappear_normal", "win_normal_dis");
}

void A15_Update() {
    if (!g_dialog.Update()) return;
    MainMenuCovered = false;
    ScreenOff(Screen::kDialog);
}

void A15_Render() { g_dialog.Render(); }

}  // namespace game
