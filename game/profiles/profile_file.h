// The active player's progress file profile_<n>.lua: Lua source, one
// assignment per line, holding the record, the player's copy of the options
// and the queue of trophies waiting to be awarded.
#pragma once

#include <string>

#include "game/profiles/game_options.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_book.h"

namespace game {

// "profile_<n>.lua" for a slot number.
std::string ProfileFileName(int slot_number);

// The file's text, line by line in the file's fixed order.
std::string FormatProfileFile(const PlayerProfile& profile, const GameOptionsRecord& options,
                              const TrophyBookModule& trophies);

// Writes CurrentProfile to the active slot's file; nothing when no slot is
// active. False, with the failure noted for the player, when it was not
// written.
bool SaveProfile();

// Reads the active slot's file into CurrentProfile, the options and the
// trophy queue; true when no slot is active. A value of the wrong type
// takes its backup's value, or a new player's, and every other value is
// kept. When neither the file nor its backup can be read at all, the
// player gets the start values of a new player rather than keeping
// someone else's progress, and the result is false. What the player must
// know of this is noted for them (storage_notices.h).
bool LoadProfile();

}  // namespace game
