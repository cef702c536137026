// Screen 16: the new or rename player dialog. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A16_Input();
void A16_Update();
void A16_Render();

}  // namespace game
