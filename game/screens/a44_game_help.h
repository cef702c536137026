// Screen 44: the game help, opened from the level's help button or the
// in-game menu. For now it is one page in a window over the level; while it
// is up the level stands still (no input, no clock), and Escape or a click
// rolls it up and gives the level back.
#pragma once

namespace game {

void A44_Open();
void A44_Input();
void A44_Update();
void A44_Render();
void A44_CloseAnimation();

}  // namespace game
