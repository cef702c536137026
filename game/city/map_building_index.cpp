/*
 * Finds a building's index by a linear scan of MapBuildingNames; an empty name matches nothing.
 */
#include "game/city/map_building_index.h"

#include "game/city/map_buildings.h"

namespace game {

int FindMapBuildingIndex(const std::string& name) {
    for (int i = 0; i < kMapBuildingCount; ++i) {
        if (!name.empty() && MapBuildingNames[i] == name) return i;
    }
    return 0;
}

}  // namespace game
