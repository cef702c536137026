// Least forms of the level-start and level-failed windows: the start
// window lets the level's banner show at the next level update; the failed
// window holds the level and a click leads back to the map.
#include "game/interface/level_interface.h"
#include "game/level/level_flow.h"
#include "game/screens/level_start_fail_least.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

namespace {
const int kFailedScreen = 36;
const int kToMapTransition = 30;
}  // namespace

void __attribute__((weak)) A35_Open() {
    LevelCalls.Add([] { LevelInterface.ShowStartBanner(); }, 0);
}

void __attribute__((weak)) A36_Open() {
    ScreenOn(kFailedScreen);
    LevelInputBlocked = true;
}

void A36LeastInput() {
    if (KeyClick.WasReleased()) StartTransition(kToMapTransition);
}

}  // namespace game
