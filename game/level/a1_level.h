// The level screen. It has no nodes of its own: it starts the level and
// then hands input, update and render to the background, the in-level
// interface and the board ("med" levels: to the hidden-object game).
//
// The level and interface folders are one floor, above the backgrounds:
// the board, the level's flow and screen, and the in-level interface with
// the tips queue, which call each other. They use the backgrounds, the
// shell and the profiles; the windows, the city and the hidden-object game
// above them they reach through slots (tip_queue.h, results_window_link.h,
// city_link.h, hidden_object_link.h) and screens opened by name.
#pragma once

#include "game/interface/tip_queue.h"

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
extern const Tip kLevelTips[kLevelTipCount];

}  // namespace game
