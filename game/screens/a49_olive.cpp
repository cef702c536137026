#include "game/screens/a49_olive.h"

#include "game/city/city_olive.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

int OliveSceneOrigin = 0;

namespace {
bool g_leaving = false;
}

void A49_Open(bool upgrade) {
    ScreenOn(49);
    OliveSceneOrigin = 0;
    g_leaving = false;
    if (upgrade) CityOlive.Upgrade();
}

void A49_Close() { ScreenOff(49); }
void A49_Input() {}

void A49_Update() {
    if (g_leaving || IsTransitionRunning()) return;
    g_leaving = true;
    StartTransition(OliveSceneOrigin == 1 ? 45 : 44);
}

void A49_Render() {}

}  // namespace game
