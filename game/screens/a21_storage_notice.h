// Screen::kStorageNotice: the notice about the player's saved games: a save that
// failed and why, a player list made again from the players' files,
// progress read from its backup or set back to its start. It opens over
// whatever screen is up once a notice waits and no transition or start-up
// screen is in the way, takes the input alone until OK or Escape, and the
// next waiting notice follows once it has gone. Its words are the data's
// (texts.a21_storage_notice), by cause.
#pragma once

#include <string>

#include "game/profiles/storage_notices.h"
#include "game/screens/dialog_frame.h"

namespace game {

// Opens the window for the next waiting notice when one waits and the
// window may come up now; once a frame.
void A21_OpenWhenDue();
void A21_Input();
void A21_Update();
void A21_Render();
void A21_CloseAnimation();
void A21_OnOk(tern_engine::Gui::Button*);

// The words of a notice, also for the system's message box at exit.
std::string StorageNoticeTitle(StorageNotice notice);
std::string StorageNoticeText(StorageNotice notice);

// For tests: the module's state.
const DialogFrame& A21Dialog();
StorageNotice A21Notice();

}  // namespace game
