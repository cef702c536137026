// The six player slots: who plays, under which file number, and which slot
// is active. Kept in profile_list.lua.
#pragma once

#include <array>
#include <string>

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

void LoadProfileList();
void SaveProfileList();
// The text of profile_list.lua; its last line has no newline.
std::string FormatProfileListFile(const ProfileListRecord& list);

// Removes the slot at index 0..5: later slots move down, the active index
// follows its player. Nothing is saved and no file is deleted.
void DeleteProfileSlot(int index);

// The start-up load of the player list and the active player: the list
// from its file, the start values of a new player, then the active
// player's progress file over them. Returns what LoadProfile returns.
bool LoadProfiles();

}  // namespace game
