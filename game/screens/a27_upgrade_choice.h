// Screen 27: the castle upgrade choice. For now it only switches its screen on and
// off and answers the per-frame calls.
#pragma once

namespace game {

void A27_Input();
void A27_Update();
void A27_Render();

}  // namespace game
