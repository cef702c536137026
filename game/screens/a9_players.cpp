#include "game/screens/a9_players.h"

#include "game/city/city_map.h"
#include "game/screens/a2_main_menu.h"
#include "game/shell/screen_table.h"

namespace game {

bool PlayersDialogOpen = false;

void A9_RefreshSlots() {}
void A9_UpdateAddButton() {}

void A9_Open(int mode) {
    ScreenOn(9);
    MainMenuCovered = true;
}

void A9_Close() { ScreenOff(9); }
void A9_Input() {}

void A9_Update() {
    ScreenOff(9);
    MainMenuCovered = false;
    CityMap.EnableInteraction();
    A2_UpdatePlayerText();
    A2_Show();
}

void A9_Render() {}

}  // namespace game
