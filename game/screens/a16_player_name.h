// Screen::kPlayerName: the window in which a player types a name. Mode 0 names
// the temporary player who has just started (the tutorial reel's "new_player"
// action opens it through A16_Open(0)); it closes only on an accepted name and
// then asks for the play style. Mode 1 renames the active player from the
// players window; Escape or cancel keeps the old name.
//
// Names are letters, digits and spaces, as long as the field's width lets
// them be; they are kept and compared as UTF-8 bytes, letter case included.
#pragma once

#include <string>

#include "game/screens/dialog_frame.h"

namespace game {

void A16_Open(int mode);
void A16_Input();
void A16_Update();
void A16_Render();
// Checks the typed name and stores it; `cancel` drops it.
void A16_Finish(bool cancel);

void A16_OnOk(tern_engine::Gui::Button*);
void A16_OnCancel(tern_engine::Gui::Button*);
void A16_OnEditEnter(tern_engine::Gui::Edit*, const std::string& text);
bool A16_OnEditChar(tern_engine::Gui::Edit*, const std::string& text, char16_t character);

// Why a typed name is refused in place of `own_slot`: 0 accepted, 1 taken
// by another live slot (or the temporary player's reserved name), 2 empty
// or only spaces.
int A16_CheckName(const std::string& name, int own_slot);

// For tests: the module's state.
const DialogFrame& A16Dialog();
tern_engine::NodePtr A16WrongText();
EditPtr A16NameField();
bool A16Created();

}  // namespace game
