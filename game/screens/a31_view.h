// Screen 31: the scenery view. For now opening it does nothing.
#pragma once

namespace game {

// `target`: 0 back to the main menu, 1 to the map; `close_on_move`: the
// first mouse movement ends it.
void A31_Open(int target, int close_on_move);
void A31_Close();
void A31_Input();
void A31_Update();
void A31_Render();

}  // namespace game
