// The players' progress files on disk, profile_0.lua .. profile_5.lua and
// their backups, as the player list sees them. A file on disk belongs to a
// player even when the list has lost them (a list that cannot be read, or
// names nobody), so a new player only takes a number whose files are both
// absent, and a list found lost is made again from the files.
#pragma once

#include <string>
#include <vector>

namespace game {

// profile_<number>.lua or its backup is in the storage folder.
bool PlayerFileOnDisk(int number);

// The lowest file number 0..5 that no live slot uses and whose progress
// file and backup are both absent; -1 when there is none.
int FreeFileNumber();

// Deletes a player's progress file and its backup, for a player who leaves
// the list for good (deleted, or a temporary player never named).
void RemovePlayerFiles(int number);

// Gives every progress file on disk that no live slot holds a free slot of
// ProfileList. Names (and the active player and next_uin) come from the
// old lists given (the list files set aside, in order of trust) where they
// can be read, else the plain name "Player <n>". The active slot becomes
// the old lists' one, or the first brought back. Notes the rebuilt list
// for the player when any came back, and returns how many did.
int BringBackLostPlayers(const std::vector<std::string>& old_lists);

// When a slot of the list is free but every free file number is held by a
// file no live slot holds (a player left unnamed by a crash keeps their
// file), those files come back as players, so that the players window shows
// them rather than a new player failing without a word. The active player
// stays the active one. Returns how many came back.
int BringBackPlayersHoldingEveryFreeNumber();

}  // namespace game
