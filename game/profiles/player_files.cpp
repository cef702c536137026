/*
 * Finds out which file numbers are in use, on disk or in the list, and puts players the list has
 * lost back into it. For a file without a live slot, BringBackLostPlayers takes a free slot, a
 * name from the old lists and the unique number from the file itself, and at the end sets the
 * active slot and next_uin. The list is changed in memory only, and the progress files are just
 * looked at, except by RemovePlayerFiles.
 */
#include "game/profiles/player_files.h"

#include <algorithm>
#include <array>
#include <functional>

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "game/profiles/new_player.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/storage_file.h"
#include "game/profiles/storage_notices.h"
#include "platform/os.h"

namespace game {

using namespace tern_engine;

namespace {

const char kSource[] = "player_files";
// The name of a player brought back whose name no old list holds; the
// player can change it in the Players window.
const char kPlainName[] = "Player";

// What an old list still tells, value by value: a value that cannot be
// read is only left out.
struct OldList {
    int next_uin = -1;
    int active_num = -1;
    std::array<bool, kPlayerSlots> is_live{};
    std::array<std::string, kPlayerSlots> name;
    std::array<int, kPlayerSlots> slot;
    // -1 matches no file number, so an entry whose slot can't be read gives its name to nobody.
    OldList() { slot.fill(-1); }
};

// The value is assigned only after its read succeeds, so a Lua::Error leaves the default in
// OldList. Other exceptions pass through.
void Leniently(const std::function<void()>& read) {
    try {
        read();
    } catch (const Lua::Error&) {
    }
}

OldList ReadOldList(const std::string& path) {
    OldList old;
    PeekStorageFile(path, {"next_uin", "active_num", "is_live", "name", "slot"}, [&](Lua::State& lua) {
        Leniently([&] { old.next_uin = StoredInt(lua.GetGlobal("next_uin"), "next_uin"); });
        Leniently([&] { old.active_num = StoredInt(lua.GetGlobal("active_num"), "active_num"); });
        // Each entry has its own Leniently, so one bad value does not cost the rest. Lua lists
        // count from 1, hence i + 1.
        for (int i = 0; i < kPlayerSlots; ++i) {
            Leniently([&] { old.is_live[i] = StoredFlag(lua.GetGlobal("is_live")[i + 1], "is_live"); });
            Leniently([&] { old.name[i] = StoredText(lua.GetGlobal("name")[i + 1], "name"); });
            Leniently([&] { old.slot[i] = StoredInt(lua.GetGlobal("slot")[i + 1], "slot"); });
        }
    });
    return old;
}

// The unique number kept in a progress file (or its backup); -1 when
// neither tells it.
int StoredUin(int number) {
    int uin = -1;
    const std::string file = StoragePath(ProfileFileName(number));
    for (const std::string& path : {file, file + ".bak"}) {
        PeekStorageFile(path, {"uin"}, [&](Lua::State& lua) { uin = StoredInt(lua.GetGlobal("uin"), "uin"); });
        // A negative number counts as none, and the backup is tried next.
        if (uin >= 0) break;
    }
    return uin;
}

bool NameTaken(const std::string& name) {
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (ProfileList.is_live[i] && ProfileList.name[i] == name) return true;
    }
    return false;
}

std::string PlainName(int number) {
    const std::string base = std::string(kPlainName) + " " + std::to_string(number + 1);
    std::string name = base;
    // Number 2 gives "Player 3"; when that is taken, "Player 3 (2)" and then "Player 3 (3)".
    for (int k = 2; NameTaken(name); ++k) name = base + " (" + std::to_string(k) + ")";
    return name;
}

// The name an old list gives the player of this file number, and whether
// it made them the active one.
std::string OldName(const std::vector<OldList>& lists, int number, bool* was_active) {
    for (const OldList& old : lists) {
        for (int i = 0; i < kPlayerSlots; ++i) {
            // The first usable entry wins. A name already live is passed over, so that two players
            // don't get the same one.
            if (!old.is_live[i] || old.slot[i] != number || old.name[i].empty() || NameTaken(old.name[i])) continue;
            *was_active = old.active_num == i;
            return old.name[i];
        }
    }
    return {};
}

bool NumberLive(int number) {
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (ProfileList.is_live[i] && ProfileList.slot[i] == number) return true;
    }
    return false;
}

}  // namespace

