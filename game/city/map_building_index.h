// Finding a city building by name.
#pragma once

#include <string>

namespace game {

// The index of the named building in the build list; 0 when there is none.
int FindMapBuildingIndex(const std::string& name);

}  // namespace game
