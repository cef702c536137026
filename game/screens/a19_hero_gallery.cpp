#include "game/screens/a19_hero_gallery.h"

#include "game/shell/screen_table.h"

namespace game {

void A19_Open() { ScreenOn(19); }
void A19_Close() { ScreenOff(19); }
void A19_Input() {}
void A19_Update() {}
void A19_Render() {}

}  // namespace game
