// The names of the city map's buildings, in the order of its build list.
// They stay empty until the city map has been loaded.
#pragma once

#include <string>

namespace game {

const int kMapBuildingCount = 36;

extern std::string MapBuildingNames[kMapBuildingCount];

}  // namespace game
