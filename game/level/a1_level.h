// Screen 1: the level. For now it only switches its screen on and off and
// answers the per-frame calls.
#pragma once

namespace game {

// Without the level's music and interface start (they follow separately).
void A1_Open();
// With the level's music and interface start.
void A1_OpenWithMusic();
void A1_Close();
void A1_Input();
void A1_Update();
void A1_Render();

}  // namespace game
