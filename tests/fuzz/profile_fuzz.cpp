// profile_<n>.lua: load, save, load again; the record, the player's options
// and the trophy queue must not change.
#include "game/profiles/game_options.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/trophy_book.h"
#include "tests/fuzz/fuzz_setup.h"

using namespace game;

namespace {

// Puts one live player in row 0 with file number 3, which is why the input is stored as
// profile_3.lua.
void ResetPlayer() {
    CurrentProfile = PlayerProfile();
    GameOptions = GameOptionsRecord();
    TrophyBook.ClearPending();
    ProfileList = ProfileListRecord();
    ProfileList.is_live[0] = true;
    ProfileList.name[0] = "Ann";
    ProfileList.slot[0] = 3;
    ProfileList.active_num = 0;
}

std::string Record() { return FormatProfileFile(CurrentProfile, GameOptions, TrophyBook); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    fuzz::PutFile("profile_3.lua", data, size);
    ResetPlayer();
    // The result is ignored here, since arbitrary input may be refused; the file SaveProfile
    // writes must then load.
    LoadProfile();
    const std::string loaded = Record();
    SaveProfile();
    // Clears the profile, options and waiting trophies, so the second record can only come from
    // the saved file.
    ResetPlayer();
    fuzz::Check(LoadProfile(), "a saved profile reads");
    fuzz::Check(Record() == loaded, "profile_3.lua reads back as it was saved");
    return 0;
}
