// One frame of the busiest demo background, poseidon, with every one of its
// ten surfacing groups held at the cap of 200 nodes (each tick refills what
// has finished): the level's background update and render, submitted to the
// recording fake. The target is under 1 ms of CPU a frame.
//
// Counters: nodes (surfacing nodes alive), quads (drawn per frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/backgrounds/background_manager.h"
#include "game/backgrounds/poseidon_background.h"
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

// The demo file with every surfacing group at its cap, refilled on each tick.
const char kAtCap[] = R"lua(
for _, name in ipairs({ "effect_surf_wave1_1", "effect_surf_wave1_2", "effect_surf_wave2_1", "effect_surf_wave2_2",
                        "effect_surf_ray1l_1", "effect_surf_ray1r_1", "effect_surf_ray2l_1", "effect_surf_ray2r_1" }) do
    local t = _G[name]
    t.min_surfs, t.max_surfs, t.min_surfs_ver, t.max_surfs_ver, t.num_every_time = 200, 200, 1, 1, 200
end
)lua";

void BM_PoseidonBackgroundFrameAtCap(benchmark::State& state) {
    const std::string data = BENCH_DATA_DIR;
    const fs::path old_cwd = fs::current_path();
    const fs::path work = fs::temp_directory_path() / "aurenfield3_background_bench";
    fs::create_directories(work / "config_gamedata" / "g_back");
    {
        std::ofstream(work / "config_gamedata" / "g_back" / "g_back_poseidon.lua")
            << ReadText(data + "/config_gamedata/g_back/g_back_poseidon.lua") << kAtCap;
    }
    fs::current_path(work);
    platform::FakeHge::Install();
    HGE* hge = hgeCreate(HGE_VERSION);
    platform::FakeHge* fake = platform::FakeHge::Instance();
    tern_engine::AttachHgeForTests(hge, work.string());
    tern_engine::Lua::GetEngineState()->DoString("TEXTURES = {} IMAGES = {} NODES = {} FX = {} SOUNDS = {} PS = {}");
    tern_engine::Lua::GetEngineState()->DoFile(data + "/descriptors/shared.lua");
    tern_engine::Lua::GetEngineState()->DoFile(data + "/descriptors/backgrounds.lua");
    tern_engine::SetRandomState(7);
    game::ResetTick();
    game::LevelBackground.Load("g_back_poseidon", 1);
    fake->frame_delta = 1.0f / 60;
    const auto frame = [&] {
        fake->quads.clear();
        fake->log_lines.clear();
        fake->StepFrame();
        game::UpdateTick();
        game::LevelBackground.Update();
        game::LevelBackground.Render();
    };
    for (int i = 0; i < 120; ++i) frame();  // two seconds: the groups are full
    for (auto _ : state) frame();
    int nodes = 0;
    for (int i = 0; i < game::PoseidonBackground::kGroups; ++i) nodes += game::PoseidonScene.Group(i).InUseCount();
    state.counters["nodes"] = nodes;
    state.counters["quads"] = static_cast<double>(fake->quads.size());
    game::LevelBackground.Unload();
    tern_engine::ResetResourceManagerForTests();
    tern_engine::ResetEngineForTests();
    platform::FakeHge::Uninstall();
    fs::current_path(old_cwd);
    fs::remove_all(work);
}
BENCHMARK(BM_PoseidonBackgroundFrameAtCap)->Unit(benchmark::kMicrosecond);

}  // namespace
