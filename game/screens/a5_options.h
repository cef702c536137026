// Screen 5: the options window. For now it opens over the main menu and
// closes again in its first update, giving the menu back.
#pragma once

namespace game {

void A5_Open();
void A5_CloseAnimation();
void A5_Input();
void A5_Update();
void A5_Render();

}  // namespace game
