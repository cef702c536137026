#include "game/backgrounds/vortex_background.h"

namespace game {

VortexBackground VortexScene;

}  // namespace game
