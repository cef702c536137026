#include "engine/tern_config.h"

#include "engine/tern_core.h"
#include "engine/tern_fstreams.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"

namespace tern_engine {

EngineConfigData EngineConfig;

namespace {
std::string ConfigPath() { return GetStorageDir() + "/config.lua"; }

std::string Line(const char* format, int value) { return (boost::format(format) % value).str(); }
}  // namespace

void SetDefaultConfig() { EngineConfig = EngineConfigData(); }

void LoadConfig() {
    Lua::State* lua = Lua::GetEngineState();
    // The file sits where users can write: it runs as data, never as code.
    lua->DoDataFile(ConfigPath(), "CONFIG");
    Lua::StackValue config = lua->GetGlobal("CONFIG");
    if (!config.IsTable()) {
        Log(LOG_WARNING, "tern_config", __LINE__, "something wrong with config file");
        return;
    }
    EngineConfig.screen_width = config["screen_width"].ToInt();
    EngineConfig.screen_heigth = config["screen_heigth"].ToInt();
    EngineConfig.screen_bpp = config["screen_bpp"].ToInt();
    EngineConfig.fullscreen = config["fullscreen"].ToBool();
    EngineConfig.custom_cursor = config["custom_cursor"].ToBool();
    EngineConfig.sound_volume = config["sound_volume"].ToInt();
    EngineConfig.music_volume = config["music_volume"].ToInt();
    Lua::StackValue fw = config["fullscreen_width"];
    Lua::StackValue fh = config["fullscreen_height"];
    if (fw.IsNumber() && fh.IsNumber()) {
        EngineConfig.fullscreen_width = fw.ToInt();
        EngineConfig.fullscreen_height = fh.ToInt();
    }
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
    text += "};\n";
    return text;
}

void SaveConfig() {
    AtomicFileOutputStream out(ConfigPath());
    WriteString(out, FormatConfigFile(EngineConfig));
    out.Commit();
}

}  // namespace tern_engine
