// Screen::kDeletePlayer: the question, over the players window, whether the
// selected player is to be deleted. Yes takes the slot out of the player list
// at once (later players move up; their progress files stay where they are).
#pragma once

#include "game/screens/dialog_frame.h"

namespace game {

void A17_Open();
void A17_Input();
void A17_Update();
void A17_Render();
void A17_CloseAnimation();

void A17_OnYes(tern_engine::Gui::Button*);
void A17_OnNo(tern_engine::Gui::Button*);

// For tests.
const DialogFrame& A17Dialog();

}  // namespace game
