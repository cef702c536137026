// Screen 48: the new-player prompt. For now it only switches its screen off and answers
// the per-frame calls.
#pragma once

namespace game {

void A48_Close();
void A48_Input();
void A48_Update();
void A48_Render();

}  // namespace game
