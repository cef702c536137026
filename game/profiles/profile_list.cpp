/*
 * Keeps the six player slots in the global ProfileList and turns them into Lua source and back. At
 * start-up LoadProfiles puts the list back to its defaults, reads the list file, rebuilds the list
 * when that gives no live player, and only then loads the active player's progress. Changes such
 * as DeleteProfileSlot touch memory alone, so a caller that wants them kept calls SaveProfileList
 * afterwards.
 */
#include "game/profiles/profile_list.h"

#include <vector>

#include "engine/tern_lua.h"
#include "engine/tern_lua_writers.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_files.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/storage_file.h"
#include "game/profiles/storage_notices.h"

namespace game {

using namespace tern_engine;

ProfileListRecord ProfileList;

namespace {

const char kListFile[] = "profile_list.lua";

// Builds one table line from a formatter called with indexes 0..5, for example "slot = {
// 0,1,2,3,4,5 };". Lua counts from 1, so index 0 is read back as entry 1.
template <typename Format>
std::string SlotLine(const char* key, Format format) {
    std::string line = std::string(key) + " = { ";
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (i > 0) line += ",";
        line += format(i);
    }
    return line + " };";
}

// Every live player needs a file of its own among profile_0 .. profile_5:
// a number outside them, or one that two players share, would let one
// player's saves overwrite another's progress. Such a list is broken.
void CheckFileNumbers(const ProfileListRecord& list) {
    std::array<bool, kPlayerSlots> used{};
    for (int i = 0; i < kPlayerSlots; ++i) {
        // An empty slot may repeat a number: deleting index 2 from files 0..5 leaves 0,1,3,4,5,5
        // with the last slot not live.
        if (!list.is_live[i]) continue;
        const int number = list.slot[i];
        if (number < 0 || number >= kPlayerSlots) {
            Lua::RaiseDataError("slot " + std::to_string(i + 1) + " has the file number " + std::to_string(number));
        }
        if (used[static_cast<size_t>(number)]) {
            Lua::RaiseDataError("two players share the file number " + std::to_string(number));
        }
        used[static_cast<size_t>(number)] = true;
    }
}

}  // namespace

ProfileListRecord::ProfileListRecord() {
    for (int i = 0; i < kPlayerSlots; ++i) slot[i] = i;
}

int ActiveSlotIndex() {
    const int active = ProfileList.active_num;
    return active >= 0 && active < kPlayerSlots ? active : -1;
}

int FirstLiveSlot() {
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (ProfileList.is_live[i]) return i;
    }
    return -1;
}

std::string FormatProfileListFile(const ProfileListRecord& list) {
    std::string text;
    text += FormatLuaInt("next_uin", list.next_uin) + "\n";
    text += FormatLuaInt("active_num", list.active_num) + "\n";
    text += SlotLine("is_live", [&](int i) { return std::string(list.is_live[i] ? "1" : "0"); }) + "\n";
    text += SlotLine("name", [&](int i) { return QuoteLuaString(list.name[i]); }) + "\n";
    text += SlotLine("slot", [&](int i) { return std::to_string(list.slot[i]); });  // no newline after the last line
    return text;
}

bool LoadProfileList(StorageReadReport* report) {
    ProfileListRecord list;
    const bool read =
        ReadStorageFile(kListFile, {"next_uin", "active_num", "is_live", "name", "slot"}, [&](Lua::State& lua) {
            // Starting from the current list on each run keeps values taken from a broken file out
            // of the reading of its backup.
            list = ProfileList;
            const int next_uin = StoredInt(lua.GetGlobal("next_uin"), "next_uin");
            // A number out of range here, or for the active slot below, just leaves the current
            // value; only bad file numbers break the whole list.
            if (next_uin >= 0 && next_uin < kUinLimit) list.next_uin = next_uin;
            const int active = StoredInt(lua.GetGlobal("active_num"), "active_num");
            if (active >= 0 && active < kPlayerSlots) list.active_num = active;
            const Lua::StackValue names = lua.GetGlobal("name");
            const Lua::StackValue live = lua.GetGlobal("is_live");
            const Lua::StackValue numbers = lua.GetGlobal("slot");
            for (int i = 0; i < kPlayerSlots; ++i) {
                list.name[i] = StoredText(names[i + 1], "name");
                list.is_live[i] = StoredFlag(live[i + 1], "is_live");
                list.slot[i] = StoredInt(numbers[i + 1], "slot");
            }
            CheckFileNumbers(list);
        }, report);
    if (read) ProfileList = list;
    return read;
}

bool SaveProfileList() { return SavePlayerFile(kListFile, FormatProfileListFile(ProfileList)); }

void DeleteProfileSlot(int index) {
    if (index < 0 || index >= kPlayerSlots) return;
    for (int k = index + 1; k < kPlayerSlots; ++k) {
        ProfileList.is_live[k - 1] = ProfileList.is_live[k];
        ProfileList.name[k - 1] = ProfileList.name[k];
        ProfileList.slot[k - 1] = ProfileList.slot[k];
    }
    // After the shift the last slot still holds a second copy of the player now at index 4, so it
    // is emptied. For index 5 nothing shifts and this alone removes the player.
    const int last = kPlayerSlots - 1;
    if (ProfileList.is_live[last]) {
        ProfileList.is_live[last] = false;
        ProfileList.name[last].clear();
    }
    int& active = ProfileList.active_num;
    // Deleting index 1 while 3 is active makes 2 active. Deleting the active player picks the
    // lowest live slot of the shifted list, or -1; an active index of -1 stays as it is.
    if (active == index) {
        active = FirstLiveSlot();
    } else if (active > index) {
        --active;
    }
}

bool LoadProfiles() {
    // LoadProfileList leaves the list alone when it fails, so without this an earlier list would
    // survive a failed read.
    ProfileList = ProfileListRecord();
    StorageReadReport report;
    const bool read = LoadProfileList(&report);
    if (!read || FirstLiveSlot() < 0) BringBackLostPlayers(report.aside_as);
    ResetProfile();
    return LoadProfile();
}

}  // namespace game
