// Screen 35: the level start window. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A35_Input();
void A35_Update();
void A35_Render();

}  // namespace game
