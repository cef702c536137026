// Screen 22: the exit question during a level. While open it takes the input
// alone. For now it only switches its screen on and answers the per-frame
// calls.
#pragma once

namespace game {

void A22_Open();
void A22_Input();
void A22_Update();
void A22_Render();

}  // namespace game
