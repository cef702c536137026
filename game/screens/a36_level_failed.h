// Screen 36: the level failed window. For now it only switches its screen
// off, letting the level go on, and answers the per-frame calls.
#pragma once

namespace game {

void A36_Close();
void A36_Input();
void A36_Update();
void A36_Render();

}  // namespace game
