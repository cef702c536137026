// Launches the eight heroes one after another, at rank 2, on the demo level
// "level_1_02_normal" under a fixed random seed, as the heroes panel does,
// and draws the board in the real window a fixed number of frames later:
// the launch flashes of Zeus and Poseidon (made small) at the right edge,
// and round each element a launch marked (a swap pick of Zeus, a hit target
// of the others) a hexagon in the colour of the hero who marked it. The part of the board
// where the level keeps its chips, stones, chest and black chips fills the
// picture, saved as a PNG for an exact comparison.
//
// usage: golden_hero_launch_scene <game folder> <output png>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_texture.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "tests/golden/fixed_clock_hge.h"
#include "tests/golden/game_folder.h"
#include "tests/golden/scene_window.h"

using namespace tern_engine;

namespace {

const int kWidth = 448, kHeight = 336;
const float kFrameDelta = 0.025f;
const int kFramesBeforeShot = 10;  // the launch flashes are at their brightest
const char kLevel[] = "level_1_02_normal";
const char* const kHeroes[8] = {"zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena"};
const uint32_t kHeroColours[8] = {0xFFFFE040, 0xFFFF8040, 0xFFFFFFFF, 0xFF40C0FF,
                               0xFFFF4040, 0xFF80FFFF, 0xFF60FF60, 0xFFC060FF};

golden::FixedClockHge* g_hge = nullptr;
std::string g_shot_path;
int g_frames = 0;
bool g_shot_taken = false;
int g_marked_by[game::kBoardCells];
HTEXTURE g_white = 0;  // hero index + 1 of the launch that marked a cell, or 0

bool Frame() {
    g_hge->StartFrame();
    SceneRegistry::Instance().Update();
    ++g_frames;
    return g_shot_taken;
}

// A band three pixels wide from (x0, y0) to (x1, y1), in a flat colour.
void DrawBand(float x0, float y0, float x1, float y1, uint32_t colour) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / len * 1.5f, ny = dx / len * 1.5f;
    hgeQuad q;
    q.tex = g_white;
    const float xs[4] = {x0 + nx, x1 + nx, x1 - nx, x0 - nx}, ys[4] = {y0 + ny, y1 + ny, y1 - ny, y0 - ny};
    for (int k = 0; k < 4; ++k) {
        q.v[k].x = xs[k];
        q.v[k].y = ys[k];
        q.v[k].col = colour;
        q.v[k].tx = q.v[k].ty = 0.5f;
    }
    g_hge->Gfx_RenderQuad(&q);
}

void DrawMark(const game::FieldCell& c, uint32_t colour) {
    const float r = 29.0f, step = 3.14159265f / 3;
    for (int k = 0; k < 6; ++k) {
        DrawBand(c.x + r * std::cos(step * k), c.y + r * std::sin(step * k), c.x + r * std::cos(step * (k + 1)),
                 c.y + r * std::sin(step * (k + 1)), colour);
    }
}

bool Render() {
    if (!g_hge->Gfx_BeginScene(0)) return false;
    g_hge->Gfx_Clear(0xFF1C2430);
    game::Board.Render();
    for (int i = 0; i < game::kBoardCells; ++i) {
        if (g_marked_by[i] > 0) DrawMark(game::Board.cells[i], kHeroColours[g_marked_by[i] - 1]);
    }
    if (g_frames >= kFramesBeforeShot && !g_shot_taken) {
        g_hge->System_Snapshot(g_shot_path.c_str());
        g_shot_taken = true;
    }
    g_hge->Gfx_EndScene();
    return false;
}

bool LoadLevel(const std::string& game_dir) {
    if (!golden::LoadGameFolder(game_dir)) return false;
    Lua::State* lua = Lua::GetEngineState();
    // The launch flashes, made small, keep to the picture's right edge.
    if (lua->DoString("local function place(n, x, y) n.node_data.x, n.node_data.y = x, y "
                      "n.node_data.hscale, n.node_data.vscale = 0.25, 0.25 end "
                      "for r = 1, 3 do place(NODES['g_hero_zeus_fire_main_' .. r], 410, 280) end "
                      "place(NODES.g_hero_poseidon_fire_thundercloud, 410, 60) "
                      "FX.g_hero_launch.hscale.data = { 0, 0.2, 0.2, 1200, 0.3, 0.3 } "
                      "FX.g_hero_launch.vscale.data = { 0, 0.2, 0.2, 1200, 0.3, 0.3 }") != 0) {
        return false;
    }
    LoadResourceGroup("100");
    const std::string levels = game_dir + "/config_gamedata/levels/";
    if (game::GameScript.DoString("g_heroes.artemis.fire_num = { 4, 6, 9 }") != 0) return false;
    // The board's chips, stones, chest and black chips into the picture.
    if (game::GameScript.DoString(std::string("levels_startxy.") + kLevel + " = { -230, -26 }") != 0) return false;
    game::CurrentLevelName = kLevel;
    game::CurrentLevelMode = "normal";
    if (game::LevelLua.DoFile(levels + kLevel + ".lua") != 0) return false;
    g_white = g_hge->Texture_Create(1, 1);
    if (uint32_t* p = g_hge->Texture_Lock(g_white, false, 0, 0, 1, 1)) {
        *p = 0xFFFFFFFF;
        g_hge->Texture_Unlock(g_white);
    }
    SetRandomState(20261214);
    game::Board.Open();
    game::Board.StartAppearance();
    game::Board.wave_time = 1 << 30;
    game::Board.StepAppearance();
    for (int h = 0; h < 8; ++h) {
        game::Board.StartHeroPower(kHeroes[h], 0, 2);
        for (int i = 0; i < game::kBoardCells; ++i) {
            const game::FieldElement& e = game::Board.elements[i];
            if (g_marked_by[i] == 0 && (e.hit_marked || e.power_picked)) g_marked_by[i] = h + 1;
        }
    }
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
    if (!golden::OpenSceneWindow(&hge, "hero_launch_scene", kWidth, kHeight, Frame, Render)) {
        hge.Release();
        return 1;
    }
    const int result = golden::RunScene(&hge, [&] { return LoadLevel(game_dir); }, g_shot_taken) ? 0 : 1;
    game::Board.ClearPools();
    if (g_white) hge.Texture_Free(g_white);
    SceneRegistry::Instance().Clear();
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
