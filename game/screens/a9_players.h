// Screen 9: the players window. For now it only switches its screen off and answers
// the per-frame calls.
#pragma once

namespace game {

void A9_Close();
void A9_Input();
void A9_Update();
void A9_Render();

}  // namespace game
