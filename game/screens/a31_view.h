// Screen 31: the scenery view. For now it only switches its screen off and answers
// the per-frame calls.
#pragma once

namespace game {

void A31_Close();
void A31_Input();
void A31_Update();
void A31_Render();

}  // namespace game
