/*
 * Holds the map's shared flags, which start with no danger, no reel and the shop closed.
 */
#include "game/city/map_flags.h"

namespace game {

bool MapDanger = false;
bool MapScreenCovered = false;
bool MapReelRunning = false;
std::string MapAllowedButton;
int MapShopState = 0;
bool MapBuyHidden = false;
bool MapBuildAppearing = false;
bool MapInteractionSuspended = false;

}  // namespace game
