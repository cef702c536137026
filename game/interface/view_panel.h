// The side panels around the board: the in-game menu panel, the view
// window (the player hides the interface to look at the board) and the
// upper panel with the mode title. For now they have no nodes: the view
// never opens and their show and hide do nothing.
#pragma once

namespace game {

class MenuPanelModule {
public:
    void Load() {}
    // Escape released while the view is closed opens the in-game menu
    // (menu_panel_input.cpp).
    void Input();
    void Render() {}
    void Show() {}
    void Hide() {}
};

class ViewPanelModule {
public:
    void Load() { open = false; }
    void Input() {}
    void Render() {}
    void Show() {}
    void Hide() {}

    // The view window is open: the interface is hidden and the board shows.
    bool open = false;
    // Set while the board is hidden: the board takes no input and its
    // flashes pause.
    bool board_hidden = false;
};

class UpPanelModule {
public:
    void Load() {}
    void Render() {}
    void Show() {}
    void Hide() {}
};

extern MenuPanelModule MenuPanel;
extern ViewPanelModule ViewPanel;
extern UpPanelModule UpPanel;

}  // namespace game
