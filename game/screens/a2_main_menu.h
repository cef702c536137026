// Screen 2: the main menu. For now it only switches its screen on and off,
// plays the menu music and answers the per-frame calls.
#pragma once

namespace game {

// `from`: 13 when opened from the start-up screen, -1 otherwise.
void A2_Open(int from);
void A2_Close();
void A2_Input();
void A2_Update();
void A2_Render();

}  // namespace game
