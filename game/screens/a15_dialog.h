// Screen 15: the multi-purpose dialog. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A15_Input();
void A15_Update();
void A15_Render();

}  // namespace game
