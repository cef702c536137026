// Screen::kCredits: the credits, a scroll opened over the options window. It
// unrolls in two stages and runs its lines one after another, each moved
// and faded by an effect of its own started `a12_credits.string_pause`
// seconds after the one before; when every line has finished, they all
// start again, until the ok button or Escape rolls the scroll up.
#pragma once

#include "engine/tern_fx.h"

namespace game {

// The most lines the scroll holds; further entries are left out.
const int kCreditsLines = 100;

void A12_Open();
void A12_Input();
void A12_Update();
void A12_Render();
void A12_CloseAnimation();
// (Re)starts every line's effect with its delay.
void A12_StartStrings();

// For tests.
int A12LineCount();
bool A12LineRunning(int i);
const tern_engine::FX& A12LineFx(int i);
bool A12Opening();

}  // namespace game
