#include "game/screens/a18_extra.h"

#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

void A18_Open(int origin) { ScreenOn(18); }
void A18_Close() { ScreenOff(18); }
void A18_Input() {}
// For now hero mode leaves for the main menu as soon as no transition runs.
void A18_Update() {
    if (!IsTransitionRunning()) StartTransition(40);
}
void A18_Render() {}

}  // namespace game
