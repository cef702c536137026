#include "game/screens/a8_tips.h"

#include "game/shell/screen_table.h"

namespace game {

bool A8_IsOpen() { return IsScreenActive(8); }
void A8_Input() {}
void A8_Update() {}
void A8_Render() {}

}  // namespace game
