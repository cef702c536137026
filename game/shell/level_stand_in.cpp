#include "game/shell/level_stand_in.h"

#include "engine/tern_core.h"
#include "engine/tern_node_factory.h"
#include "game/level/level_flow.h"
#include "game/screens/a35_level_start.h"
#include "game/screens/a36_level_failed.h"
#include "game/screens/level_window_link.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

// 0 idle, 1 level-start window up, 2 the "level" runs, 3 failed window up.
int g_phase = 0;
int g_level_ms = 0;
NodePtr g_picture;

bool Quiet() { return LevelStarted || !IsScreenActive(1); }

}  // namespace

void ResetLevelStandIn() {
    g_phase = 0;
    g_level_ms = 0;
}

void LevelStandInUpdate() {
    if (Quiet()) {
        ResetLevelStandIn();
        return;
    }
    if (IsTransitionRunning()) return;
    switch (g_phase) {
        case 0:
            g_picture = NodeFactory::Instance().CreateNode("level_stand_in");
            g_phase = 1;
            g_level_ms = 0;
            if (!LevelWindows.show_start_banner) LevelWindows.show_start_banner = [] { g_phase = 2; };
            A35_Open();
            if (!IsScreenActive(35)) g_phase = 2;
            break;
        case 2:
            g_level_ms += GetFrameDeltaMs();
            if (g_level_ms > kStandInLevelMs) {
                g_phase = 3;
                A36_Open();
            }
            break;
        case 3:
            // A restart closed the failed window and opened the level again.
            if (!IsScreenActive(36)) g_phase = 0;
            break;
        default:
            break;
    }
}

void LevelStandInRender() {
    if (Quiet() || g_phase == 0 || !g_picture) return;
    UpdateAndRenderNode(g_picture);
}

}  // namespace game
