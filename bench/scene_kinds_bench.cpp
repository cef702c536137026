// One frame of the busiest sea and temple scenes of the demo data: serene
// with ten groups of birds and fish, each held at ten members, and the
// temple by night with 100 blinking stars and ten leaf effects. The level's
// background update and render, submitted to the recording fake. The target
// is under 1 ms of CPU a frame each.
//
// Counters: quads (drawn per frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "game/backgrounds/background_manager.h"
#include "game/shell/tick.h"
#include "platform/fake_hge.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Ten groups, every one spawning on each tick up to ten members.
const char kSereneFull[] = R"lua(
local s = scenario_1
s.serene = { num = 10 }
for g = 1, 10 do
    s.serene["group_" .. g] = { ver = 1, max = 10, scale = { 0.6, 1.1 }, fx_v = g % 2 == 0 and "bg_bob" or "bg_flap",
                                fx_h = g % 2 == 0 and "bg_cross_fish" or "bg_cross_gull", y = { 60 + g * 20, 200 + g * 40 },
                                node_left = g % 2 == 0 and "gb14_fish_left" or "gb14_gull_left",
                                node_right = g % 2 == 0 and "gb14_fish_right" or "gb14_gull_right", on_boat = (g % 4) - 1 }
end
)lua";

// A hundred stars and ten leaf effects.
const char kZeusFull[] = R"lua(
local s = scenario_1
s.num_star_blink, s.num_leaf_effect, s.leaf_effect = 100, 10, {}
for i = 1, 10 do s.leaf_effect[i] = i % 2 == 0 and "effect_surf_leaf_left" or "effect_surf_leaf_right" end
)lua";

void RunSceneFrames(benchmark::State& state, const char* kind, const char* extra, const char* extra_nodes) {
    const std::string data = BENCH_DATA_DIR;
    const fs::path old_cwd = fs::current_path();
    const fs::path work = fs::temp_directory_path() / "aurenfield3_scene_kinds_bench";
    fs::create_directories(work / "config_gamedata" / "g_back");
    {
        std::ofstream(work / "config_gamedata" / "g_back" / (std::string(kind) + ".lua"))
            << ReadText(data + "/config_gamedata/g_back/" + kind + ".lua") << extra;
    }
    fs::current_path(work);
    platform::FakeHge::Install();
    HGE* hge = hgeCreate(HGE_VERSION);
    platform::FakeHge* fake = platform::FakeHge::Instance();
    tern_engine::AttachHgeForTests(hge, work.string());
    tern_engine::Lua::GetEngineState()->DoString("TEXTURES = {} IMAGES = {} NODES = {} FX = {} SOUNDS = {} PS = {}");
    tern_engine::Lua::GetEngineState()->DoFile(data + "/descriptors/shared.lua");
    tern_engine::Lua::GetEngineState()->DoFile(data + "/descriptors/backgrounds.lua");
    tern_engine::Lua::GetEngineState()->DoString(extra_nodes);
    tern_engine::SetRandomState(7);
    game::ResetTick();
    game::LevelBackground.Load(kind, 1);
    fake->frame_delta = 1.0f / 60;
    const auto frame = [&] {
        fake->quads.clear();
        fake->log_lines.clear();
        fake->StepFrame();
        game::UpdateTick();
        game::LevelBackground.Update();
        game::LevelBackground.Render();
    };
    for (int i = 0; i < 240; ++i) frame();  // four seconds: the groups are full
    for (auto _ : state) frame();
    state.counters["quads"] = static_cast<double>(fake->quads.size());
    game::LevelBackground.Unload();
    tern_engine::ResetResourceManagerForTests();
    tern_engine::ResetEngineForTests();
    platform::FakeHge::Uninstall();
    fs::current_path(old_cwd);
    fs::remove_all(work);
}

void BM_SereneGroupsAtTheirLimit(benchmark::State& state) { RunSceneFrames(state, "g_back_serene", kSereneFull, ""); }
BENCHMARK(BM_SereneGroupsAtTheirLimit)->Unit(benchmark::kMicrosecond);

void BM_ZeusHundredStarsTenLeaves(benchmark::State& state) {
    RunSceneFrames(state, "g_back_zeus_night", kZeusFull,
                   "for i = 41, 100 do NODES['gb4_star_blink_' .. i] = NODES['gb4_star_blink_' .. (i - 40)] end");
}
BENCHMARK(BM_ZeusHundredStarsTenLeaves)->Unit(benchmark::kMicrosecond);

}  // namespace
