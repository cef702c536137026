// Loads the demo level "level_1_02_normal" onto the board under a fixed
// random seed and draws it in the real window for a fixed number of frames
// of a fixed length; the upper part of the board, where the level keeps
// its items, blockers and black chips, fills the picture, saved as a PNG for
// an exact comparison.
//
// usage: golden_board_scene <game folder> <output png>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "tests/golden/fixed_clock_hge.h"
#include "tests/golden/game_folder.h"
#include "tests/golden/scene_window.h"

using namespace tern_engine;

namespace {

const int kWidth = 512, kHeight = 384;
const float kFrameDelta = 0.025f;
const int kFramesBeforeShot = 24;  // the black chips have swollen into place
const char kLevel[] = "level_1_02_normal";

golden::FixedClockHge* g_hge = nullptr;
std::string g_shot_path;
int g_frames = 0;
bool g_shot_taken = false;

bool Frame() {
    g_hge->StartFrame();
    SceneRegistry::Instance().Update();
    ++g_frames;
    return g_shot_taken;
}

bool Render() {
    if (!g_hge->Gfx_BeginScene(0)) return false;
    g_hge->Gfx_Clear(0xFF1C2430);
    game::Board.Render();
    if (g_frames >= kFramesBeforeShot && !g_shot_taken) {
        g_hge->System_Snapshot(g_shot_path.c_str());
        g_shot_taken = true;
    }
    g_hge->Gfx_EndScene();
    return false;
}

bool LoadLevel(const std::string& game_dir) {
    if (!golden::LoadGameFolder(game_dir)) return false;
    LoadResourceGroup("100");
    const std::string levels = game_dir + "/config_gamedata/levels/";
    // The board's corner into the picture.
    if (game::GameScript.DoString(std::string("levels_startxy.") + kLevel + " = { -230, -26 }") != 0) return false;
    game::CurrentLevelName = kLevel;
    game::CurrentLevelMode = "normal";
    if (game::LevelLua.DoFile(levels + kLevel + ".lua") != 0) return false;
    SetRandomState(20261214);
    game::Board.Open();
    game::Board.StartAppearance();
    // The picture is of the whole layout: every cell appears at once.
    game::Board.wave_time = 1 << 30;
    game::Board.StepAppearance();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <output png>\n", argv[0]);
        return 2;
    }
    const std::string game_dir = std::filesystem::absolute(argv[1]).string();
    g_shot_path = argv[2];
    HGE* real = hgeCreate(HGE_VERSION);
    if (!real) return 1;
    golden::FixedClockHge hge(real, kFrameDelta);
    g_hge = &hge;
    if (!golden::OpenSceneWindow(&hge, "board_scene", kWidth, kHeight, Frame, Render)) {
        hge.Release();
        return 1;
    }
    const int result = golden::RunScene(&hge, [&] { return LoadLevel(game_dir); }, g_shot_taken) ? 0 : 1;
    game::Board.ClearPools();
    SceneRegistry::Instance().Clear();
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
