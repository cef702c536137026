// The side panels around the board: the menu panel (the in-game menu and
// help buttons; Escape opens the menu), the view window (one button hides
// the interface and the board so the player can look at the background;
// the next click or Escape brings them back) and the upper panel with the
// chapter, the level and the mode's title. Each is built at every level
// start from named descriptors, slides in and out with named FX and draws
// its own tree. The menu panel is in menu_panel.cpp, the upper panel in
// up_panel.cpp.
#pragma once

#include <memory>

#include "engine/tern_gui_button.h"
#include "engine/tern_input.h"
#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "engine/tern_text_node.h"

namespace game {

class MenuPanelModule {
public:
    bool Load();
    // Escape released while the view is closed opens the in-game menu;
    // then the two buttons.
    void Input();
    void Render();
    void Show();
    void Hide();
    static void OnMenu(tern_engine::Gui::Button*);
    static void OnHelp(tern_engine::Gui::Button*);

    bool loaded = false;
    std::shared_ptr<tern_engine::Gui::Button> menu_button, help_button;
    tern_engine::NodePtr main, back, olives;
    tern_engine::hgeVector pos_show, pos_hide;
};

class ViewPanelModule {
public:
    bool Load();
    // Closes an open view, or handles the button while the level is quiet.
    void Input();
    void OpenView(tern_engine::Gui::Button*);
    void Render();
    void Show();
    void Hide();

    // The view window is open: the interface is hidden and the board shows.
    bool open = false;
    bool loaded = false;
    // Follows `open`: the board takes no input and its flashes pause.
    bool board_hidden = false;
    tern_engine::KeySet close_keys_left, close_keys_right;
    std::shared_ptr<tern_engine::Gui::Button> view_button;
    tern_engine::NodePtr back, main;
    tern_engine::hgeVector pos_show, pos_hide;

private:
    void CloseView();
};

class UpPanelModule {
public:
    bool Load();
    void Render();
    void Show();
    void Hide();

    bool loaded = false;
    tern_engine::NodePtr back, main;
    std::shared_ptr<tern_engine::TextNode> text;
};

extern MenuPanelModule MenuPanel;
extern ViewPanelModule ViewPanel;
extern UpPanelModule UpPanel;

// Starts `fx` on `node` and runs it from `from` to `to`.
void SlideNode(const tern_engine::NodePtr& node, const char* fx, const tern_engine::hgeVector& from,
               const tern_engine::hgeVector& to);

}  // namespace game
