// Screen 8: the context tip window. For now it only answers whether it is
// open and the per-frame calls.
#pragma once

namespace game {

bool A8_IsOpen();
void A8_Input();
void A8_Update();
void A8_Render();

}  // namespace game
