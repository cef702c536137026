#include "game/screens/map_danger.h"

namespace game {

bool MapDanger = false;

}  // namespace game
