// Screen 49: the olive-tree scene. Until the scene itself is drawn, this
// least form grows the tree when asked (through CityOlive.Upgrade, the
// scene's entry into the city) and goes back to where it was opened from.
#pragma once

namespace game {

// 0 map, 1 main menu: leaving the scene returns there.
extern int OliveSceneOrigin;

// `upgrade`: the tree grows a stage while the scene is shown.
void A49_Open(bool upgrade);
void A49_Close();
void A49_Input();
void A49_Update();
void A49_Render();

}  // namespace game
