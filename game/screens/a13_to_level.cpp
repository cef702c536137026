// Until the front end leads the player through its menus and the map, the
// start-up screen goes straight into the level the player's progress points
// to, once its own first transition has uncovered it.
#include "game/screens/a13_intro.h"
#include "game/shell/transitions.h"

namespace game {

namespace {
const int kStartupToLevelTransition = 5;
}

void A13_GoToLevelOnceShown() {
    if (!IsTransitionRunning()) StartTransition(kStartupToLevelTransition);
}

}  // namespace game
