#include "engine/tern_config.h"

#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_storage_file.h"

namespace tern_engine {

EngineConfigData EngineConfig;

namespace {
const char kConfigFile[] = "config.lua";

std::string Line(const char* format, int value) { return (boost::format(format) % value).str(); }

// A file that runs but holds no CONFIG table is as broken as one that does
// not run: it goes aside and the backup is read.
void ReadConfig(Lua::State& lua, EngineConfigData& out) {
    const Lua::StackValue config = lua.GetGlobal("CONFIG");
    if (!config.IsTable()) Lua::RaiseDataError("CONFIG is no table");
    out.screen_width = StoredInt(config["screen_width"], "screen_width");
    out.screen_heigth = StoredInt(config["screen_heigth"], "screen_heigth");
    out.screen_bpp = StoredInt(config["screen_bpp"], "screen_bpp");
    out.fullscreen = StoredFlag(config["fullscreen"], "fullscreen");
    out.custom_cursor = StoredFlag(config["custom_cursor"], "custom_cursor");
    out.sound_volume = StoredInt(config["sound_volume"], "sound_volume");
    out.music_volume = StoredInt(config["music_volume"], "music_volume");
    Lua::StackValue fw = config["fullscreen_width"];
    Lua::StackValue fh = config["fullscreen_height"];
    if (fw.IsNumber() && fh.IsNumber()) {
        out.fullscreen_width = fw.ToInt();
        out.fullscreen_height = fh.ToInt();
    }
    // Absent in most files: the level stays as it was.
    Lua::StackValue level = config["log_level"];
    if (!level.IsNil()) out.log_level = StoredInt(level, "log_level");
}
}  // namespace

void SetDefaultConfig() { EngineConfig = EngineConfigData(); }

void LoadConfig() {
    // The file sits where users can write: it runs as data, never as code,
    // and is read into a copy, so that a file found broken halfway changes
    // nothing.
    EngineConfigData config;
    const bool read = ReadStorageFile(kConfigFile, {"CONFIG"}, [&](Lua::State& lua) {
        config = EngineConfig;
        ReadConfig(lua, config);
    });
    if (!read) {
        Log(LOG_WARNING, "tern_config", __LINE__, "something wrong with config file");
        return;
    }
    EngineConfig = config;
}

std::string FormatConfigFile(const EngineConfigData& c) {
    std::string text = "CONFIG = {\n";
    text += Line("screen_width = %1%;\n", c.screen_width);
    text += Line("screen_heigth = %1%;\n", c.screen_heigth);
    text += Line("screen_bpp = %1%;\n", c.screen_bpp);
    text += Line("fullscreen = %1%;\n", c.fullscreen ? 1 : 0);
    text += Line("custom_cursor = %1%;\n", c.custom_cursor ? 1 : 0);
    text += Line("sound_volume = %1%;\n", c.sound_volume);
    text += Line("music_volume = %1%;\n", c.music_volume);
    if (c.fullscreen_width != -1 && c.fullscreen_height != -1) {
        text += Line("fullscreen_width = %1%;\n", c.fullscreen_width);
        text += Line("fullscreen_height = %1%;\n", c.fullscreen_height);
    }
    if (c.log_level != EngineConfigData().log_level) text += Line("log_level = %1%;\n", c.log_level);
    text += "};\n";
    return text;
}

void SaveConfig() { WriteStorageFile(kConfigFile, FormatConfigFile(EngineConfig)); }

}  // namespace tern_engine
