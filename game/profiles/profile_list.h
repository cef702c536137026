// The six player slots: who plays, under which file number, and which slot
// is active. Kept in profile_list.lua.
#pragma once

#include <array>
#include <string>

#include "engine/tern_storage_file.h"

namespace game {

const int kPlayerSlots = 6;
const int kUinLimit = 10000;  // unique numbers run 0..9999 and then start again

struct ProfileListRecord {
    ProfileListRecord();

    int next_uin = 1;
    int active_num = -1;  // index of the active slot; -1 when none
    std::array<bool, kPlayerSlots> is_live{};
    std::array<std::string, kPlayerSlots> name;
    std::array<int, kPlayerSlots> slot{};  // the number in the player's file name profile_<n>.lua
};

extern ProfileListRecord ProfileList;

// The active slot's index, or -1 when there is none.
int ActiveSlotIndex();
// The lowest live slot index, or -1.
int FirstLiveSlot();

// Reads profile_list.lua (or its backup) over ProfileList; false, leaving
// the list as it was, when neither can be read. `report` says what was
// set aside.
bool LoadProfileList(tern_engine::StorageReadReport* report = nullptr);
// False, with the failure noted for the player, when it was not written.
bool SaveProfileList();
// The text of profile_list.lua; its last line has no newline.
std::string FormatProfileListFile(const ProfileListRecord& list);

// Removes the slot at index 0..5: later slots move down, the active index
// follows its player. Nothing is saved and no file is deleted.
void DeleteProfileSlot(int index);

// The start-up load of the player list and the active player: the list
// from its file, the start values of a new player, then the active
// player's progress file over them. Returns what LoadProfile returns.
// A list that cannot be read, or that names no live player, is made again
// from the progress files on disk: no player's file is left to be taken
// by a new player.
bool LoadProfiles();

}  // namespace game
