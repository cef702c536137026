// Screen 37: the new-trophy window. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A37_Input();
void A37_Update();
void A37_Render();

}  // namespace game
