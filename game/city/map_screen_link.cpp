#include "game/city/map_screen_link.h"

namespace game {

MapScreenLink MapScreen;

}  // namespace game
