// The in-level interface of a timed "normal" demo level after its start:
// the game's data and generated pictures, the level's layout loaded, the
// start banner shown, then a fixed number of frames of a fixed length in
// the real window with a chip task half done, a score fly-in counting up
// and the clock at 60 percent. The picture is saved as a PNG for an exact
// comparison. The board itself is not drawn.
//
// usage: golden_interface_scene <game folder> [frames [ending]] <output png>
// With an ending ("win" or "fail") the level is won or runs out of time at
// frame 60 instead, for looking at the level's end; the results window's
// least form is drawn while it is up.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a7_level_results.h"
#include "game/shell/screen_table.h"
#include "tests/golden/fixed_clock_hge.h"
#include "tests/golden/game_folder.h"
#include "tests/golden/scene_window.h"

using namespace tern_engine;

namespace {

const int kWidth = 1024, kHeight = 768;
const float kFrameDelta = 1.0f / 30;

golden::FixedClockHge* g_hge = nullptr;
std::string g_shot_path;
int g_frames_before_shot = 90;  // three seconds: the banner has gone, the bar has risen
int g_frames = 0;
bool g_shot_taken = false;
std::string g_ending;

bool LoadData() {
    if (!golden::LoadGameFolder(std::filesystem::current_path().string())) return false;
    SetRandomState(20261214);
    // The scene's own tasks and clock, so that tuning the demo levels leaves the picture alone.
    const char* level = R"lua(
levels_task.level_1_01_normal = { { type = 8, num = 12, param = 0, prize = { 0, 500 } },
                                  { type = 13, num = 300, prize = { 1, 50 } } }
levels_timer.level_1_01_normal = { ttime = 180, rank_prize_gold = { 30, 20, 10 } }
)lua";
    if (game::GameScript.DoString(level) != 0) return false;
    game::DebugSwitches.is_task_prize = true;
    game::CurrentLevelName = "level_1_01_normal";
    game::CurrentLevelMode = "normal";
    game::LevelTimed = true;
    game::CastleFlag = false;
    game::LevelInterface.LoadLayout();
    game::TaskPanel.LoadLevelTasks();
    game::LevelInterface.ShowStartBanner();
    return true;
}

// What the play adds: chips of the task's colour, then a chain's score,
// and the clock run down to 60 percent.
void Play(int frame) {
    if (frame == 60 && g_ending == "win") {
        game::TaskPanel.OnEvent(game::TaskKind::kChip, 12, 0);
        game::TaskPanel.OnEvent(game::TaskKind::kScore, 300, 0);
        game::TimerPanel.AddScore(5, 1500, 480, 420);
        game::TimerPanel.time_left = game::TimerPanel.level_time * 0.5f;
    } else if (frame == 60 && g_ending == "fail") {
        game::TimerPanel.StartClock();
        game::TimerPanel.time_left = 2000;
    } else if (frame == 60) {
        game::TaskPanel.OnEvent(game::TaskKind::kChip, 5, 0);
        game::TimerPanel.AddScore(5, 120, 480, 420);
        game::TimerPanel.StartClock();
        game::TimerPanel.time_left = game::TimerPanel.level_time * 0.6f;
    }
}

bool Frame() {
    g_hge->StartFrame();
    SceneRegistry::Instance().Update();
    Play(g_frames);
    game::LevelCalls.Update(-1.0f);
    game::LevelInterface.Update();
    game::LevelStats.MarkFieldReady();
    game::LevelInterface.UpdateLevelEnd();
    if (game::IsScreenActive(game::Screen::kLevelResults)) game::A7_Update();
    ++g_frames;
    return g_shot_taken;
}

bool Render() {
    if (!g_hge->Gfx_BeginScene(0)) return false;
    g_hge->Gfx_Clear(0xFF1A2A3A);
    game::LevelInterface.Render();
    if (game::IsScreenActive(game::Screen::kLevelResults)) game::A7_Render();
    if (g_frames >= g_frames_before_shot && !g_shot_taken) {
        g_hge->System_Snapshot(g_shot_path.c_str());
        g_shot_taken = true;
    }
    g_hge->Gfx_EndScene();
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: %s <game folder> [frames [ending]] <output png>\n", argv[0]);
        return 2;
    }
    g_shot_path = std::filesystem::absolute(argv[argc - 1]).string();
    if (argc >= 4) g_frames_before_shot = std::atoi(argv[2]);
    if (argc == 5) g_ending = argv[3];
    std::filesystem::current_path(argv[1]);
    HGE* real = hgeCreate(HGE_VERSION);
    if (!real) return 1;
    golden::FixedClockHge hge(real, kFrameDelta);
    g_hge = &hge;
    AttachHgeForTests(&hge, std::filesystem::temp_directory_path().string());
    if (!golden::OpenSceneWindow(&hge, "interface_scene", kWidth, kHeight, Frame, Render)) {
        hge.Release();
        return 1;
    }
    const int result = golden::RunScene(&hge, LoadData, g_shot_taken) ? 0 : 1;
    game::LevelInterface.Clear();
    SceneRegistry::Instance().Clear();
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
