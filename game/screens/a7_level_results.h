// Screen 7: the level results window. For now it only switches its screen off and answers
// the per-frame calls.
#pragma once

namespace game {

void A7_Close();
void A7_Input();
void A7_Update();
void A7_Render();

}  // namespace game
