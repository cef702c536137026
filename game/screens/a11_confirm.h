// Screen 11: the confirmation dialog. For now asking does nothing: no
// window opens and nothing is confirmed.
#pragma once

namespace game {

void A11_Open(int mode, int argument);
void A11_Input();
void A11_Update();
void A11_Render();

}  // namespace game
