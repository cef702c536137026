/*
 * Records in CurrentProfile whether play is timed, then closes the dialog. Both buttons end in
 * Choose, which writes the profile first and starts the closing animation after. A20_Update does
 * nothing more until the dialog reports that it has gone; then it releases the group, switches the
 * screen off and lets the reel go on.
 */
#include "game/screens/a20_difficulty.h"

#include "engine/tern_resource_manager.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a30_reel.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

DialogFrame g_dialog;

// Both answers set dif to 1; only is_time differs between them.
void Choose(bool timed) {
    CurrentProfile.dif = 1;
    CurrentProfile.is_time = timed;
    A20_CloseAnimation();
}

}  // namespace

void A20_Open() {
    // No group is loaded here; the close releases "20" all the same.
    g_dialog.Begin(Screen::kDifficulty, "", "win_light_small_2", "a20_win", "windows_shadow");
    g_dialog.MakeMenu("a20_dif");
    BindClick(GetMenuButton(g_dialog.menu, "a20_timed"), A20_OnTimed);
    BindClick(GetMenuButton(g_dialog.menu, "a20_relax"), A20_OnRelax);
    g_dialog.Show("win_modal_app_norm", "win_small_app");
}

void A20_Input() {
    // Ignoring input during the closing animation keeps a second press from overwriting the
    // choice.
    if (g_dialog.opening || g_dialog.closing) return;
    // No Escape: a play style is to be chosen. Enter takes the default.
    if (TakeDefaultOnEnter(g_dialog.menu)) return;
    if (g_dialog.menu) g_dialog.menu->HandleMouse();
}

void A20_OnTimed(Gui::Button*) { Choose(true); }
void A20_OnRelax(Gui::Button*) { Choose(false); }

void A20_CloseAnimation() {
    g_dialog.CloseAnimation("win_modal_dis_norm", "windows_shadow_disappear_normal", "win_small_dis");
}

void A20_Update() {
    if (!g_dialog.Update()) return;
    A20_ReleaseResources();
    ScreenOff(Screen::kDifficulty);
    A30_Continue();
}

void A20_Render() { g_dialog.Render(); }

void A20_ReleaseResources() { UnloadResourceGroup("20"); }

const DialogFrame& A20Dialog() { return g_dialog; }

}  // namespace game
