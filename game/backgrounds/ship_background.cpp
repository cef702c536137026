#include "game/backgrounds/ship_background.h"

namespace game {

ShipBackground ShipScene;

}  // namespace game
