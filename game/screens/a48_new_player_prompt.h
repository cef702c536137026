// Screen::kNewPlayerPrompt: the question, over the players window, whether a
// new player is to begin. Yes makes the new player in a free slot (the
// temporary name until the player types one), gives it the default options and
// the city's start, and starts the new-player transition; no and Escape change
// nothing.
#pragma once

#include "game/screens/dialog_frame.h"

namespace game {

void A48_Open();
void A48_Input();
void A48_Update();
void A48_Render();
void A48_CloseAnimation();
// Down at once, without animation (the new-player transition's way).
void A48_Close();

void A48_OnYes(tern_engine::Gui::Button*);
void A48_OnNo(tern_engine::Gui::Button*);
// The new player in the first free slot under the lowest file number no
// live player uses; false, changing nothing, when either is missing.
bool A48_CreateProfile();

// For tests.
const DialogFrame& A48Dialog();

}  // namespace game
