#include "game/screens/a49_olive.h"

#include "game/shell/screen_table.h"

namespace game {

int OliveSceneOrigin = 0;

void A49_Open(bool upgrade) {
    ScreenOn(49);
    OliveSceneOrigin = 0;
}

void A49_Close() { ScreenOff(49); }
void A49_Input() {}
void A49_Update() {}
void A49_Render() {}

}  // namespace game
