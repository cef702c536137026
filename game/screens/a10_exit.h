// Screen::kExit: the exit question over the main menu. Yes fades the screen
// and ends the program (Transition::kQuit); no or Escape closes it and slides
// the menu back in. The figure beside the question follows the pointer.
#pragma once

#include "game/screens/dialog_frame.h"
#include "game/screens/exit_figures.h"

namespace game {

void A10_Open();
void A10_Input();
void A10_Update();
void A10_Render();
void A10_CloseAnimation();
void A10_ReleaseResources();

void A10_OnYes(tern_engine::Gui::Button*);
void A10_OnNo(tern_engine::Gui::Button*);
void A10_OnEnterYes(tern_engine::Gui::Element*);
void A10_OnEnterNo(tern_engine::Gui::Element*);
void A10_OnLeaveYes(tern_engine::Gui::Element*);
void A10_OnLeaveNo(tern_engine::Gui::Element*);

// For tests: the module's state.
const DialogFrame& A10Dialog();
const ExitFigures& A10Figures();

}  // namespace game
