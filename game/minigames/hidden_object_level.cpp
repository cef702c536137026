#include "game/minigames/hidden_object_game.h"

#include "engine/tern_core.h"
#include "game/level/level_flow.h"
#include "game/screens/trophy_book.h"
#include "game/shell/transitions.h"

namespace game {

namespace {

const int kToMap = 30;
const int kToTrophies = 31;
const int kHoldMs = 1500;  // the empty screen stands this long first

bool g_left = false;
int g_shown_ms = 0;

}  // namespace

// Until the scene is built, a "med" level counts as won shortly after its
// screen is up and leads back to the map, so a player who reaches it goes
// on along the chapter instead of facing an empty screen for good.
void HiddenObjectGameModule::Load() {
    g_left = false;
    g_shown_ms = 0;
}
void HiddenObjectGameModule::Input() {}
void HiddenObjectGameModule::Update() {
    if (g_left || IsTransitionRunning()) return;
    g_shown_ms += tern_engine::GetFrameDeltaMs();
    if (g_shown_ms < kHoldMs) return;
    g_left = true;
    WinLevel();
    StartTransition(TrophyBook.HasPending() ? kToTrophies : kToMap);
}
void HiddenObjectGameModule::Render() {}
void HiddenObjectGameModule::Leave() {}

}  // namespace game
