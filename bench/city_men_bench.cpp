// One frame of 500 live townsfolk walking across the city map: their
// update (quest step, motion, icon and balloon clocks), their drawing into
// the depth-sorted draw queue and its flush, on the recording fake. The
// target is at most 1 ms of CPU a frame.
//
// Counters: men, quads (drawn per frame).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "game/city/city_map.h"
#include "game/city/city_men.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/draw_queue.h"
#include "platform/fake_hge.h"

namespace {

// The pictures all use the one image p, and the left and right walkers are the same table. The
// walker and walk parts of those names also appear as the type in kMen and the node in kQuests,
// and m_fx_walk is the effect the quest names, so rename them together.
const char kDescriptors[] = R"lua(
TEXTURES = {} IMAGES = {} FX = {} SOUNDS = {} PS = {} GUI = {}
TEXTURES.t = { file = "none.png" }
IMAGES.p = { tex = "t", hot_spot = { 0, 0 }, x = 0, y = 0, w = 8, h = 8 }
NODES = {}
local nd = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
NODES.empty = { node_data = nd }
for _, n in ipairs({ "m_man_icon_main", "m_man_dtext_main", "m_man_shadow" }) do
    NODES[n] = { type = 1, image = "p", node_data = nd }
end
NODES.empty_anim = { type = 1, image = "p", node_data = nd }
NODES.m_man_walker_walk_l = { type = 1, image = "p", node_data = nd }
NODES.m_man_walker_walk_r = NODES.m_man_walker_walk_l
NODES.nt_m_covertext_default_left = { type = 4, font = "", text = "", node_data = nd }
NODES.nt_m_covertext_default_right = NODES.nt_m_covertext_default_left
NODES.nt_empty = NODES.nt_m_covertext_default_left
texts = { man_names = { "Walker" }, man_status = {} }
FX.m_fx_walk = { stopflags = 2, restarts = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 }, motion = { type = 1 },
                 velocity = { type = 1, param = 0, data = { 0, 30, 30 } } }
FX.noalpha = { stopflags = 0, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 } }
FX.nofx = FX.noalpha
)lua";

// Each man is a global table whose name is listed in different_man. All 500 share one start
// rectangle and have q_walk as their sole quest, so the load is uniform.
const char kMen[] = R"lua(
different_man = {}
for i = 1, 500 do
    local name = "man_" .. i
    different_man[i] = name
    _G[name] = { name = 1, type = "walker", stype = "walker", start_rect = { 0, 0, 1000, 700 },
                 active_term = { "", false }, quests = { { "q_walk", 100 } } }
end
)lua";

// The quest's single action is a walk to a destination in the same rectangle the men start in, so
// no other kind of action enters the measurement.
const char kQuests[] = R"lua(
q_walk = { term = { "", false },
           actions = { { type = "qa_goto", dest_rect = { 0, 0, 1000, 700 }, fx = "m_fx_walk", node = "walk" } } }
)lua";

// Drives the men directly, without loading or opening the city map, so buildings and water add
// nothing to the time.
void BM_CityFrame500WalkingMen(benchmark::State& state) {
    platform::FakeHge::Install();
    HGE* hge = hgeCreate(HGE_VERSION);
    platform::FakeHge* fake = platform::FakeHge::Instance();
    tern_engine::AttachHgeForTests(hge, "/tmp");
    tern_engine::Lua::GetEngineState()->DoString(kDescriptors);
    // The men, their quests and the icon table go into separate script states, and all of them are
    // filled before CityMen.Load runs.
    game::MapScripts[1].DoString(kMen);
    game::MapScripts[2].DoString(kQuests);
    game::MapScripts[3].DoString("m_man_icons = { empty = 'empty' }");
    game::GameScript.DoString("m_common = { man_icon_general_time = 3000 }");
    tern_engine::SetRandomState(7);
    // The settings live in a global, so defaults are put in to keep values from an earlier map out
    // of this run.
    game::CityMap.settings = game::CityMapSettings();
    game::CityMen.Load();
    fake->frame_delta = 1.0f / 60;
    // The flush comes after the men have rendered, since that is when the queue has their drawing.
    // Nothing else in this loop flushes it, so without that call the queued drawing would not be
    // part of the frame.
    const auto frame = [&] {
        fake->quads.clear();
        fake->log_lines.clear();
        fake->StepFrame();
        game::CityMen.Update();
        game::CityMen.Render();
        game::SceneDrawQueue.Flush();
    };
    // Sixty untimed frames, one second of game time, let the men get under way before measuring.
    for (int i = 0; i < 60; ++i) frame();
    // Counts the men actually live instead of assuming 500, so a failed load shows in the counter.
    // It is taken after the warm-up and before the timed frames, which keeps the scan out of the
    // timing.
    int live = 0;
    for (int i = 0; i < game::CityMen.count; ++i) live += game::CityManArray[i].live ? 1 : 0;
    for (auto _ : state) frame();
    state.counters["men"] = live;
    state.counters["quads"] = static_cast<double>(fake->quads.size());
    // The men are held in globals that outlast this function, so the count drops to zero before
    // the resource manager and engine are reset.
    game::CityMen.count = 0;
    tern_engine::ResetResourceManagerForTests();
    tern_engine::ResetEngineForTests();
}
BENCHMARK(BM_CityFrame500WalkingMen)->Unit(benchmark::kMicrosecond);

}  // namespace
