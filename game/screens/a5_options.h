// Screen 5: the options window. For now its closing animation switches the
// screen off at once.
#pragma once

namespace game {

void A5_CloseAnimation();
void A5_Input();
void A5_Update();
void A5_Render();

}  // namespace game
