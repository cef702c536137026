// Screen 44: the game help. For now it has no pages: opening it shows
// nothing and leaves the window that asked for it as it was.
#pragma once

namespace game {

void A44_Open();
void A44_Input();
void A44_Update();
void A44_Render();

}  // namespace game
