// The engine's display and sound settings, kept in config.lua.
#pragma once

#include <string>

namespace tern_engine {

struct EngineConfigData {
    int screen_width = 800;
    int screen_heigth = 600;
    int screen_bpp = 32;
    bool fullscreen = false;
    bool custom_cursor = false;
    int sound_volume = 0;
    int music_volume = 0;
    int fullscreen_width = -1;
    int fullscreen_height = -1;
    // The lowest level written to game.log (0 Debug .. 4 Critical); Debug
    // writes everything. Kept in the file only when set to another level.
    int log_level = 0;
};

extern EngineConfigData EngineConfig;

void SetDefaultConfig();
void LoadConfig();
void SaveConfig();

// The file text SaveConfig writes.
std::string FormatConfigFile(const EngineConfigData& config);

}  // namespace tern_engine
