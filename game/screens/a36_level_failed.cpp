#include "game/screens/a36_level_failed.h"

#include "game/level/level_flow.h"
#include "game/shell/screen_table.h"

namespace game {

void A36_Close() {
    ScreenOff(36);
    LevelInputBlocked = false;
}

void A36LeastInput();

void A36_Input() { A36LeastInput(); }
void A36_Update() {}
void A36_Render() {}

}  // namespace game
