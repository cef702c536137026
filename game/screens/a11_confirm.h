// Screen::kConfirm: the small yes-or-no question or ok notice that several
// screens ask over themselves. The mode picks the texts, the buttons, the flag
// of the screen it covers and what happens once it has disappeared.
#pragma once

#include "game/screens/dialog_frame.h"

namespace game {

// Opens the window in mode 0, 4 or 7 to 13. Any other mode logs an Error
// and opens nothing. No mode reads `argument`.
void A11_Open(int mode, int argument);
void A11_Input();
void A11_Update();
void A11_Render();
void A11_CloseAnimation();

void A11_OnOk(tern_engine::Gui::Button*);
void A11_OnYes(tern_engine::Gui::Button*);
void A11_OnNo(tern_engine::Gui::Button*);

// For tests: the module's state.
int A11Mode();
bool A11Confirmed();
const DialogFrame& A11Dialog();

}  // namespace game
