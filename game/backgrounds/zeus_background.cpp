#include "game/backgrounds/zeus_background.h"

namespace game {

ZeusBackground ZeusScene;

}  // namespace game
