#include "game/screens/a3_map.h"

#include "engine/tern_scene_registry.h"
#include "engine/tern_sound.h"
#include "game/shell/game_scripts.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

void A3_Open() {
    ScreenOn(3);
    tern_engine::PlayMusic("music_map", -1000, -1000);
}

void A3_Close() {
    ScreenOff(3);
    if (GetTransitionCode() != 14) tern_engine::SceneRegistry::Instance().Clear();
}

void A3_ShowButtons() {}
void A3_StartMiniGameCountdown(bool immediate) {}

void A3_Input() {
    // Winning a level or a chapter at once is for testers only: a stray
    // chord must not let a player skip the game.
    if (!DebugSwitches.is_cheats) return;
    if (ChordReleased(KeyS, KeyRight)) {
        StartTransition(48);
    } else if (ChordReleased(KeyA, KeyRight)) {
        StartTransition(49);
    }
}

void A3_Update() {}
void A3_Render() {}

}  // namespace game
