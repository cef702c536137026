// Screen 25: the trophy room. For now it awards the queued trophies at once,
// leaves by the way it came and picks the music to go back to.
#pragma once

namespace game {

// Where the room was opened from, 0 to 4; it chooses the way back.
extern int TrophyRoomOrigin;

void A25_Open();
// Plays the menu music when the room was opened from the main menu (origin
// 0), the map music otherwise.
void A25_Close();
void A25_Input();
void A25_Update();
void A25_Render();

}  // namespace game
