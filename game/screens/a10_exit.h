// Screen 10: the exit question. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A10_Input();
void A10_Update();
void A10_Render();

}  // namespace game
