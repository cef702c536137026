// Screen 1: the level. It has no nodes of its own: it starts the level and
// then hands input, update and render to the background, the in-level
// interface and the board ("med" levels: to the hidden-object game).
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

// The level tips offered to the tip queue every frame, in this order.
const int kLevelTipCount = 59;
extern const int kLevelTips[kLevelTipCount];

}  // namespace game
