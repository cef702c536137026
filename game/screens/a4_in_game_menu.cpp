#include "game/screens/a4_in_game_menu.h"

#include "game/shell/screen_table.h"

namespace game {

void A4_Close() { ScreenOff(4); }
void A4_Input() {}
void A4_Update() {}
void A4_Render() {}

}  // namespace game
