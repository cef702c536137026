// Screen 20: the timed or relaxed choice. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A20_Input();
void A20_Update();
void A20_Render();

}  // namespace game
