// One frame of the city map with 36 buildings of 30 look nodes each (1080
// nodes, every layer-code form), the hover and click pass, the buildings'
// event clocks, the draw queue and the water: the city's input, update and
// render on the recording fake. The target is under 1 ms of CPU a frame.
//
// Counters: nodes (look nodes), quads (drawn per frame).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "game/city/city_buildings.h"
#include "game/city/city_map.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/hit_shapes.h"
#include "platform/fake_hge.h"

namespace {

// Building i stands on a grid nine columns wide, at column i % 9 and row floor(i / 9), and node k
// is shifted by k across and 3k down. For i = 10, k = 30 that gives x = 110 + 30 = 140 and y = 80
// + 150 + 90 = 320. Building 36 is alone in row 4. The hit rectangles built in the benchmark
// repeat this formula, so change both together.
const char kNodes[] = R"lua(
TEXTURES = {} IMAGES = {} FX = {} SOUNDS = {} PS = {} GUI = {}
TEXTURES.t = { file = "none.png" }
IMAGES.p = { tex = "t", hot_spot = { 0, 0 }, x = 0, y = 0, w = 8, h = 8 }
NODES = {}
local nd = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
NODES.empty = { node_data = nd }
for _, n in ipairs({ "m_back_river_main", "m_back_sea_main" }) do NODES[n] = { type = 1, image = "p", node_data = nd } end
for i = 1, 36 do
    for k = 1, 30 do
        NODES["b" .. i .. "_" .. k] = { type = 1, image = "p",
            node_data = { x = (i % 9) * 110 + k, y = 80 + math.floor(i / 9) * 150 + k * 3, hscale = 1, vscale = 1,
                          color = { 255, 255, 255, 255 } } }
    end
end
NODES.nt_m_covertext_default_left = { type = 4, font = "", text = "", node_data = nd }
NODES.nt_m_covertext_default_right = NODES.nt_m_covertext_default_left
)lua";

// Codes go round by 1 + k % 6, so k = 1 takes 1, k = 6 takes 0, and 30 nodes use each of the six
// codes five times. Both looks share one list, which keeps the node count at 30 for either.
const char kBuilds[] = R"lua(
different_builds = {}
local codes = { 0, 1, 2, 1005, 10001, 11020 }
for i = 1, 36 do
    local name = "build_b" .. i
    different_builds[i] = name
    local look = {}
    for k = 1, 30 do look[k] = { "b" .. i .. "_" .. k, codes[1 + k % 6] } end
    _G[name] = { cost_gold = { 1, 2, 3 }, intersect_u = "s" .. i, intersect_b = "s" .. i,
                 gra_unbuild = look, gra_build_1 = look,
                 buevent_table = { { "ev", 50 }, { "free", 50 } },
                 cuevent_table = { { intersect = "s" .. i, table = { { "ev", 100 } } } },
                 ev = { time = 2000, forbidden = 1, man = {} } }
end
)lua";

// The library may call this function several times while it settles the iteration count, so the
// set-up has to work from whatever the previous call's teardown leaves in the globals.
void BM_CityFrame36Buildings(benchmark::State& state) {
    platform::FakeHge::Install();
    HGE* hge = hgeCreate(HGE_VERSION);
    platform::FakeHge* fake = platform::FakeHge::Instance();
    tern_engine::AttachHgeForTests(hge, "/tmp");
    tern_engine::Lua::GetEngineState()->DoString(kNodes);
    game::MapScripts[4].DoString(kBuilds);
    game::MapScripts[9].DoString("default = { builds_done = {}, icons = { maxi = 1, veri = 1 } }");
    game::GameScript.DoString("m_common = { build_bquest_ver_time = 500 }");
    // One square per building, keyed s1 to s36 to match intersect_u, intersect_b and the
    // cuevent_table entries in kBuilds.
    std::string shapes = "map = {}\nfor i = 1, 36 do map['s' .. i] = { nr = 1, sx = 0, sy = 0, rect = { { (i % 9) * 110, "
                         "80 + math.floor(i / 9) * 150, 100, 100 } } } end";
    game::IntersectScript.DoString(shapes);
    // A fixed seed repeats the same random sequence in each run, so timings can be compared.
    tern_engine::SetRandomState(7);
    game::CurrentProfile = game::PlayerProfile();
    game::CityMap.Load();
    game::CityMap.Open();
    fake->frame_delta = 1.0f / 60;
    // In grid coordinates this point lies in the square of s22: column 4 starts at x = 440, row 2
    // at y = 380, and 2 * 9 + 4 = 22.
    fake->SetMousePos(500, 400);
    // Both lists are emptied each frame, or they would grow with the iteration count.
    const auto frame = [&] {
        fake->quads.clear();
        fake->log_lines.clear();
        fake->StepFrame();
        game::CityMap.Input();
        game::CityMap.Update();
        game::CityMap.Render();
    };
    // One second of game time at 1/60 passes untimed, which keeps first-frame costs out of the
    // result.
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
    // Worked out, not counted: it must follow the loop bounds in kNodes and kBuilds.
    state.counters["nodes"] = 36 * 30;
    // The list is cleared as a frame starts, so here it holds the last frame alone.
    state.counters["quads"] = static_cast<double>(fake->quads.size());
    game::CityMap.Close();
    game::CityBuildings.count = 0;
    tern_engine::ResetResourceManagerForTests();
    tern_engine::ResetEngineForTests();
}
BENCHMARK(BM_CityFrame36Buildings)->Unit(benchmark::kMicrosecond);

}  // namespace
