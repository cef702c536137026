/*
 * Asks whether to leave the game, in a dialog frame with two buttons. A10_Open builds the window
 * and covers the main menu and the city; the no button and the frame's input both lead to
 * A10_CloseAnimation, and A10_Update lifts the cover when the frame is done. Yes only starts the
 * quit transition, without closing the window.
 */
#include "game/screens/a10_exit.h"

#include "engine/tern_resource_manager.h"
#include "game/city/city_map.h"
#include "game/screens/a2_main_menu.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

namespace {

DialogFrame g_dialog;
ExitFigures g_figures;

}  // namespace

void A10_Open() {
    g_dialog.Begin(Screen::kExit, "10", "win_medium", "a10_win", "windows_shadow");
    g_figures.Build(g_dialog.frame);
    g_dialog.MakeMenu("a10_exit");
    // The buttons are looked up in the dialog's menu, so MakeMenu has to come first.
    const ButtonPtr yes = GetMenuButton(g_dialog.menu, "a10_yes");
    const ButtonPtr no = GetMenuButton(g_dialog.menu, "a10_no");
    BindClick(yes, A10_OnYes);
    BindClick(no, A10_OnNo);
    BindCover(yes, A10_OnEnterYes, A10_OnLeaveYes);
    BindCover(no, A10_OnEnterNo, A10_OnLeaveNo);
    g_dialog.Show("win_cloud_app_norm", "win_normal_app");
    CityMap.DisableInteraction();
    MainMenuCovered = true;
}

void A10_Input() { g_dialog.Input(A10_CloseAnimation); }

void A10_CloseAnimation() {
    g_dialog.CloseAnimation("win_cloud_dis_norm", "windows_shadow_disappear_normal", "win_normal_dis");
}

void A10_Update() {
    // Until the frame reports that it is done, nothing is restored; then the flag and the city
    // interaction changed by A10_Open are put back.
    if (!g_dialog.Update()) return;
    MainMenuCovered = false;
    A2_Show();
    CityMap.EnableInteraction();
    ScreenOff(Screen::kExit);
}

void A10_Render() { g_dialog.Render(); }

void A10_ReleaseResources() { tern_engine::UnloadResourceGroup("10"); }

void A10_OnYes(tern_engine::Gui::Button*) { StartTransition(Transition::kQuit); }
void A10_OnNo(tern_engine::Gui::Button*) { A10_CloseAnimation(); }
void A10_OnEnterYes(tern_engine::Gui::Element*) { g_figures.ShowOnly(1); }
void A10_OnEnterNo(tern_engine::Gui::Element*) { g_figures.ShowOnly(2); }
void A10_OnLeaveYes(tern_engine::Gui::Element*) { g_figures.ShowOnly(0); }
void A10_OnLeaveNo(tern_engine::Gui::Element*) { g_figures.ShowOnly(0); }

const DialogFrame& A10Dialog() { return g_dialog; }
const ExitFigures& A10Figures() { return g_figures; }

}  // namespace game
