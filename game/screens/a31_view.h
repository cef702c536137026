// Screen::kView: the scenery view. It slides the buttons of the main menu or
// the map away so the player sees the city alone. Opened by a view button,
// a small Back panel slides in and stays while the view lasts (the way
// back is always in sight); opened by idle time, it has no panel and the
// first mouse movement ends it. A click anywhere on the panel, its back
// button or Escape makes the panel vanish, then the screen below returns.
#pragma once

namespace game {

// Set while the hidden credits or the olive scene is open over the view:
// the view then takes no input.
extern bool ViewCovered;

// `target`: 0 back to the main menu, 1 to the map; `close_on_move`: the
// first mouse movement ends it.
void A31_Open(int target, int close_on_move);
void A31_Close();
void A31_Input();
void A31_Update();
void A31_Render();
void A31_ShowPanel();
void A31_Vanish();

// For tests: whether the panel is shown (sliding in or resting).
bool A31PanelShown();
bool A31Vanishing();

}  // namespace game
