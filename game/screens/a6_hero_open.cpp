#include "game/screens/a6_hero_open.h"

#include "game/shell/screen_table.h"

namespace game {

void A6_Open(const std::string& hero) { ScreenOn(6); }
void A6_Close() { ScreenOff(6); }
void A6_Input() {}
void A6_Update() {}
void A6_Render() {}

}  // namespace game
