// options.lua: load, save, load again; the record must not change.
#include "game/profiles/game_options.h"
#include "tests/fuzz/fuzz_setup.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    fuzz::PutFile("options.lua", data, size);
    // The record is global and outlives an input, so it starts from defaults each time.
    GameOptions = GameOptionsRecord();
    LoadOptions();
    const std::string loaded = FormatOptionsFile(GameOptions);
    SaveOptions();
    // Without this reset the second load could pass on values still in memory.
    GameOptions = GameOptionsRecord();
    LoadOptions();
    fuzz::Check(FormatOptionsFile(GameOptions) == loaded, "options.lua reads back as it was saved");
    return 0;
}
