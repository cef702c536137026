#include "game/screens/a25_treasures.h"

#include "engine/tern_sound.h"
#include "game/shell/screen_table.h"

namespace game {

int TrophyRoomOrigin = 0;

void A25_Open() { ScreenOn(25); }

void A25_Close() {
    ScreenOff(25);
    tern_engine::PlayMusic(TrophyRoomOrigin == 0 ? "music_menu" : "music_map", -1000, -1000);
}

void A25_Input() {}
void A25_Update() {}
void A25_Render() {}

}  // namespace game
