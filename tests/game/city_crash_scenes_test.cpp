// The six disaster scenes on the recording HGE: their spawners, the looks
// each asks for as it breaks out, rages and dissolves, the fires of the
// asteroid strikes, the ghosts and flying fires, the sirens' delayed sounds
// and the storm's and sandstorm's loops. Only the flights' effects have
// descriptors here (short ones, so that flights land); every other name is
// missing, so the log tells what a scene asked for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/city/city_crash.h"
#include "game/city/city_map.h"
#include "game/shell/random_geometry.h"
#include "tests/game/city_life_fixture.h"

namespace {

using namespace game;

class CrashScenesTest : public testing_support::CityLifeTest {
protected:
    void SetUp() override {
        CityLifeTest::SetUp();
        ASSERT_EQ(GameScript.DoString(R"lua(
local function list(n, x0, y0) local t = {} for i = 1, n do t[i] = { x0 + i, y0 + i } end return t end
m_common.c1_vast_pos = list(10, 100, 200)
m_common.c2_ghost_1_start_pos = list(10, 300, 400)
m_common.c6_fire_pos_start = list(10, 0, 0)
m_common.c6_fire_pos_end = list(10, 500, 500)
)lua"),
                  0);
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
local function short(life) return { stopflags = 1, restarts = 0, lifetime = life, pos = { -1000, -1000, -1000, -1000 } } end
FX.m_c1_vast_fly_1 = short(vast_life or 200)
for p = 1, 10 do FX["m_c6_fire_" .. p] = short(300) end
)lua"),
                  0);
        CityCrash.Init();
    }
    void TearDown() override {
        ScriptRandomDraws({});
        CityCrash.Init();
        CityLifeTest::TearDown();
    }
    void Step(int ms) {
        SetFrameMs(ms);
        CityCrash.Update();
        CityCrash.Render();
    }
    void Run(int ms, int frame = 50) {
        for (int t = 0; t < ms; t += frame) Step(frame);
    }
    int Sounds(const std::string& format) {
        int n = 0;
        for (int v = 1; v <= 3; ++v) n += Asked("sound", format + std::to_string(v));
        return n;
    }
};

TEST_F(CrashScenesTest, SpawnStreamSpeedsUpSpawnsOncePerFrameAndStops) {
    SpawnStream s;
    ScriptRandomDraws({6000});
    s.Init(5500, 7500, 1000, 150);
    EXPECT_EQ(s.interval_ms, 6000);
    struct Row {
        int dt;
        bool spawns;
        int speedups, min_ms, max_ms, elapsed_ms;
    };
    ScriptRandomDraws({7000, 4000});
    const Row rows[] = {
        {1000, false, 0, 5500, 7500, 1000},  // not more than the step: no speed-up yet
        {1, false, 1, 5350, 7350, 1001},
        {4999, false, 2, 5200, 7200, 6000},   // a long frame makes one speed-up only
        {1, true, 3, 5050, 7050, 1},          // past the interval: a spawn, a new interval of 7000
        {20000, true, 4, 4900, 6900, 13001},  // one spawn however long the frame (next interval 4900)
        {0, true, 5, 4750, 6750, 8101},       // and the next frame catches up
    };
    for (const Row& r : rows) {
        EXPECT_EQ(s.Step(r.dt), r.spawns) << "dt " << r.dt;
        EXPECT_EQ(s.speedups_done, r.speedups) << "dt " << r.dt;
        EXPECT_EQ(s.interval_min_ms, r.min_ms) << "dt " << r.dt;
        EXPECT_EQ(s.interval_max_ms, r.max_ms) << "dt " << r.dt;
        EXPECT_EQ(s.elapsed_ms, r.elapsed_ms) << "dt " << r.dt;
    }
    // Ten speed-ups bring an outbreak's bounds to a raging disaster's, and no further.
    s.Init(5500, 7500, 1000, 150);
    for (int i = 0; i < 15; ++i) s.Step(1001);
    EXPECT_EQ(s.interval_min_ms, 4000);
    EXPECT_EQ(s.interval_max_ms, 6000);
    s.Stop();
    s.elapsed_ms = 0;
    EXPECT_FALSE(s.Step(999999));
}

