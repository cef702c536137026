#include "game/backgrounds/sea_boats_background.h"

namespace game {

SeaBoatsBackground SeaBoatsScene;

}  // namespace game
