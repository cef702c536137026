// Screen 43: the map help. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A43_Input();
void A43_Update();
void A43_Render();

}  // namespace game
