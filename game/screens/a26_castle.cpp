#include "game/screens/a26_castle.h"

#include "game/shell/screen_table.h"

namespace game {

void A26_Close() { ScreenOff(26); }
void A26_Input() {}
void A26_Update() {}
void A26_Render() {}

}  // namespace game
