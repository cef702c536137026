// Screen 19: the heroes gallery. For now it switches its screen on and off
// and leaves for the main menu at once.
#pragma once

namespace game {

void A19_Open();
void A19_Close();
void A19_Input();
void A19_Update();
void A19_Render();

}  // namespace game
