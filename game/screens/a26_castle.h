// Screen 26: the castle view. For now it only switches its screen off and answers
// the per-frame calls.
#pragma once

namespace game {

void A26_Close();
void A26_Input();
void A26_Update();
void A26_Render();

}  // namespace game
