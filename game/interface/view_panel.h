// The view window, where the player hides the board to look at the
// background. For now it never opens.
#pragma once

namespace game {

class ViewPanelModule {
public:
    // Set while the board is hidden: the board takes no input and its
    // flashes pause.
    bool board_hidden = false;
};

extern ViewPanelModule ViewPanel;

}  // namespace game
