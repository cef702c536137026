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
// The stand-in filled the windows' link itself and empties it again.
bool g_owns_link = false;

const char* const kTasks[] = {"Collect 30 chips of any colour", "Clear 12 tiles"};

bool Quiet() { return LevelStarted || !IsScreenActive(1); }

// Two tasks with the trophy emblems of their kinds, so that the level-start
// window has something to list.
void FillLink() {
    if (LevelWindows.show_start_banner || LevelWindows.task_count) return;
    g_owns_link = true;
    LevelWindows.show_start_banner = [] { g_phase = 2; };
    LevelWindows.task_count = [] { return 2; };
    LevelWindows.task_text = [](int i) { return std::string(kTasks[i == 0 ? 0 : 1]); };
    LevelWindows.task_icon = [](int i) {
        return NodeFactory::Instance().CreateNode(i == 0 ? "level_stand_in_icon_chip" : "level_stand_in_icon_tile");
    };
}

}  // namespace

void ResetLevelStandIn() {
    g_phase = 0;
    g_level_ms = 0;
    if (g_owns_link) LevelWindows = LevelWindowLink();
    g_owns_link = false;
}

void LevelStandInUpdate() {
    if (Quiet()) {
        if (g_phase != 0) ResetLevelStandIn();
        return;
    }
    if (IsTransitionRunning()) return;
    switch (g_phase) {
        case 0:
            g_picture = NodeFactory::Instance().CreateNode("level_stand_in");
            g_phase = 1;
            g_level_ms = 0;
            FillLink();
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
