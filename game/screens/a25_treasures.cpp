#include "game/screens/a25_treasures.h"

#include "engine/tern_sound.h"
#include "game/profiles/player_profile.h"
#include "game/screens/trophy_book.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

int TrophyRoomOrigin = 0;

namespace {

// The way back by origin: main menu, map, new-hero window, won level, level.
int LeavingTransition(int origin) {
    switch (origin) {
        case 0: return 23;
        case 1: return 24;
        case 4: return 27;
        default: return 25;
    }
}

}  // namespace

void A25_Open() { ScreenOn(25); }

void A25_Close() {
    ScreenOff(25);
    tern_engine::PlayMusic(TrophyRoomOrigin == 0 ? "music_menu" : "music_map", -1000, -1000);
}

void A25_Input() {}

// For now the room awards the queued trophies without a show and leaves.
void A25_Update() {
    if (IsTransitionRunning()) return;
    for (int kind = TrophyBook.PopPending(); kind >= 0; kind = TrophyBook.PopPending()) {
        if (kind < kTrophyKinds && CurrentProfile.trophy[kind] < 2) ++CurrentProfile.trophy[kind];
    }
    StartTransition(LeavingTransition(TrophyRoomOrigin));
}

void A25_Render() {}

}  // namespace game
