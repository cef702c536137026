// Screen 11: the confirmation dialog. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A11_Input();
void A11_Update();
void A11_Render();

}  // namespace game
