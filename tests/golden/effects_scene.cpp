// Builds the demo effects scene of the game data by name (particle systems
// of every emitter shape and affector, a mesh for each distortion module,
// a lightning bolt), runs it through the scene registry for a fixed number
// of frames of a fixed length with a fixed random seed in the real window,
// and saves the last picture as a PNG for an exact comparison.
//
// usage: golden_effects_scene <game folder> <output png>
// The game folder holds the descriptors and the generated textures.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_fx_modules.h"
#include "engine/tern_lua.h"
#include "engine/tern_mesh_modules.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_texture.h"
#include "tests/golden/fixed_clock_hge.h"
#include "tests/golden/registry_scene.h"
#include "tests/golden/scene_window.h"

using namespace tern_engine;

namespace {

const int kWidth = 640, kHeight = 480;
const float kFrameDelta = 1.0f / 30;
const int kFramesBeforeShot = 60;  // two seconds: every emitter is running

golden::RegistryScene& g_scene = golden::g_registry_scene;

// The engine start-up steps the scene needs, and its descriptor files with
// the texture files made absolute: they are looked up beside the program,
// which this is not.
bool LoadData(const std::string& game_dir) {
    Lua::State* lua = Lua::GetEngineState();
    if (lua->DoString("NODES = {}") != 0) return false;
    const char* const files[] = {"textures", "images", "ps", "nodes_effects"};
    for (const char* name : files) {
        if (lua->DoFile(game_dir + "/descriptors/" + name + ".lua") != 0) return false;
    }
    const std::string fix =
        "for _, t in pairs(TEXTURES) do t.file = [[" + game_dir + "/]] .. (string.gsub(t.file, '\\\\', '/')) end";
    if (lua->DoString(fix) != 0) return false;
    InitTextures();
    RegisterMeshModules(GetMeshModuleRegistry());
    RegisterEmitterShapes();
    RegisterAffectors();
    ParticleSystemManager::LoadTemplates();
    SetRandomState(20240607);
    g_scene.root = NodeFactory::Instance().CreateNode("demo_effects");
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
    g_scene.clear_color = 0xFF101828;
    g_scene.frames_before_shot = kFramesBeforeShot;
    if (!golden::OpenSceneWindow(&hge, "effects_scene", kWidth, kHeight, golden::RegistrySceneFrame, golden::RegistrySceneRender)) {
        hge.Release();
        return 1;
    }
    const int result = golden::RunScene(&hge, [&] { return LoadData(game_dir); }, g_scene.shot_taken) ? 0 : 1;
    SceneRegistry::Instance().Clear();
    g_scene.root.reset();
    ParticleSystemManager::Clear();
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
