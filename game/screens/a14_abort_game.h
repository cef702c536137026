// Screen::kAbortGame: the question whether to leave the level being played,
// asked over the in-game menu. Yes starts the way out (to hero mode from a
// castle level, else to the main menu) and puts the level's start totals back;
// the question stays under the transition until its switch closes it. No or
// Escape closes it and the in-game menu takes input again.
#pragma once

#include "game/screens/dialog_frame.h"

namespace game {

void A14_Open();
// Switches the question off at once, as the transition does.
void A14_Close();
void A14_Input();
void A14_Update();
void A14_Render();
void A14_CloseAnimation();

void A14_OnYes(tern_engine::Gui::Button*);
void A14_OnNo(tern_engine::Gui::Button*);

// For tests.
const DialogFrame& A14Dialog();

}  // namespace game
