// Save points: named states of the story kept in the city-map scripts. For
// now applying one changes nothing.
#pragma once

#include <string>

namespace game {

void ApplySavePoint(const std::string& name);

}  // namespace game
