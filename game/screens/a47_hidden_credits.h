// Screen 47: the hidden credits. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A47_Input();
void A47_Update();
void A47_Render();

}  // namespace game