TEST_F(CrashScenesTest, EachSceneAppearsByItsModeAndDissolvesAtItsEnd) {
    struct Scene {
        int n;
        std::vector<std::string> nodes;
    };
    const Scene scenes[] = {{1, {"m_c1_fog"}},
                            {2, {"m_c2_darkness", "m_c2_portal"}},
                            {3, {"m_c3_cloud", "m_c3_water", "m_c3_ripples", "m_c3_rain"}},
                            {4, {"m_c4_darkness", "m_c4_wind", "m_c4_sand"}},
                            {5, {"m_c5_fog"}},
                            {6, {"m_c6_fog"}}};
    for (const Scene& scene : scenes) {
        for (const char* kind : {"start", "work"}) {
            const std::string crash = "crash_" + std::to_string(scene.n) + "_";
            const std::string look = std::string(kind) == "start" ? "_app_s" : "_app_w";
            const std::string other = std::string(kind) == "start" ? "_app_w" : "_app_s";
            std::vector<int> before;
            for (const std::string& node : scene.nodes) {
                before.push_back(Asked("fx", node + look) + 100 * Asked("fx", node + other) +
                                 10000 * Asked("fx", node + "_dis"));
            }
            CityCrash.QueueCommand(crash + kind, "", 0);
            Run(500);
            CityCrash.QueueCommand(crash + "end", "", 0);
            Step(20000);  // one long frame runs the whole end
            EXPECT_FALSE(CityCrash.IsAnyActive()) << crash << kind;
            for (size_t i = 0; i < scene.nodes.size(); ++i) {
                const std::string& node = scene.nodes[i];
                const int now = Asked("fx", node + look) + 100 * Asked("fx", node + other) +
                                10000 * Asked("fx", node + "_dis");
                EXPECT_EQ(now - before[i], 10001) << crash << kind << ": " << node;
            }
            CityCrash.Reset();
        }
    }
}

TEST_F(CrashScenesTest, OutbreakFiresLightOneByOneOnTheFirstEightPoints) {
    CityCrash.QueueCommand("crash_1_start", "", 0);
    EXPECT_EQ(CityCrash.crash1.fires_shown, 0);
    EXPECT_EQ(CityCrash.crash1.impact_count, 10);
    std::vector<float> fire_targets;
    std::set<int> seen;
    for (int t = 0; t < 20000; t += 50) {
        Step(50);
        const Crash1State& s = CityCrash.crash1;
        for (int i = 0; i < Crash1State::kVast; ++i) {
            if (s.vast_used[i] && s.vast_lights_fire[i] && seen.insert(s.vast_id[i]).second) {
                fire_targets.push_back(s.vast_target[i].x);
            }
        }
        EXPECT_LE(s.fires_shown, 8);
    }
    EXPECT_EQ(fire_targets, (std::vector<float>{101, 102, 103, 104, 105, 106, 107, 108}));
    EXPECT_EQ(CityCrash.crash1.fires_shown, 8);
    EXPECT_GE(Sounds("m_c1_ast_expl_"), 8) << "each strike is heard";
    EXPECT_GE(Asked("node", "m_c1_vast_expl_1"), 8);

    // Raging: all eight burn at once and no strike lights another.
    CityCrash.Reset();
    CityCrash.QueueCommand("crash_1_work", "", 0);
    EXPECT_EQ(CityCrash.crash1.fires_shown, 8);
    for (int t = 0; t < 12000; t += 50) {
        Step(50);
        for (bool lights : CityCrash.crash1.vast_lights_fire) EXPECT_FALSE(lights);
    }
    EXPECT_GE(Sounds("m_c1_ast_1_"), 3) << "asteroids and vast asteroids fall";
}

TEST_F(CrashScenesTest, AGhostRefusedByAFullPoolIsStillHeard) {
    CityCrash.QueueCommand("crash_2_work", "", 0);
    Step(6000);  // past the first interval of 3500 to 5499 ms
    EXPECT_EQ(Sounds("m_c2_ghost_1_"), 1);
    // The ghost's path effect starts again from its path's start point.
    bool placed = false;
    for (int s = 0; s < KeyedNodePool::kCapacity; ++s) {
        const NodePtr ghost = CityCrash.pool_551.NodeInSlot(s);
        if (ghost && ghost->GetPosition().x > 300 && ghost->GetPosition().x <= 310) placed = true;
    }
    EXPECT_TRUE(placed);

    CityCrash.pool_551.Clear();
    for (int i = 0; i < KeyedNodePool::kCapacity; ++i) ASSERT_GE(CityCrash.pool_551.AddByName("m_node", ""), 0);
    ASSERT_EQ(CityCrash.pool_551.AddByName("m_node", ""), -1);
    Step(6000);
    EXPECT_EQ(Sounds("m_c2_ghost_1_"), 2);
}

