// Screen 12: the credits. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A12_Input();
void A12_Update();
void A12_Render();

}  // namespace game
