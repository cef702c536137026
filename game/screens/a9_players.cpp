#include "game/screens/a9_players.h"

#include "game/shell/screen_table.h"

namespace game {

void A9_Close() { ScreenOff(9); }
void A9_Input() {}
void A9_Update() {}
void A9_Render() {}

}  // namespace game
