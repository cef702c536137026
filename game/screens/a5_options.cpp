#include "game/screens/a5_options.h"

#include "game/screens/a2_main_menu.h"
#include "game/shell/screen_table.h"

namespace game {

void A5_Open() {
    ScreenOn(5);
    MainMenuCovered = true;
}

void A5_CloseAnimation() {
    ScreenOff(5);
    MainMenuCovered = false;
    if (IsScreenActive(2)) A2_Show();
}

void A5_Input() {}
void A5_Update() { A5_CloseAnimation(); }
void A5_Render() {}

}  // namespace game
