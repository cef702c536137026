/*
 * Defines the shared array of building names, which starts out empty.
 */
#include "game/profiles/map_building_names.h"

namespace game {

std::string MapBuildingNames[kMapBuildingCount];

}  // namespace game
