// The name of the save point a level's win leads to.
#pragma once

#include <string>

namespace game {

// For now the save point the player already has: a win keeps the city as it is.
std::string MakeSavePointName();

}  // namespace game
