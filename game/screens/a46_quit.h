// Screen::kQuit: a quit window whose Escape ends the program. Nothing opens it
// and nothing fills its nodes; its handlers stand ready and do nothing
// while the window is empty.
#pragma once

namespace game {

void A46_Input();
void A46_Update();
void A46_Render();

}  // namespace game
