// The city map's own state, which its screen sets and the city's objects
// read: whether the map is in danger (it then plays its danger music), and
// what the map screen lets through while windows, reels and the shop are up.
#pragma once

#include <string>

namespace game {

extern bool MapDanger;

// A window is open over the map, which then takes no input.
extern bool MapScreenCovered;
// A reel runs; only MapAllowedButton (empty: every element) takes input.
extern bool MapReelRunning;
extern std::string MapAllowedButton;
// 0 the normal groups, 1 the building shop is open.
extern int MapShopState;
// The buy group was kept hidden by its rules or by the shop timer.
extern bool MapBuyHidden;
// A bought building plays its appear animation.
extern bool MapBuildAppearing;
// The map switched the city's interaction off and owes switching it on.
extern bool MapInteractionSuspended;

}  // namespace game
