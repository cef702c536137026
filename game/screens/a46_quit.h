// Screen 46: the quit question. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A46_Input();
void A46_Update();
void A46_Render();

}  // namespace game
