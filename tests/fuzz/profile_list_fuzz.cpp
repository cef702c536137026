// profile_list.lua: load, save, load again; the list must not change, and
// no two live players may share a progress file.
#include "game/profiles/profile_list.h"
#include "tests/fuzz/fuzz_setup.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    fuzz::PutFile("profile_list.lua", data, size);
    ProfileList = ProfileListRecord();
    LoadProfileList();
    const std::string loaded = FormatProfileListFile(ProfileList);
    for (int i = 0; i < kPlayerSlots; ++i) {
        for (int k = i + 1; k < kPlayerSlots; ++k) {
            fuzz::Check(!ProfileList.is_live[i] || !ProfileList.is_live[k] || ProfileList.slot[i] != ProfileList.slot[k],
                        "two live players share a file number");
        }
    }
    SaveProfileList();
    ProfileList = ProfileListRecord();
    LoadProfileList();
    fuzz::Check(FormatProfileListFile(ProfileList) == loaded, "profile_list.lua reads back as it was saved");
    return 0;
}
