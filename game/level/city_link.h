// What a won level asks of the city map, which lies above the level: the
// top floor fills these slots before main.
#pragma once

#include <string>

namespace game {

struct LevelCityLink {
    // The building's index, 0 to 35; 0 when none has that name.
    int (*find_building)(const std::string& name) = nullptr;
    void (*restart)() = nullptr;
    void (*apply_save_point)(const std::string& name) = nullptr;
};

extern LevelCityLink LevelCity;

}  // namespace game
