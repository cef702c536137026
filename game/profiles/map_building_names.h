// The city map's buildings by name, in the order of its build list; the
// player's file keeps one entry per building in this order. The names stay
// empty until the city map has been loaded.
#pragma once

#include <string>

namespace game {

const int kMapBuildingCount = 36;

extern std::string MapBuildingNames[kMapBuildingCount];

}  // namespace game
