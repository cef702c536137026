#include "game/screens/a2_main_menu.h"

#include "engine/tern_sound.h"
#include "game/shell/screen_table.h"

namespace game {

void A2_Open(int from) {
    ScreenOn(2);
    tern_engine::PlayMusic("music_menu", -1000, -1000);
}

void A2_Close() { ScreenOff(2); }
void A2_Input() {}
void A2_Update() {}
void A2_Render() {}

}  // namespace game
