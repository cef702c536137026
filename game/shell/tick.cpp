#include "game/shell/tick.h"

#include "engine/tern_core.h"

namespace game {

namespace {
int g_tick_ms = 0;
bool g_tick = false;
}  // namespace

void ResetTick() {
    g_tick_ms = 0;
    g_tick = false;
}

void UpdateTick() {
    g_tick_ms += tern_engine::GetFrameDeltaMs();
    // One tick at most per frame: a long frame leaves a backlog that raises
    // the flag on the following frames until it is worked off.
    g_tick = g_tick_ms >= 33;
    if (g_tick) g_tick_ms -= 33;
}

bool IsTickFrame() { return g_tick; }

}  // namespace game
