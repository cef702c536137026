#include "game/screens/a18_extra.h"

#include "game/shell/screen_table.h"

namespace game {

void A18_Open(int origin) { ScreenOn(18); }
void A18_Close() { ScreenOff(18); }
void A18_Input() {}
void A18_Update() {}
void A18_Render() {}

}  // namespace game
