#include "game/screens/a13_intro.h"

#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

bool A13LogoPhase = true;
bool A13LoadRequested = false;

void A13_Open() {
    ScreenOn(13);
    StartTransition(A13LogoPhase ? 0 : 1);
}

void A13_Close() { ScreenOff(13); }
void A13_Input() {}

void A13_Update() {
    if (A13LoadRequested) A13LoadRequested = false;
    A13_GoToLevelOnceShown();
}

void A13_Render() {}

}  // namespace game
