/*
 * Defines the shared hidden-object callback table, whose slots start out null.
 */
#include "game/level/hidden_object_link.h"

namespace game {

HiddenObjectLink HiddenObjectLevel;

}  // namespace game
