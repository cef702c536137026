// Screen 4: the in-game menu over a level. For now it only switches its screen off and answers
// the per-frame calls.
#pragma once

namespace game {

void A4_Close();
void A4_Input();
void A4_Update();
void A4_Render();

}  // namespace game
