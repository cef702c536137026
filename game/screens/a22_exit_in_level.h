// Screen::kExitInLevel: the exit question asked when the window is closed
// during a level. While open it takes the input alone; the level goes on being
// drawn and updated below it. Yes ends the program with the level's start
// totals put back, unless the level was won meanwhile (the win is then
// recorded); no or Escape closes it.
#pragma once

#include "game/screens/dialog_frame.h"
#include "game/screens/exit_figures.h"

namespace game {

void A22_Open();
void A22_Input();
void A22_Update();
void A22_Render();
void A22_CloseAnimation();
void A22_ReleaseResources();

void A22_OnYes(tern_engine::Gui::Button*);
void A22_OnNo(tern_engine::Gui::Button*);
void A22_OnEnterYes(tern_engine::Gui::Element*);
void A22_OnEnterNo(tern_engine::Gui::Element*);
void A22_OnLeaveYes(tern_engine::Gui::Element*);
void A22_OnLeaveNo(tern_engine::Gui::Element*);

const DialogFrame& A22Dialog();
const ExitFigures& A22Figures();

}  // namespace game
