// The city map's buildings by name, in the order of its build list, as the
// screens and the profile reader ask for them. The names stay empty until
// the city map has been loaded; the answers come from the buildings manager.
#pragma once

#include <string>

#include "game/profiles/map_building_names.h"

namespace game {

// The building's index, 0 to 35; 0 when none has that name.
int FindBuildingIndex(const std::string& name);
int FindMapBuildingIndex(const std::string& name);
// A building of that name exists and is restored.
bool IsBuildingBuilt(const std::string& name);
// The gold needed for restore variant k + 1 (k 0..2); 0 without a building.
int GetBuildingNeedGold(const std::string& name, int k);

}  // namespace game
