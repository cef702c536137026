#include "game/level/city_link.h"

namespace game {

LevelCityLink LevelCity;

}  // namespace game