bool PlayerFileOnDisk(int number) {
    const std::string file = StoragePath(ProfileFileName(number));
    return platform::FileExists(file) || platform::FileExists(file + ".bak");
}

int FreeFileNumber() {
    for (int number = 0; number < kPlayerSlots; ++number) {
        if (!NumberLive(number) && !PlayerFileOnDisk(number)) return number;
    }
    return -1;
}

void RemovePlayerFiles(int number) {
    const std::string file = StoragePath(ProfileFileName(number));
    for (const std::string& path : {file, file + ".bak"}) {
        // A failed delete is only logged, and the loop still goes on to the backup.
        if (!platform::RemoveFile(path)) {
            LogFormat(LOG_WARNING, kSource, __LINE__, boost::format("can't delete [%1%]") % path);
        }
    }
}

namespace {

// The names the list in memory still holds for slots it no longer marks
// live (a list edited or cut short): the last to be trusted.
OldList NamesInMemory() {
    OldList old;
    // next_uin stays -1 here, so this list never decides the next unique number.
    old.active_num = ProfileList.active_num;
    for (int i = 0; i < kPlayerSlots; ++i) {
        // The reserved name is left out, or RemoveTemporaryProfiles would later free the slot of
        // the player brought back.
        if (ProfileList.is_live[i] || ProfileList.name[i].empty() || IsTemporaryPlayerName(ProfileList.name[i])) {
            continue;
        }
        old.is_live[i] = true;
        old.name[i] = ProfileList.name[i];
        old.slot[i] = ProfileList.slot[i];
    }
    return old;
}

}  // namespace

int BringBackLostPlayers(const std::vector<std::string>& old_lists) {
    std::vector<OldList> lists;
    for (const std::string& path : old_lists) lists.push_back(ReadOldList(path));
    lists.push_back(NamesInMemory());
    int brought = 0, active = -1, next_uin = -1;
    for (const OldList& old : lists) {
        // The first list with a number in range wins; later ones are not asked.
        if (next_uin < 0 && old.next_uin >= 0 && old.next_uin < kUinLimit) next_uin = old.next_uin;
    }
    for (int number = 0; number < kPlayerSlots; ++number) {
        if (NumberLive(number) || !PlayerFileOnDisk(number)) continue;
        int index = 0;
        while (index < kPlayerSlots && ProfileList.is_live[index]) ++index;
        // With no free slot left, the remaining files stay on disk as they are.
        if (index == kPlayerSlots) break;
        bool was_active = false;
        std::string name = OldName(lists, number, &was_active);
        if (name.empty()) name = PlainName(number);
        ProfileList.is_live[index] = true;
        ProfileList.name[index] = name;
        ProfileList.slot[index] = number;
        // The first player brought back is active until one turns up whom an old list had active.
        if (was_active || active < 0) active = index;
        // Moves next_uin past the stored numbers: with 7 from an old list and players 4 and 9, it
        // stays 7 and then becomes 10. A player whose number can't be read counts as -1 and so
        // adds only 0.
        next_uin = std::max(next_uin, (StoredUin(number) + 1) % kUinLimit);
        ++brought;
        LogFormat(LOG_WARNING, kSource, __LINE__,
                  boost::format("the player list had lost [%1%]: it is back as the player \"%2%\"") %
                      ProfileFileName(number) % name);
    }
    if (brought == 0) return 0;
    ProfileList.active_num = active;
    if (next_uin >= 0) ProfileList.next_uin = next_uin;
    NoteStorage(StorageNotice::ListRebuilt);
    return brought;
}

int BringBackPlayersHoldingEveryFreeNumber() {
    bool slot_free = false;
    for (bool is_live : ProfileList.is_live) slot_free = slot_free || !is_live;
    if (!slot_free || FreeFileNumber() >= 0) return 0;
    // BringBackLostPlayers moves the active slot, so it is put back afterwards. The index still
    // fits, as only free slots are filled.
    const int active = ProfileList.active_num;
    const int brought = BringBackLostPlayers({});
    ProfileList.active_num = active;
    return brought;
}

}  // namespace game
