// Screen::kPlayers: the players window over the main menu. It lists the six
// player slots; picking a slot makes it the active one at once. From here the
// new-player prompt, the name window (rename) and the delete question open. Ok
// loads the picked player, cancel the player of the opening; when the window
// has closed on another named player, the whole game switches to that player
// (Transition::kChangePlayer).
#pragma once

#include "engine/tern_node.h"

namespace tern_engine {
namespace Gui {
class Button;
}
}  // namespace tern_engine

namespace game {

// `mode`: the main menu passes 0. Nothing happens without an active slot.
void A9_Open(int mode);
// Set while a dialog over the players window has the input.
extern bool PlayersDialogOpen;
// Slot texts from the player list and the light on the picked slot; true.
bool A9_RefreshSlots();
// The add button takes clicks, and wears the map's play colour, only while
// a slot is free.
void A9_UpdateAddButton();
void A9_OnConfirm(tern_engine::Gui::Button* = nullptr);
void A9_OnCancel(tern_engine::Gui::Button* = nullptr);
void A9_OnAdd(tern_engine::Gui::Button* = nullptr);
void A9_OnRename(tern_engine::Gui::Button* = nullptr);
void A9_OnDelete(tern_engine::Gui::Button* = nullptr);
void A9_OnSlot(int index);
void A9_CloseAnimation();
// Takes the window down at once (also the new-player transition's way).
void A9_Close();
void A9_Input();
void A9_Update();
void A9_Render();

// For tests.
bool A9AddActive();
bool A9Appearing();
bool A9Closing();
tern_engine::NodePtr A9Light();
tern_engine::NodePtr A9Button(const char* name);

}  // namespace game
