/*
 * Holds the one link object and reads the current level's name and mode through it, with
 * fallbacks.
 */
#include "game/interface/level_window_link.h"

namespace game {

LevelWindowLink LevelWindows;

std::string CurrentLevelNameForWindows() { return LevelWindows.level_name ? LevelWindows.level_name() : std::string(); }

std::string CurrentLevelModeForWindows() {
    return LevelWindows.level_mode ? LevelWindows.level_mode() : std::string("normal");
}

}  // namespace game
