// Screen 47: the hidden credits. For now opening them does nothing.
#pragma once

namespace game {

void A47_Open();
void A47_Input();
void A47_Update();
void A47_Render();

}  // namespace game
