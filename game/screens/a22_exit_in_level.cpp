#include "game/screens/a22_exit_in_level.h"

#include "game/shell/screen_table.h"

namespace game {

void A22_Open() { ScreenOn(22); }
void A22_Input() {}
void A22_Update() {}
void A22_Render() {}

}  // namespace game
