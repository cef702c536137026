/*
 * Lets the player put the interface and board away to look at the background, then brings them
 * back. Load builds the panel in its hidden place; a click on the button while the level is quiet
 * runs OpenView, which hides panels and board and stops the clock. From then on Input only waits
 * for a closing key, and CloseView undoes those steps.
 */
#include "game/interface/view_panel.h"

#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/level_interface.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"

namespace game {

using namespace tern_engine;

ViewPanelModule ViewPanel;

bool ViewPanelModule::Load() {
    loaded = true;
    // One global object serves every level, so a view left open at the end of the last one is
    // reset here; otherwise Input would wait for a closing key and not reach the button.
    open = board_hidden = false;
    NodeFactory& factory = NodeFactory::Instance();
    main = factory.CreateNode("g_int_view_main");
    back = factory.CreateNode("g_int_view_back");
    view_button = CreateButton("g_view");
    // Without its descriptor the view cannot be opened (the factory logs it).
    if (view_button) view_button->SetOnClick([this](Gui::Button* b) { OpenView(b); });
    main->AddChild(back, false);
    if (view_button) main->AddChild(view_button, false);
    close_keys_left = KeySet();
    close_keys_left.Add(1);
    close_keys_right = KeySet();
    close_keys_right.Add(2);
    Lua::StackValue gi = GameScript.GetGlobal("g_interface");
    Lua::ReadVector(pos_show, gi["view_pos_show"]);
    Lua::ReadVector(pos_hide, gi["view_pos_hide"]);
    // Parked at the hidden end, where the slide of Show begins.
    main->SetPosition(pos_hide.x, pos_hide.y, true);
    return true;
}

void ViewPanelModule::OpenView(Gui::Button*) {
    open = board_hidden = true;
    LevelInterface.HidePanels();
    Board.PlayHideAnimation();
    // Time spent looking at the background does not run on the level's clock.
    TimerPanel.StopClock();
    LevelInterface.hints.HideAll();
    PlaySound("g_view_hide", -1000);
    TellEvent(Event::kLevelView, {"open"});
}

void ViewPanelModule::CloseView() {
    LevelInterface.ShowPanels();
    Board.PlayShowAnimation();
    open = board_hidden = false;
    // Also before the first chain: the player has looked long enough.
    TimerPanel.StartClock();
    PlaySound("g_view_show", -1000);
    TellEvent(Event::kLevelView, {"closed"});
}

void ViewPanelModule::Input() {
    if (open) {
        // The frame that closes the view returns right after, so the same release cannot reach the
        // button and open it again.
        if (KeyEscape.WasReleased() || close_keys_left.WasReleased() || close_keys_right.WasReleased()) CloseView();
        return;
    }
    // Nothing may still move on the interface, and the level is not decided.
    if (view_button && LevelInterface.IsQuiet() && !LevelInterface.won && !LevelInterface.lost) {
        view_button->HandleMouse();
    }
}

void ViewPanelModule::Render() {
    if (loaded && main) UpdateAndRenderNode(main);
}

void ViewPanelModule::Show() { SlideNode(main, "g_int_view_show", pos_hide, pos_show); }
void ViewPanelModule::Hide() { SlideNode(main, "g_int_view_hide", pos_show, pos_hide); }

}  // namespace game
