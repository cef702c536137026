/*
 * Builds the in-level menu strip with its menu and help buttons and slides it in and out of view.
 * Load comes first: it hangs the buttons under one main node, so they move with it, and reads the
 * two positions that Show and Hide slide between. Input opens a screen on Escape or on a button
 * click.
 */
#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/interface/view_panel.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

MenuPanelModule MenuPanel;

// Starts the named effect, then restarts it with the end points, because StartFX takes only a
// name. A null node, or one left without an effect, is skipped.
void SlideNode(const NodePtr& node, const char* fx, const hgeVector& from, const hgeVector& to) {
    if (!node) return;
    node->StartFX(fx);
    if (node->GetFX()) node->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

bool MenuPanelModule::Load() {
    loaded = true;
    // A button without its descriptor is left out (the factory logs it).
    menu_button = CreateButton("g_menu");
    if (menu_button) menu_button->SetOnClick(&MenuPanelModule::OnMenu);
    help_button = CreateButton("g_help");
    if (help_button) help_button->SetOnClick(&MenuPanelModule::OnHelp);
    NodeFactory& factory = NodeFactory::Instance();
    main = factory.CreateNode("g_int_menu_main");
    back = factory.CreateNode("g_int_menu_back");
    olives = factory.CreateNode("g_int_menu_olives");
    main->AddChild(back, false);
    main->AddChild(olives, false);
    if (help_button) main->AddChild(help_button, false);
    if (menu_button) main->AddChild(menu_button, false);
    Lua::StackValue gi = GameScript.GetGlobal("g_interface");
    Lua::ReadVector(pos_show, gi["menu_pos_show"]);
    Lua::ReadVector(pos_hide, gi["menu_pos_hide"]);
    // The strip starts at the hidden point, which is also where Show begins its slide.
    main->SetPosition(pos_hide.x, pos_hide.y, true);
    return true;
}

void MenuPanelModule::Input() {
    // While the view panel is open, neither Escape nor the buttons react here.
    if (ViewPanel.open) return;
    if (KeyEscape.WasReleased()) OpenScreen(Screen::kInGameMenu);
    if (menu_button) menu_button->HandleMouse();
    if (help_button) help_button->HandleMouse();
}

void MenuPanelModule::OnMenu(Gui::Button*) { OpenScreen(Screen::kInGameMenu); }
void MenuPanelModule::OnHelp(Gui::Button*) { OpenScreen(Screen::kGameHelp); }

void MenuPanelModule::Render() {
    if (loaded && main) UpdateAndRenderNode(main);
}

void MenuPanelModule::Show() { SlideNode(main, "g_int_menu_show", pos_hide, pos_show); }
void MenuPanelModule::Hide() { SlideNode(main, "g_int_menu_hide", pos_show, pos_hide); }

}  // namespace game
