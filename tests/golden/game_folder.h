// The game folder loaded as the game loads it at start-up (the engine's
// data, then game::LoadGameData), for a golden program that draws a part
// of the game. The working folder becomes the game folder, as the game's
// scripts read their files from there.
#pragma once

#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "game/app/start_game.h"

namespace golden {

// False when a script or a table the game needs fails.
inline bool LoadGameFolder(const std::string& game_dir) {
    std::filesystem::current_path(game_dir);
    if (!tern_engine::LoadEngineData()) return false;
    try {
        game::LoadGameData();
    } catch (const tern_engine::Lua::Error&) {
        return false;
    }
    return true;
}

}  // namespace golden
