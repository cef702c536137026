// The board of a full 16 x 11 level with a chip in every cell: one level
// start (Open: reset, load, start fill) and one frame of the board's drawing
// passes, on the recording fake. Counter: ns_per_cell of a drawn frame (the
// target is at most 2,000 ns, so a frame of the whole board stays under
// 0.4 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_texture.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/shell/game_scripts.h"
#include "platform/fake_hge.h"

using namespace tern_engine;

namespace {

void SetUpLevel() {
    static bool done = false;
    if (done) return;
    done = true;
    platform::FakeHge::Install();
    AttachHgeForTests(hgeCreate(HGE_VERSION), std::filesystem::temp_directory_path().string());
    Lua::GetEngineState()->DoString(R"lua(
TEXTURES = {} IMAGES = { sq = { tex = "none", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, x = 0, y = 0, w = 56, h = 56 } }
local function pic(name)
    return { id = name, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
             children = { { type = 1, image = "sq", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } } }
end
NODES = setmetatable({}, { __index = function(_, name) return pic(name) end })
FX = { nofx = { stopflags = 0, lifetime = 0, pos = { 0, 0, 0, 0 } } }
)lua");
    InitTextures();
    game::GameScript.DoString(R"lua(
g_interface = { effect_chip_flash_time = { 3000, 6000 }, tip_tile_wavepause = { 4000 } }
levels_startxy = { bench = { 107, 58 } }
levels_chips = { bench = { num = 5, skin = { 0, 1, 2, 3, 4 } } }
levels_ver = { bench = {} }
)lua");
    game::LevelLua.DoString(R"lua(
tiles = {} for r = 0, 10 do local row = {} for c = 1, 16 do row[c] = 1 + (c + r) % 3 end tiles["yy_" .. r] = row end
predefined_element = { { element = 91, pos = { 3, 3 } }, { element = 18, pos = { 5, 5 } }, { element = 99, pos = { 6, 6 } } }
)lua");
    game::CurrentLevelName = "bench";
    game::CurrentLevelMode = "normal";
    SetRandomState(1);
}

void BM_BoardOpen(benchmark::State& state) {
    SetUpLevel();
    for (auto _ : state) game::Board.Open();
}
BENCHMARK(BM_BoardOpen)->Unit(benchmark::kMicrosecond);

void BM_BoardRenderFrame(benchmark::State& state) {
    SetUpLevel();
    game::Board.Open();
    game::Board.StartAppearance();
    platform::FakeHge* fake = platform::FakeHge::Instance();
    for (auto _ : state) {
        fake->quads.clear();
        game::Board.Render();
    }
    state.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(game::kBoardCells), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoardRenderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
