// config.lua: load, save, load again; the record must not change.
#include "engine/tern_config.h"
#include "tests/fuzz/fuzz_setup.h"

using namespace tern_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    fuzz::PutFile("config.lua", data, size);
    LoadConfig();
    const std::string loaded = FormatConfigFile(EngineConfig);
    SaveConfig();
    SetDefaultConfig();
    LoadConfig();
    fuzz::Check(FormatConfigFile(EngineConfig) == loaded, "config.lua reads back as it was saved");
    return 0;
}
