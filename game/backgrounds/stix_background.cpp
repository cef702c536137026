#include "game/backgrounds/stix_background.h"

namespace game {

StixBackground StixScene;

}  // namespace game
