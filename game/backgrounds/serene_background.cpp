#include "game/backgrounds/serene_background.h"

namespace game {

SereneBackground SereneScene;

}  // namespace game
