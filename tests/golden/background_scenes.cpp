// Builds every background scene of the demo data through the level's
// background manager, one after another in the real window, each on a fixed
// clock with a seeded generator, and saves one picture of each after a set
// number of frames: <output folder>/<kind name>.png.
//
// usage: golden_background_scenes <game folder> <output folder>
// The game folder holds the descriptors, background files and textures; it
// becomes the working folder, as it is for the game.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "game/backgrounds/background_manager.h"
#include "game/shell/tick.h"
#include "tests/golden/fixed_clock_hge.h"
#include "tests/golden/game_folder.h"
#include "tests/golden/scene_window.h"

namespace {

const int kWidth = 1024, kHeight = 768;
const float kFrameDelta = 0.025f;  // 25 ms
const int kFramesBeforeShot = 160;  // four seconds: clouds have moved, surfacing nodes are out

struct Scene {
    const char* kind;
    int scenario;
};
// Every kind name; the kinds with scenario tables show their first one.
const Scene kScenes[] = {
    {"g_back_atlant", 1},  {"g_back_bonus", 1},    {"g_back_cave", 1},     {"g_back_lab", 1},
    {"g_back_favn", 1},    {"g_back_octopus", 1},  {"g_back_hydra", 1},    {"g_back_cyclop", 1},
    {"g_back_meadow", 1},  {"g_back_coast", 1},    {"g_back_poseidon", 1}, {"g_back_minotaur", 1},
    {"g_back_pompeii", 1}, {"g_back_ehidna", 1},   {"g_back_olimp", 1},
    {"g_back_serene", 1},  {"g_back_stimf", 1},    {"g_back_sea_boats", 1}, {"g_back_sea_boats_blue", 2},
    {"g_back_ship", 1},    {"g_back_stix", 1},     {"g_back_vortex", 1},    {"g_back_zeus_day", 1},
    {"g_back_zeus_night", 1},
};
const int kSceneCount = static_cast<int>(sizeof(kScenes) / sizeof(kScenes[0]));

golden::FixedClockHge* g_hge = nullptr;
std::string g_out_dir;
int g_scene = -1;
int g_frames = 0;
bool g_all_taken = false;

void StartScene(int i) {
    g_scene = i;
    g_frames = 0;
    tern_engine::SetRandomState(20261214u + static_cast<uint32_t>(i));
    game::ResetTick();
    game::LevelBackground.Load(kScenes[i].kind, kScenes[i].scenario);
    if (!game::LevelBackground.IsLoaded()) std::fprintf(stderr, "%s did not load\n", kScenes[i].kind);
}

bool Frame() {
    g_hge->StartFrame();
    game::UpdateTick();
    game::LevelBackground.Input();
    game::LevelBackground.Update();
    ++g_frames;
    return g_all_taken;
}

bool Render() {
    if (!g_hge->Gfx_BeginScene(0)) return false;
    g_hge->Gfx_Clear(0xFF000000);
    game::LevelBackground.Render();
    const bool shot = g_frames >= kFramesBeforeShot;
    if (shot) g_hge->System_Snapshot((g_out_dir + "/" + kScenes[g_scene].kind + ".png").c_str());
    g_hge->Gfx_EndScene();
    if (shot) {
        game::LevelBackground.Unload();
        if (g_scene + 1 < kSceneCount) {
            StartScene(g_scene + 1);
        } else {
            g_all_taken = true;
        }
    }
    return false;
}

bool LoadData(const std::string& game_dir) {
    if (!golden::LoadGameFolder(game_dir)) return false;
    StartScene(0);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <output folder>\n", argv[0]);
        return 2;
    }
    const std::string game_dir = std::filesystem::absolute(argv[1]).string();
    g_out_dir = std::filesystem::absolute(argv[2]).string();
    std::filesystem::create_directories(g_out_dir);
    HGE* real = hgeCreate(HGE_VERSION);
    if (!real) return 1;
    golden::FixedClockHge hge(real, kFrameDelta);
    g_hge = &hge;
    if (!golden::OpenSceneWindow(&hge, "background_scenes", kWidth, kHeight, Frame, Render)) {
        hge.Release();
        return 1;
    }
    hge.System_SetState(HGE_LOGFILE, (g_out_dir + "/background_scenes.log").c_str());
    const int result = golden::RunScene(&hge, [&] { return LoadData(game_dir); }, g_all_taken) ? 0 : 1;
    game::LevelBackground.Unload();
    tern_engine::ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
