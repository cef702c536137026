// The guide's speech balloon in its four corners and two of its sizes (a
// short line and two lines), drawn from the game's data in the real window
// on a fixed clock: eight balloons, each opened by ShowBalloon for a guide
// standing where that corner and size are chosen (the lower rows with the
// menu over the map, so both height limits are used). Once the opening fade
// has ended the picture is saved as <output folder>/guide_balloons.png. A
// balloon that opens with another layout or corner than planned fails the
// run.
//
// usage: golden_guide_balloons <game folder> <output folder>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "game/city/city_guide.h"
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
const int kFramesBeforeShot = 20;  // half a second: the 250 ms opening fade has ended

const char* const kShortLine = "Yes? I am listening.";
const char* const kLongLine = "The harbour wind smells of salt and bread today.";

struct Placement {
    float x, y;
    bool menu_over_map;
    const char* text;
    const char* layout;  // what the size rule must choose for the text
    const char* corner;  // what the position must choose
};

const Placement kPlacements[8] = {
    {30, 40, false, kShortLine, "swin_full_s4", "ul"},
    {30, 200, true, kLongLine, "swin_full_s2", "ul"},
    {994, 40, false, kShortLine, "swin_full_s4", "ur"},
    {994, 200, true, kLongLine, "swin_full_s2", "ur"},
    {994, 460, false, kShortLine, "swin_full_s4", "dr"},
    {994, 720, true, kLongLine, "swin_full_s2", "dr"},
    {30, 460, false, kShortLine, "swin_full_s4", "dl"},
    {30, 720, true, kLongLine, "swin_full_s2", "dl"},
};

golden::FixedClockHge* g_hge = nullptr;
std::string g_shot_path;
int g_frames = 0;
bool g_shot_taken = false;
std::vector<std::unique_ptr<game::CityGuideModule>> g_guides;

bool LoadData() {
    if (!golden::LoadGameFolder(std::filesystem::current_path().string())) return false;
    SetRandomState(20261214);
    LoadResourceGroup("0");
    game::CurrentProfile = game::PlayerProfile();
    game::ResetTick();
    // The map's loading reads the balloon settings and the city's resources;
    // the map itself is not drawn.
    if (!game::CityMap.Load()) return false;

    NodeFactory& factory = NodeFactory::Instance();
    bool as_planned = true;
    for (const Placement& at : kPlacements) {
        auto guide = std::make_unique<game::CityGuideModule>();
        guide->display_name = game::CityGuide.display_name;
        guide->face_node = game::CityGuide.face_node;
        guide->menu_over_map = at.menu_over_map;
        for (auto& sprite : guide->sprite) {
            sprite = factory.CreateNode("empty");
            if (sprite) sprite->SetPosition(at.x, at.y, true);
        }
        guide->balloon_root = factory.CreateNode("m_edip_dtext_main");
        if (!guide->balloon_root) return false;
        guide->balloon_root->SetPosition(at.x, at.y, true);
        guide->ShowBalloon(at.text, "full", 0);
        if (!guide->balloon_open || guide->balloon_layout != at.layout || guide->balloon_corner != at.corner) {
            std::fprintf(stderr, "the guide at %g,%g opened %s %s (open %d), planned %s %s\n", at.x, at.y,
                         guide->balloon_layout.c_str(), guide->balloon_corner.c_str(), guide->balloon_open ? 1 : 0,
                         at.layout, at.corner);
            as_planned = false;
        }
        g_guides.push_back(std::move(guide));
    }
    return as_planned;
}

bool Frame() {
    g_hge->StartFrame();
    game::UpdateTick();
    ++g_frames;
    return g_shot_taken;
}

bool Render() {
    if (!g_hge->Gfx_BeginScene(0)) return false;
    g_hge->Gfx_Clear(0xFF6F8FA8);
    for (const auto& guide : g_guides) guide->RenderBalloon();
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
    g_shot_path = out_dir + "/guide_balloons.png";
    std::filesystem::current_path(argv[1]);
    HGE* real = hgeCreate(HGE_VERSION);
    if (!real) return 1;
    golden::FixedClockHge hge(real, kFrameDelta);
    g_hge = &hge;
    AttachHgeForTests(&hge, std::filesystem::temp_directory_path().string());
    if (!golden::OpenSceneWindow(&hge, "guide_balloons", kWidth, kHeight, Frame, Render)) {
        hge.Release();
        return 1;
    }
    hge.System_SetState(HGE_LOGFILE, (out_dir + "/guide_balloons.log").c_str());
    const int result = golden::RunScene(&hge, LoadData, g_shot_taken) ? 0 : 1;
    g_guides.clear();
    game::CityMap.Close();
    SceneRegistry::Instance().Clear();
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
