/*
 * Defines the two window flags, both false until they are set.
 */
#include "game/shell/window_state.h"

namespace game {

bool WindowedModePossible = false;
bool AppInactive = false;

}  // namespace game
