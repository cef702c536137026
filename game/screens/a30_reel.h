// Screen 30: the scripted map action lists. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A30_Input();
void A30_Update();
void A30_Render();

}  // namespace game
