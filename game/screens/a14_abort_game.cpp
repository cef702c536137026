#include "game/screens/a14_abort_game.h"

#include "game/level/level_flow.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

void A14_Open() {
    RestoreLevelStartTotals();
    StartTransition(19);
}

void A14_Close() { ScreenOff(14); }
void A14_Input() {}
void A14_Update() {}
void A14_Render() {}

}  // namespace game
