// Builds the demo scene of the game data by name, runs it through the scene
// registry for a fixed number of frames of a fixed length in the real
// window, and saves the last picture as a PNG for an exact comparison.
//
// usage: golden_node_scene <game folder> <output png>
// The game folder holds the descriptors and the generated textures.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "tests/golden/fixed_clock_hge.h"
#include "tests/golden/game_folder.h"
#include "tests/golden/registry_scene.h"
#include "tests/golden/scene_window.h"

using namespace tern_engine;

namespace {

const int kWidth = 512, kHeight = 384;
const float kFrameDelta = 0.025f;  // 25 ms, whatever the machine's pace
const int kFramesBeforeShot = 20;  // half a second: the counter is mid-fade

golden::RegistryScene& g_scene = golden::g_registry_scene;

bool LoadData(const std::string& game_dir) {
    if (!golden::LoadGameFolder(game_dir)) return false;
    SetRandomState(20240601);
    g_scene.root = NodeFactory::Instance().CreateNode("demo_scene");
    SceneRegistry::Instance().Add(g_scene.root, true, true);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <output png>\n", argv[0]);
        return 2;
    }
    const std::string game_dir = std::filesystem::absolute(argv[1]).string();
    g_scene.shot_path = argv[2];
    HGE* real = hgeCreate(HGE_VERSION);
    if (!real) return 1;
    golden::FixedClockHge hge(real, kFrameDelta);
    g_scene.hge = &hge;
    g_scene.clear_color = 0xFF283040;
    g_scene.frames_before_shot = kFramesBeforeShot;
    if (!golden::OpenSceneWindow(&hge, "node_scene", kWidth, kHeight, golden::RegistrySceneFrame, golden::RegistrySceneRender)) {
        hge.Release();
        return 1;
    }
    const int result = golden::RunScene(&hge, [&] { return LoadData(game_dir); }, g_scene.shot_taken) ? 0 : 1;
    SceneRegistry::Instance().Clear();
    g_scene.root.reset();
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
