// Disaster 1: fog over the city while asteroids rain down in three streams
// and vast asteroids strike its impact points. As the disaster breaks out,
// eight strikes one after another set the eight fires; when it already
// rages, all eight burn from the start.
#include <algorithm>

#include "engine/tern_core.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_crash.h"
#include "game/city/crash_scene_parts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

struct StreamTuning {
    int min_ms, max_ms;
};
// Per stream: the bounds of an outbreak; ten speed-ups of 150 ms bring them
// down to a raging disaster's.
const StreamTuning kOutbreakStreams[3] = {{5500, 7500}, {5500, 8000}, {6000, 8500}};
const StreamTuning kRagingStreams[3] = {{4000, 6000}, {4000, 6500}, {4500, 7000}};
const float kAsteroidTop[3] = {-20, -40, -50};
const char* const kImpacts = "c1_vast_pos";

}  // namespace

void CityCrashModule::StartCrash1(int slot) {
    Crash1State& s = crash1;
    const bool outbreak = IsOutbreak(slots[slot], 1);
    s.fog = MakeSceneNode("m_c1_fog", outbreak);
    for (int i = 0; i < Crash1State::kFires; ++i) {
        s.fires[i] = NodeFactory::Instance().CreateNode(Numbered("m_c1_fire_%1%", i + 1));
    }
    s.fires_shown = s.fires_scheduled = outbreak ? 0 : Crash1State::kFires;
    for (int n = 0; n < 3; ++n) {
        const StreamTuning& t = outbreak ? kOutbreakStreams[n] : kRagingStreams[n];
        s.streams[n].Init(t.min_ms, t.max_ms, outbreak ? 1000 : 500, outbreak ? 150 : 0);
    }
    // No vast asteroid is in flight, and none left from a former start lights a fire.
    for (bool& used : s.vast_used) used = false;
    for (bool& lights : s.vast_lights_fire) lights = false;
    s.vast_interval_min_ms = 4000;
    s.vast_interval_max_ms = 6000;
    s.vast_elapsed_ms = 0;
    s.vast_interval_ms = RandomInRange(s.vast_interval_min_ms, s.vast_interval_max_ms);
    s.impact_count = std::min(CommonListLength(kImpacts), Crash1State::kImpacts);
    for (int i = 0; i < s.impact_count; ++i) s.impacts[i] = CommonPoint(kImpacts, i + 1);
    s.fire_timer.Start(10);
    s.pending_fire = -1;
}

void CityCrashModule::LaunchAsteroid(int n) {
    const float x = static_cast<float>(RandomInRange(-100, 800));
    pool_551.AddByNameMoving(Numbered("m_c1_ast_%1%", n + 1), Numbered("m_c1_ast_fly_%1%", n + 1), x,
                             kAsteroidTop[n], 0, 0);
    PlayVariant(n == 0 ? "m_c1_ast_1_%1%" : (n == 1 ? "m_c1_ast_2_%1%" : "m_c1_ast_3_%1%"));
}

void CityCrashModule::LaunchVast() {
    Crash1State& s = crash1;
    int i = 0;
    while (i < Crash1State::kVast && s.vast_used[i]) ++i;
    if (i == Crash1State::kVast) return;  // all in flight: a pending fire waits for the next launch
    s.vast_lights_fire[i] = false;
    int k = RandomInRange(0, s.impact_count);
    if (s.pending_fire != -1) {
        s.vast_lights_fire[i] = true;
        k = s.pending_fire;
        s.pending_fire = -1;
    }
    const hgeVector t = s.impacts[k];
    s.vast_target[i] = t;
    const float from_x = t.x - static_cast<float>(RandomInRange(100, 300));
    s.vast_id[i] = pool_551.AddByNameMoving("m_c1_vast_1", "m_c1_vast_fly_1", from_x, t.y - 750, t.x, t.y);
    s.vast_used[i] = true;
    PlayVariant("m_c1_ast_1_%1%");
}

void CityCrashModule::UpdateCrash1(int) {
    Crash1State& s = crash1;
    const int dt = GetFrameDeltaMs();
    for (int n = 0; n < 3; ++n) {
        if (s.streams[n].Step(dt)) LaunchAsteroid(n);
    }
    // The fire schedule: each fire sends a vast asteroid at once.
    if (s.fires_scheduled < Crash1State::kFires && s.fire_timer.Update()) {
        s.pending_fire = s.fires_scheduled;
        s.vast_elapsed_ms = s.vast_interval_ms + 1;
        ++s.fires_scheduled;
        s.fire_timer.Start(RandomInRange(500, 1500));
    }
    s.vast_elapsed_ms += dt;
    if (s.vast_elapsed_ms > s.vast_interval_ms) {
        s.vast_elapsed_ms -= s.vast_interval_ms;
        s.vast_interval_ms = RandomInRange(s.vast_interval_min_ms, s.vast_interval_max_ms);
        LaunchVast();
    }
    // Strikes: a flight that has landed bursts where it aimed.
    for (int i = 0; i < Crash1State::kVast; ++i) {
        if (!s.vast_used[i] || !pool_551.IsDone(s.vast_id[i])) continue;
        s.vast_used[i] = false;
        const hgeVector t = s.vast_target[i];
        pool_551.AddByNameMoving("m_c1_vast_expl_1", "m_c1_vast_expl_1", t.x, t.y, 0, 0);
        if (s.vast_lights_fire[i] && s.fires_shown < Crash1State::kFires) ++s.fires_shown;
        PlayVariant("m_c1_ast_expl_%1%");
    }
}

void CityCrashModule::RenderCrash1(int) {
    Crash1State& s = crash1;
    if (s.fog) UpdateAndRenderNode(s.fog);
    for (int i = 0; i < s.fires_shown; ++i) {
        if (s.fires[i]) UpdateAndRenderNode(s.fires[i]);
    }
}

void CityCrashModule::DissolveCrash1() {
    Crash1State& s = crash1;
    StartNodeFx(s.fog, "m_c1_fog_dis");
    for (int i = 0; i < Crash1State::kFires; ++i) StartNodeFx(s.fires[i], Numbered("m_c1_fire_%1%_dis", i + 1));
    for (SpawnStream& stream : s.streams) stream.Stop();
    s.vast_interval_ms = SpawnStream::kStopped;
}

void CityCrashModule::EndCrash1(int slot) { RunSceneEnd(1, slot); }

}  // namespace game
