/*
 * Lays an undisturbed look at the city over the main menu or the map and gives that screen back
 * afterwards. A31_Open covers the screen below, hides its buttons and builds the panel off its
 * resting place. A31_Input decides when the view ends and A31_Vanish merely starts the slide out.
 * A31_Update waits for that slide and then calls A31_Close, which restores the screen that
 * g_target names.
 */
#include "game/screens/a31_view.h"

#include <cmath>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_input.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_map.h"
#include "game/profiles/game_scripts.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a3_map.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/node_pool.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

bool ViewCovered = false;

namespace {

NodePtr g_panel;
ButtonPtr g_back;
int g_target = 0;
bool g_close_on_move = false;
// Set until the first slide in, which starts from the hide position by name and not from wherever
// the panel is.
bool g_first_show = false;
bool g_shown = false;
bool g_vanishing = false;
hgeVector g_show_pos, g_hide_pos, g_last_mouse;

// Starts `fx` on the panel and runs it from where the panel is (or from
// `from` when given) to `to`.
void Slide(const std::string& fx, const hgeVector* from, const hgeVector& to) {
    if (!g_panel) return;
    // The start is read before StartWindowFx puts the new effect on the panel. A running effect's
    // position comes first, so a slide turned round halfway goes on from there without a jump.
    const hgeVector start = from ? *from : (g_panel->GetFX() ? g_panel->GetFX()->GetPosition() : g_panel->GetPosition());
    StartWindowFx(g_panel, fx);
    if (g_panel->GetFX()) g_panel->GetFX()->Restart(start.x, start.y, to.x, to.y);
}

bool Moved(const hgeVector& mouse) {
    // The difference is cut to a whole number before the test, so 1.9 pixels count as no movement
    // and 2 on either axis do.
    return static_cast<int>(std::fabs(mouse.x - g_last_mouse.x)) > 1 ||
           static_cast<int>(std::fabs(mouse.y - g_last_mouse.y)) > 1;
}

}  // namespace

bool A31PanelShown() { return g_shown; }
bool A31Vanishing() { return g_vanishing; }

void A31_Open(int target, int close_on_move) {
    ScreenOn(Screen::kView);
    g_close_on_move = close_on_move != 0;
    g_first_show = true;
    g_panel = NodeFactory::Instance().CreateNode("a31_main");
    g_back = CreateButton("a31_back");
    BindClick(g_back, [](Gui::Button*) { A31_Vanish(); });
    if (g_back) g_panel->AddChild(g_back, false);
    g_last_mouse = GetMousePos();
    g_vanishing = false;
    const Lua::StackValue view = GameScript.GetGlobal("a31_view");
    Lua::ReadVector(g_show_pos, view.GetField("panel_show_pos"));
    Lua::ReadVector(g_hide_pos, view.GetField("panel_hide_pos"));
    // A view opened by idle time leaves the panel here, because A31_ShowPanel returns at once for
    // it.
    g_panel->SetPosition(g_hide_pos.x, g_hide_pos.y, false);
    g_shown = false;
    A31_ShowPanel();
    g_target = target;
    ViewCovered = false;
    if (target == 0) {
        MainMenuCovered = true;
        A2_Hide();
    } else {
        MapScreenCovered = true;
        A3_HideButtons();
    }
    CityMap.EnableInteraction();
}

void A31_ShowPanel() {
    // The g_shown test keeps a later call from starting the slide over.
    if (g_close_on_move || g_shown) return;
    g_shown = true;
    Slide("a31_show", g_first_show ? &g_hide_pos : nullptr, g_show_pos);
    g_first_show = false;
}

void A31_Vanish() {
    g_vanishing = true;
    Slide("a31_vanish", nullptr, g_hide_pos);
}

void A31_Input() {
    if (ViewCovered || g_vanishing) return;
    const hgeVector mouse = GetMousePos();
    if (!g_shown && Moved(mouse)) {
        if (g_close_on_move) {
            A31_Vanish();
        } else {
            A31_ShowPanel();
        }
    }
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        A31_Vanish();
        return;
    }
    // The panel is the way back: it stays in while the view lasts, and its
    // word takes the click as well as its arrow.
    if (g_back) g_back->HandleMouse();
    // g_vanishing is tested again because the lines above may have started the slide out in this
    // same frame. The click counts once the panel has come to rest.
    if (!g_vanishing && g_shown && IsNodeFxDone(g_panel) && KeyClick.WasReleased() &&
        IsMouseInShape("a31_view", "main", -10000, -10000)) {
        A31_Vanish();
    }
    g_last_mouse = mouse;
}

void A31_Update() {
    // A missing panel counts as gone, so the view still closes.
    if (g_vanishing && (!g_panel || WindowFxDone(g_panel))) {
        g_vanishing = false;
        A31_Close();
    }
}

void A31_Render() {
    if (g_panel) UpdateAndRenderNode(g_panel);
}

void A31_Close() {
    ScreenOff(Screen::kView);
    g_vanishing = false;
    if (g_target == 0) {
        MainMenuCovered = false;
        A2_Show();
    } else {
        MapScreenCovered = false;
        A3_ShowButtons();
        CityMap.EnableInteraction();
    }
}

}  // namespace game
