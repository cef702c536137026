#include "game/screens/a19_hero_gallery.h"

#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

void A19_Open() { ScreenOn(19); }
void A19_Close() { ScreenOff(19); }
void A19_Input() {}
// For now the gallery leaves for the main menu as soon as no transition runs.
void A19_Update() {
    if (!IsTransitionRunning()) StartTransition(50);
}
void A19_Render() {}

}  // namespace game
