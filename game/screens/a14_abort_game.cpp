#include "game/screens/a14_abort_game.h"

#include "engine/tern_node.h"
#include "game/level/level_flow.h"
#include "game/profiles/gameplay_log.h"
#include "game/screens/a3_map.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

DialogFrame g_dialog;

}  // namespace

void A14_Open() {
    g_dialog.Begin(Screen::kAbortGame, "", "win_light_small_2", "a14_win", "windows_shadow");
    g_dialog.MakeMenu("a14_abort");
    BindClick(GetMenuButton(g_dialog.menu, "a14_yes"), A14_OnYes);
    BindClick(GetMenuButton(g_dialog.menu, "a14_no"), A14_OnNo);
    g_dialog.blocking = {&MapScreenCovered, &InGameMenuDialogOpen};
    g_dialog.Show("win_modal_app_norm", "win_small_app");
}

void A14_Input() { g_dialog.Input(A14_CloseAnimation); }

void A14_CloseAnimation() {
    g_dialog.CloseAnimation("win_modal_dis_norm", "windows_shadow_disappear_normal", "win_small_dis");
}

void A14_Update() {
    if (g_dialog.Update()) ScreenOff(Screen::kAbortGame);
}

void A14_Render() {
    if (g_dialog.shadow) UpdateAndRenderNode(g_dialog.shadow);
    if (g_dialog.frame) UpdateAndRenderNode(g_dialog.frame);
}

void A14_Close() {
    // Only the saved state and the flags: an animation under way is left
    // alone, as the screen goes off with it. A question that is not up has
    // nothing to give back.
    if (!IsScreenActive(Screen::kAbortGame)) return;
    ModalState = g_dialog.saved_modal;
    for (bool* byte : g_dialog.blocking) *byte = false;
    ScreenOff(Screen::kAbortGame);
}

void A14_OnYes(Gui::Button*) {
    StartTransition(CastleFlag ? Transition::kLevelAbandonedToExtra : Transition::kLevelAbandonedToMainMenu);
    WriteGameplayLog("\n##### ABORT GAME #####\n");
    RestoreLevelStartTotals();
}

void A14_OnNo(Gui::Button*) { A14_CloseAnimation(); }

const DialogFrame& A14Dialog() { return g_dialog; }

}  // namespace game
