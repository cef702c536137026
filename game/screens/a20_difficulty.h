// Screen::kDifficulty: the choice between timed and relaxed play that a new
// player answers after naming themselves. It has no Escape and no cancel; when
// it has disappeared, a reel waiting for it goes on.
#pragma once

#include "game/screens/dialog_frame.h"

namespace game {

void A20_Open();
void A20_Input();
void A20_Update();
void A20_Render();
void A20_CloseAnimation();
void A20_ReleaseResources();

void A20_OnTimed(tern_engine::Gui::Button*);
void A20_OnRelax(tern_engine::Gui::Button*);

// For tests.
const DialogFrame& A20Dialog();

}  // namespace game
