// Screen 44: the game help. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A44_Input();
void A44_Update();
void A44_Render();

}  // namespace game
