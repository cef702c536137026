/*
 * Asks whether to leave during a level, with a set of figures that follows the mouse. Escape and
 * no both lead to the closing animation, and the update switches the screen off when that is over.
 * Yes does not close the dialog: it requests the program's exit, fades the music and settles the
 * level's totals on the spot.
 */
#include "game/screens/a22_exit_in_level.h"

#include "engine/tern_core.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/interface/level_interface.h"
#include "game/level/level_flow.h"
#include "game/shell/screen_table.h"

namespace game {

namespace {

DialogFrame g_dialog;
ExitFigures g_figures;

}  // namespace

void A22_Open() {
    // Over the start-up screen, the comics or the other exit question the
    // program ends without asking.
    if (IsScreenActive(Screen::kIntro) || IsScreenActive(Screen::kComics) || IsScreenActive(Screen::kExit)) {
        tern_engine::RequestExit();
        tern_engine::StopMusic(-1000);
        return;
    }
    // A22_ReleaseResources unloads this same group "10", so the two names have to change together.
    g_dialog.Begin(Screen::kExitInLevel, "10", "win_medium", "a22_win", "windows_shadow");
    g_figures.Build(g_dialog.frame);
    g_dialog.MakeMenu("a10_exit");
    const ButtonPtr yes = GetMenuButton(g_dialog.menu, "a10_yes");
    const ButtonPtr no = GetMenuButton(g_dialog.menu, "a10_no");
    BindClick(yes, A22_OnYes);
    BindClick(no, A22_OnNo);
    // Covering yes selects figure 1 and covering no figure 2; leaving either button goes back to
    // 0.
    BindCover(yes, A22_OnEnterYes, A22_OnLeaveYes);
    BindCover(no, A22_OnEnterNo, A22_OnLeaveNo);
    g_dialog.Show("win_cloud_app_norm", "win_normal_app");
}

void A22_Input() { g_dialog.Input(A22_CloseAnimation); }

void A22_CloseAnimation() {
    g_dialog.CloseAnimation("win_cloud_dis_norm", "windows_shadow_disappear_normal", "win_normal_dis");
}

void A22_Update() {
    if (g_dialog.Update()) ScreenOff(Screen::kExitInLevel);
}

void A22_Render() { g_dialog.Render(); }

void A22_ReleaseResources() { tern_engine::UnloadResourceGroup("10"); }

void A22_OnYes(tern_engine::Gui::Button*) {
    tern_engine::RequestExit();
    tern_engine::StopMusic(-1000);
    // Won while the question was up: the win counts.
    KeepWonLevel();
    // Has to follow KeepWonLevel: the other way round, the start totals would be back before a win
    // was recorded.
    RestoreLevelStartTotals();
}

void A22_OnNo(tern_engine::Gui::Button*) { A22_CloseAnimation(); }
void A22_OnEnterYes(tern_engine::Gui::Element*) { g_figures.ShowOnly(1); }
void A22_OnEnterNo(tern_engine::Gui::Element*) { g_figures.ShowOnly(2); }
void A22_OnLeaveYes(tern_engine::Gui::Element*) { g_figures.ShowOnly(0); }
void A22_OnLeaveNo(tern_engine::Gui::Element*) { g_figures.ShowOnly(0); }

const DialogFrame& A22Dialog() { return g_dialog; }
const ExitFigures& A22Figures() { return g_figures; }

}  // namespace game
