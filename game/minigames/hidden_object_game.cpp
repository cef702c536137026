#include "game/minigames/hidden_object_game.h"

namespace game {

HiddenObjectGameModule HiddenObjectGame;

}  // namespace game
