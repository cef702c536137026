#include "game/screens/a23_comics.h"

#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

namespace {
std::string g_comic;
}

void A23_Open(const std::string& comic) {
    ScreenOn(23);
    g_comic = comic;
}

void A23_Close() { ScreenOff(23); }
void A23_Input() {}

void A23_Update() {
    if (!IsTransitionRunning()) StartTransition(g_comic == "final" ? 46 : 21);
}

void A23_Render() {}

}  // namespace game
