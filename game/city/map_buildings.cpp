/*
 * Forwards questions about a building, asked by name, to the CityBuildings manager; no state or
 * caching is kept here, so answers follow the manager's current data.
 */
#include "game/city/map_buildings.h"

#include "game/city/city_buildings.h"

namespace game {

int FindBuildingIndex(const std::string& name) { return CityBuildings.FindIndex(name); }
int FindMapBuildingIndex(const std::string& name) { return CityBuildings.FindIndex(name); }
bool IsBuildingBuilt(const std::string& name) { return CityBuildings.IsBuilt(name); }
int GetBuildingNeedGold(const std::string& name, int k) { return CityBuildings.GetNeedGold(name, k); }

}  // namespace game
