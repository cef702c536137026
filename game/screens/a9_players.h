// Screen 9: the players window. For now it opens over the main menu and
// closes again in its first update, giving the menu back.
#pragma once

namespace game {

// `mode`: the main menu passes 0.
void A9_Open(int mode);
void A9_Close();
void A9_Input();
void A9_Update();
void A9_Render();

}  // namespace game
