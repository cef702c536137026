#include "game/screens/a23_comics.h"

#include "game/shell/screen_table.h"

namespace game {

void A23_Open(const std::string& comic) { ScreenOn(23); }
void A23_Close() { ScreenOff(23); }
void A23_Input() {}
void A23_Update() {}
void A23_Render() {}

}  // namespace game
