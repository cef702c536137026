// Screen 12: the credits. For now they are not shown: opening them leaves
// the window that asked for them as it was.
#pragma once

namespace game {

void A12_Open();
void A12_Input();
void A12_Update();
void A12_Render();

}  // namespace game
