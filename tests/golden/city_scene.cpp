// The city map of a planted player (three buildings restored, in their
// first, second and third looks) drawn from the game's data in the real
// window on a fixed clock with a seeded generator; after a set number of
// frames the picture is saved as <output folder>/city.png. The city's own
// resource group is loaded as the map loading loads it.
//
// usage: golden_city_scene <game folder> <output folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "game/city/city_map.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/tick.h"
#include "tests/golden/fixed_clock_hge.h"
#include "tests/golden/game_folder.h"
#include "tests/golden/scene_window.h"

using namespace tern_engine;

namespace {

const int kWidth = 1024, kHeight = 768;
const float kFrameDelta = 0.025f;  // 25 ms
const int kFramesBeforeShot = 120;  // three seconds: the water has moved, the buildings stand

golden::FixedClockHge* g_hge = nullptr;
std::string g_shot_path;
int g_frames = 0;
bool g_shot_taken = false;

bool LoadData() {
    if (!golden::LoadGameFolder(std::filesystem::current_path().string())) return false;
    SetRandomState(20261214);
    LoadResourceGroup("0");

    // The planted player: the fourth, sixth and eighth buildings restored.
    game::PlayerProfile& p = game::CurrentProfile;
    p = game::PlayerProfile();
    p.is_map_build[3] = p.is_map_build[5] = p.is_map_build[7] = true;
    p.build_variant[5] = 1;
    p.build_variant[7] = 2;
    game::ResetTick();
    if (!game::CityMap.Load()) return false;
    game::CityMap.Open();
    return true;
}

bool Frame() {
    g_hge->StartFrame();
    game::UpdateTick();
    SceneRegistry::Instance().Update();
    game::CityMap.Update();
    ++g_frames;
    return g_shot_taken;
}

bool Render() {
    if (!g_hge->Gfx_BeginScene(0)) return false;
    g_hge->Gfx_Clear(0xFF000000);
    game::CityMap.Render();
    if (g_frames >= kFramesBeforeShot && !g_shot_taken) {
        g_hge->System_Snapshot(g_shot_path.c_str());
        g_shot_taken = true;
    }
    g_hge->Gfx_EndScene();
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <output folder>\n", argv[0]);
        return 2;
    }
    const std::string out_dir = std::filesystem::absolute(argv[2]).string();
    std::filesystem::create_directories(out_dir);
    g_shot_path = out_dir + "/city.png";
    std::filesystem::current_path(argv[1]);
    HGE* real = hgeCreate(HGE_VERSION);
    if (!real) return 1;
    golden::FixedClockHge hge(real, kFrameDelta);
    g_hge = &hge;
    AttachHgeForTests(&hge, std::filesystem::temp_directory_path().string());
    if (!golden::OpenSceneWindow(&hge, "city_scene", kWidth, kHeight, Frame, Render)) {
        hge.Release();
        return 1;
    }
    hge.System_SetState(HGE_LOGFILE, (out_dir + "/city_scene.log").c_str());
    const int result = golden::RunScene(&hge, LoadData, g_shot_taken) ? 0 : 1;
    game::CityMap.Close();
    SceneRegistry::Instance().Clear();
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
