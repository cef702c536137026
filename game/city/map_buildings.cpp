#include "game/city/map_buildings.h"

namespace game {

std::string MapBuildingNames[kMapBuildingCount];

}  // namespace game
