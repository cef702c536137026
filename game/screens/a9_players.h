// Screen 9: the players window. For now it opens over the main menu and
// closes again in its first update, giving the menu back.
#pragma once

namespace game {

// `mode`: the main menu passes 0.
void A9_Open(int mode);
// Set while a dialog over the players window has the input.
extern bool PlayersDialogOpen;
// For now the window shows no slots: rewriting them and colouring the add
// button do nothing.
void A9_RefreshSlots();
void A9_UpdateAddButton();
void A9_Close();
void A9_Input();
void A9_Update();
void A9_Render();

}  // namespace game
