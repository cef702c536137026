// Screen 18: hero mode. For now it switches its screen on and off and leaves
// for the main menu at once.
#pragma once

namespace game {

// Set while a window over hero mode (the castle view, a question, the
// upgrade choice) has the input.
extern bool HeroModeCovered;

// `origin`: where it was opened from, 0 to 3.
void A18_Open(int origin);
void A18_Close();
void A18_Input();
void A18_Update();
void A18_Render();
// Plays the level of the slot last clicked (transition 41).
void A18_StartLevel();

}  // namespace game
