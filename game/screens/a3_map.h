// Screen 3: the map screen, the interface over the city scene. For now it
// switches its screen on and off, plays the map music and answers the debug
// chords that skip a level or a chapter.
#pragma once

namespace game {

void A3_Open();
// Also forgets the scene registry's nodes, except on the way back to the
// main menu (transition 14), whose animation still shows the map.
void A3_Close();
void A3_ShowButtons();
// `immediate`: start the mini-game without the countdown.
void A3_StartMiniGameCountdown(bool immediate);
void A3_Input();
void A3_Update();
void A3_Render();

}  // namespace game
