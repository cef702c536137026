#include "game/level/a1_level.h"

#include "game/level/level_flow.h"
#include "game/shell/screen_table.h"

namespace game {

void A1_Open() { ScreenOn(1); }

void A1_OpenWithMusic() {
    A1_Open();
    PlayLevelMusic();
    BeginLevelInterface();
}

void A1_Close() { ScreenOff(1); }
void A1_Input() {}
void A1_Update() {}
void A1_Render() {}

}  // namespace game
