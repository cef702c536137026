#include "game/screens/a7_level_results.h"

#include "game/shell/screen_table.h"

namespace game {

void A7_Close() { ScreenOff(7); }
void A7_Input() {}
void A7_Update() {}
void A7_Render() {}

}  // namespace game