TEST_F(CrashScenesTest, FlyingFiresKeepOneInTheAirUntilTheEnd) {
    CityCrash.QueueCommand("crash_6_start", "", 0);
    std::set<int> ids;
    for (int t = 0; t < 5000; t += 50) {
        Step(50);
        if (CityCrash.crash6.fire_id >= 0) ids.insert(CityCrash.crash6.fire_id);
        int flying = 0;
        for (int id : ids) flying += CityCrash.pool_549.IsDone(id) ? 0 : 1;
        EXPECT_LE(flying, 1) << "at " << t;
    }
    EXPECT_GE(ids.size(), 8u) << "each fire leaves right after the one before has landed";
    CityCrash.QueueCommand("crash_6_end", "", 0);
    Run(4300);  // past the end's phase 2
    const size_t launched = ids.size();
    Run(5000);
    if (CityCrash.crash6.fire_id >= 0) ids.insert(CityCrash.crash6.fire_id);
    EXPECT_LE(ids.size(), launched + 1) << "at most the one already armed still leaves";
    EXPECT_TRUE(CityCrash.pool_549.IsDone(CityCrash.crash6.fire_id));
}

TEST_F(CrashScenesTest, SirensAreHeardLaterThroughTheCitysDelayedCalls) {
    CityMap.delayed_calls.Clear();
    CityCrash.QueueCommand("crash_5_work", "", 0);
    Step(7000);  // every stream's first interval has run out: three sirens fly
    EXPECT_EQ(CityMap.delayed_calls.Size(), 3u);
    EXPECT_EQ(Sounds("m_c5_siren_"), 0) << "not yet";
    SetFrameMs(499);
    CityMap.delayed_calls.Update(-1.0f);
    EXPECT_EQ(Sounds("m_c5_siren_"), 0);
    SetFrameMs(2501);
    CityMap.delayed_calls.Update(-1.0f);
    EXPECT_EQ(Sounds("m_c5_siren_"), 3);
}

TEST_F(CrashScenesTest, RainAndWindLoopsAcrossTheMapAndTheirEnds) {
    const auto rain = [this] { return Asked("sound", "m_c3_rain"); };
    const auto wind = [this] { return Asked("sound", "m_c4_wind"); };
    CityCrash.QueueCommand("crash_3_start", "", 0);
    EXPECT_EQ(CityCrash.loop_sound.loop_fade_in_ms, 3000);
    int r = rain();
    Run(200);
    EXPECT_FALSE(CityCrash.loop_sound.loop_started);
    Step(50);
    EXPECT_TRUE(CityCrash.loop_sound.loop_started);
    EXPECT_EQ(rain(), r + 1);

    // The map closes (its loop stops) and opens again: the rain is back 200 ms later.
    CityCrash.StopLoopSounds();
    EXPECT_FALSE(CityCrash.loop_sound.loop_started);
    Step(200);
    EXPECT_FALSE(CityCrash.loop_sound.loop_started);
    Step(1);
    EXPECT_TRUE(CityCrash.loop_sound.loop_started);

    // Once the storm's end has stopped its rain, a map closed and opened
    // again does not bring it back, while a sandstorm still takes the loop.
    CityCrash.QueueCommand("crash_3_end", "", 0);
    Run(4300);
    CityCrash.StopLoopSounds();
    r = rain();
    Run(500);
    EXPECT_EQ(rain(), r);
    EXPECT_FALSE(CityCrash.loop_sound.loop_started);
    int w = wind();
    CityCrash.QueueCommand("crash_4_work", "", 0);
    EXPECT_EQ(CityCrash.loop_sound.loop_fade_in_ms, 500);
    Run(500);
    EXPECT_EQ(wind(), w + 1);
    EXPECT_EQ(rain(), r);

    CityCrash.Reset();
    EXPECT_FALSE(CityCrash.IsAnyActive());

    // Storm and sandstorm raging together share one loop: the first to run takes it.
    CityCrash.QueueCommand("crash_3_work", "", 0);
    CityCrash.QueueCommand("crash_4_work", "", 0);
    r = rain(), w = wind();
    Run(500);
    EXPECT_EQ(rain(), r + 1);
    EXPECT_EQ(wind(), w);
}

TEST_F(CrashScenesTest, ThunderBringsAFreshLightning) {
    CityCrash.QueueCommand("crash_3_work", "", 0);
    const NodePtr first = CityCrash.crash3.lightning;
    Step(2000);
    EXPECT_EQ(CityCrash.crash3.lightning, first) << "the first thunder comes after 2000 ms";
    EXPECT_EQ(Sounds("m_c3_thunder_"), 0);
    Step(1);
    EXPECT_NE(CityCrash.crash3.lightning, first);
    EXPECT_NE(CityCrash.crash3.lightning, CityCrash.crash3.lightning_template);
    EXPECT_EQ(Sounds("m_c3_thunder_"), 1);
    const int next = CityCrash.crash3.thunder_timer.duration_ms;
    EXPECT_GE(next, 3000);
    EXPECT_LT(next, 7000);
}

}  // namespace
