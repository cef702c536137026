#include "game/screens/a31_view.h"

#include "game/shell/screen_table.h"

namespace game {

void A31_Open(int target, int close_on_move) {}
void A31_Close() { ScreenOff(31); }
void A31_Input() {}
void A31_Update() {}
void A31_Render() {}

}  // namespace game
