// The exit question of the main menu as the game data draws it: the marble
// window with its figure, question and buttons over the screen shadow,
// built by the game's own dialog code in the real window, held still after
// its appear animation on a fixed clock, with the pointer over "yes" (the
// glad figure and the button's cover look). The picture is saved as a PNG
// for an exact comparison.
//
// usage: golden_exit_question_scene <game folder> <output png>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "game/screens/a10_exit.h"
#include "tests/golden/fixed_clock_hge.h"
#include "tests/golden/game_folder.h"
#include "tests/golden/scene_window.h"

using namespace tern_engine;

namespace {

const int kWidth = 1024, kHeight = 768;
const float kFrameDelta = 0.025f;
const int kFramesBeforeShot = 30;  // the appear animation (380 ms) is long over

struct Scene {
    golden::FixedClockHge* hge = nullptr;
    std::string shot_path;
    int frames = 0;
    bool shot_taken = false;
} g;

bool Frame() {
    g.hge->StartFrame();
    game::A10_Update();
    ++g.frames;
    return g.shot_taken;
}

bool Render() {
    if (!g.hge->Gfx_BeginScene(0)) return false;
    g.hge->Gfx_Clear(0xFF5E8AB0);
    game::A10_Render();
    if (g.frames >= kFramesBeforeShot && !g.shot_taken) {
        g.hge->System_Snapshot(g.shot_path.c_str());
        g.shot_taken = true;
    }
    g.hge->Gfx_EndScene();
    return false;
}

bool LoadData(const std::string& game_dir) {
    if (!golden::LoadGameFolder(game_dir)) return false;
    game::A10_Open();
    game::A10_OnEnterYes(nullptr);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <output png>\n", argv[0]);
        return 2;
    }
    const std::string game_dir = std::filesystem::absolute(argv[1]).string();
    g.shot_path = argv[2];
    HGE* real = hgeCreate(HGE_VERSION);
    if (!real) return 1;
    golden::FixedClockHge hge(real, kFrameDelta);
    g.hge = &hge;
    if (!golden::OpenSceneWindow(&hge, "exit_question_scene", kWidth, kHeight, Frame, Render)) {
        hge.Release();
        return 1;
    }
    const int result = golden::RunScene(&hge, [&] { return LoadData(game_dir); }, g.shot_taken) ? 0 : 1;
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
