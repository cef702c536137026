/*
 * Drives FX objects through a live Lua state and checks what their getters report. A test writes a
 * descriptor table under the Lua global FX, constructs an FX by that name and steps it with
 * Update, then reads position, track values and the finished flag. Coordinates passed to the
 * constructor or to Load override those of the descriptor unless they are exactly -1000.
 * Descriptor times are in milliseconds while Update takes seconds, so a lifetime of 1000 lasts
 * four updates of 0.25. Track ranges are drawn from the shared random generator, which is why the
 * fixture seeds it and most tracks here use equal bounds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/tern_fx.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {
// Descriptor angles are in degrees and GetAngle answers in radians, so a track value of 180 is
// compared with this.
const float kPi = 3.14159265f;

class FXTest : public testing_support::EngineTest {
protected:
    // The empty FX table must exist before a test calls Define, since assigning FX.name on a nil
    // global is a Lua error. The fixed seed makes the draws the same in each run, and a failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        SetRandomState(1);
        ASSERT_EQ(Lua::GetEngineState()->DoString("FX = {}"), 0);
    }

    // FX.<name> = <table>
    void Define(const std::string& name, const std::string& table) {
        // The name is pasted behind "FX.", so it has to be a plain Lua identifier. A failed ASSERT
        // leaves just this helper, not the calling test; the streamed table text then shows which
        // descriptor was at fault.
        ASSERT_EQ(Lua::GetEngineState()->DoString("FX." + name + " = " + table), 0) << table;
    }

    // Makes separate updates instead of one long step, because lifetime, restarts and pause are
    // judged update by update.
    static void Advance(FX& fx, int steps, float dt) {
        for (int i = 0; i < steps; ++i) fx.Update(dt);
    }
};

// A track with one fixed value: { data = { 0, v, v } }.
std::string Constant(float v) {
    // Both bounds get the same text, so the draw has one possible result: Constant(3) gives { data
    // = { 0, 3.000000, 3.000000 } }.
    const std::string s = std::to_string(v);
    return "{ data = { 0, " + s + ", " + s + " } }";
}
}  // namespace

TEST_F(FXTest, MissingDescriptorLogsAndKeepsWhatItHad) {
    // The points passed in are taken over even though no descriptor is found.
    FX fx("nowhere", 12, 34, 0, 0);
    EXPECT_EQ(CountLogLines("| Error     | fx descriptor [nowhere] not found"), 1);
    EXPECT_FLOAT_EQ(fx.GetX(), 12);
    EXPECT_FLOAT_EQ(fx.GetY(), 34);
    Advance(fx, 100, 1);
    EXPECT_FALSE(fx.IsFinished()) << "stop flags 0 never finish by themselves";

    // A lifetime of 2000 ms and hscale 3 mark this descriptor, so that their survival can be seen
    // after the failed load below.
    Define("grow", "{ stopflags = 1; lifetime = 2000; pos = { 0, 0, 0, 0 }; hscale = " + Constant(3) + " }");
    fx.Load("grow", 0, 0, 0, 0);
    fx.Load("gone", 5, 6, 0, 0);
    EXPECT_FLOAT_EQ(fx.GetHScale(), 3) << "the previous settings stay";
    EXPECT_FLOAT_EQ(fx.GetX(), 5);
    // One step of 2 s reaches the 2000 ms exactly. Finishing here shows that the stop flag and
    // lifetime of "grow" outlived the failed load too, not just its scale.
    Advance(fx, 1, 2);
    EXPECT_TRUE(fx.IsFinished());

    // A default-constructed FX has nothing to run and counts as finished without an update.
    const FX idle;
    EXPECT_TRUE(idle.IsFinished());
}

TEST_F(FXTest, GettersInTheirUnitsAndDefaults) {
    // An hscale track alone sets both scales, while a vscale track alone leaves hscale at 1.
    // Colour channels lose their fraction before the division by 255, so 102.9 becomes 102 / 255,
    // and 51 for alpha gives 0.2.
    struct Case {
        const char* tracks;
        float velocity, angle, hscale, vscale, alpha;
        ColorRGBA color;  // r, g, b, a
    } cases[] = {
        {"", 0, 0, 1, 1, 255, ColorRGBA(1, 1, 1, 1)},
        {"velocity = { data = { 0, 40, 40 } }; angle = { data = { 0, 180, 180 } };", 40, kPi, 1, 1, 255,
         ColorRGBA(1, 1, 1, 1)},
        {"hscale = { data = { 0, 2, 2 } };", 0, 0, 2, 2, 255, ColorRGBA(1, 1, 1, 1)},
        {"hscale = { data = { 0, 2, 2 } }; vscale = { data = { 0, 0.5, 0.5 } };", 0, 0, 2, 0.5f, 255,
         ColorRGBA(1, 1, 1, 1)},
        {"vscale = { data = { 0, 3, 3 } };", 0, 0, 1, 3, 255, ColorRGBA(1, 1, 1, 1)},
        {"hscale = { data = { } };", 0, 0, 0, 0, 255, ColorRGBA(1, 1, 1, 1)},  // present, no keys: 0
        {"color_a = { data = { 0, 51, 51 } }; color_r = { data = { 0, 102.9, 102.9 } };"
         "color_g = { data = { 0, 0, 0 } }; color_b = { data = { 0, 255, 255 } };",
         0, 0, 1, 1, 51, ColorRGBA(102 / 255.0f, 0, 1, 0.2f)},
        // Past either end a channel is held there instead of carrying into its neighbour.
        {"color_a = { data = { 0, 300, 300 } }; color_r = { data = { 0, -20, -20 } };", 0, 0, 1, 1, 300,
         ColorRGBA(0, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        // Reusing the name "t" works because Define runs a script, after which the next FX reads
        // the table again.
        Define("t", std::string("{ pos = { 0, 0, 0, 0 }; ") + c.tracks + " }");
        FX fx("t", 0, 0, 0, 0);
        EXPECT_FLOAT_EQ(fx.GetVelocity(), c.velocity) << c.tracks;
        // Compared with a tolerance because the value has gone through the conversion from degrees
        // to radians.
        EXPECT_NEAR(fx.GetAngle(), c.angle, 1e-6) << c.tracks;
        EXPECT_FLOAT_EQ(fx.GetHScale(), c.hscale) << c.tracks;
        EXPECT_FLOAT_EQ(fx.GetVScale(), c.vscale) << c.tracks;
        // GetAlpha returns the raw track value and may leave 0..255: the last case expects 300
        // here but 1 in the colour below.
        EXPECT_FLOAT_EQ(fx.GetAlpha(), c.alpha) << c.tracks;
        const ColorRGBA got = fx.GetColor();
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.tracks;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.tracks;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.tracks;
        EXPECT_FLOAT_EQ(got.a, c.color.a) << c.tracks;
    }
    Define("t", "{ pos = { 0, 0, 0, 0 }; velocity = " + Constant(9) + " }");
    const FX fx("t", 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(fx.GetTrackValue(FX::kVelocity), 9);
    EXPECT_FLOAT_EQ(fx.GetTrackValue(FX::kAngle), 0) << "absent";
    // Indexes on both sides of the valid range, -1 and kChannelCount, must read 0 like an absent
    // track.
    EXPECT_FLOAT_EQ(fx.GetTrackValue(-1), 0);
    EXPECT_FLOAT_EQ(fx.GetTrackValue(FX::kChannelCount), 0);
}

TEST_F(FXTest, ExactlyMinusThousandTakesTheDescriptorCoordinate) {
    // A fast straight motion shows both points: the start before the first
    // update, the end after it.
    Define("dash", "{ pos = { 10, 20, 30, 40 }; motion = { type = 1 }; velocity = " + Constant(1e6f) + " }");
    // The first four are the constructor's arguments, the last four the points expected from them.
    // Each coordinate is replaced by itself: start (-1000, 2) and end (3, -1000) become (10, 2)
    // and (3, 40).
    struct Case {
        float sx, sy, ex, ey;
        float start_x, start_y, end_x, end_y;
    } cases[] = {
        {-1000, -1000, -1000, -1000, 10, 20, 30, 40},
        {1, 2, -1000, -1000, 1, 2, 30, 40},
        {-1000, 2, 3, -1000, 10, 2, 3, 40},
        {-999.9f, -1000.5f, -1000.001f, 0, -999.9f, -1000.5f, -1000.001f, 0},
    };
    for (const Case& c : cases) {
        FX fx("dash", c.sx, c.sy, c.ex, c.ey);
        EXPECT_FLOAT_EQ(fx.GetX(), c.start_x) << c.sx << ", " << c.sy;
        EXPECT_FLOAT_EQ(fx.GetY(), c.start_y) << c.sx << ", " << c.sy;
        // At a million units per second one update overshoots any of these distances, and the
        // position is held at the end point.
        fx.Update(1);
        EXPECT_NEAR(fx.GetX(), c.end_x, 1e-3) << c.ex << ", " << c.ey;
        EXPECT_NEAR(fx.GetY(), c.end_y, 1e-3) << c.ex << ", " << c.ey;
    }

    // Constructed with the end (0, 0), so arriving at (30, 40) after RestartAt shows that the
    // earlier end was dropped for the descriptor's.
    FX fx("dash", 0, 0, 0, 0);
    fx.RestartAt(5, 6);
    EXPECT_FLOAT_EQ(fx.GetX(), 5);
    fx.Update(1);
    EXPECT_NEAR(fx.GetX(), 30, 1e-3) << "RestartAt heads for the descriptor's end";
    EXPECT_NEAR(fx.GetY(), 40, 1e-3);

    Define("still", "{ pos = { 10, 20, 30, 40 } }");
    FX plain("still", -1000, 7, 0, 0);
    EXPECT_FLOAT_EQ(plain.GetX(), 10) << "without a motion the start is the position";
    EXPECT_FLOAT_EQ(plain.GetY(), 7);
    // The direction comes from the motion, and without one it reads 0.
    EXPECT_FLOAT_EQ(plain.GetDirection(), 0);
}

TEST_F(FXTest, RestartsGiveRunsWithNewDrawsEach) {
    // Lifetime 0.1 s stepped by 0.1 s: every update ends a run.
    struct Case {
        // The first run is not a restart, so n restarts make n + 1 runs. Any negative count
        // repeats without end, not just -1.
        int restarts, runs;  // runs -1: for ever
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {-1, -1}, {-5, -1}};
    for (const Case& c : cases) {
        // The wide range from 0 to 1000 makes equal draws unlikely, so the number of distinct
        // angles can stand for the number of runs.
        Define("blink", "{ stopflags = 1; lifetime = 100; restarts = " + std::to_string(c.restarts) +
                            "; pos = { 0, 0, 0, 0 }; angle = { data = { 0, 0, 1000 } } }");
        FX fx("blink", 0, 0, 0, 0);
        // Starts with the draw made by the constructor, which belongs to the first run.
        std::set<float> draws{fx.GetTrackValue(FX::kAngle)};
        int updates = 0;
        // The limit of 50 updates ends the loop for the effects that repeat for ever.
        while (!fx.IsFinished() && updates < 50) {
            fx.Update(0.1f);
            ++updates;
            // The update that ends the last run starts no new one, so its angle is left out. With
            // restarts = 2 the set gets one draw from the constructor and one each after updates 1
            // and 2, three for three runs.
            if (!fx.IsFinished()) draws.insert(fx.GetTrackValue(FX::kAngle));
        }
        if (c.runs < 0) {
            EXPECT_EQ(updates, 50) << "restarts " << c.restarts << " never run out";
            // An endless effect makes 51 draws here, one at the start and one per update; asking
            // for more than 40 leaves room for chance repeats.
            EXPECT_GT(draws.size(), 40u);
        } else {
            EXPECT_EQ(updates, c.runs) << "restarts " << c.restarts;
            EXPECT_EQ(draws.size(), static_cast<size_t>(c.runs)) << "each run draws anew";
        }
        // Stop has to end the endless effects as well, and the update after it must not use up a
        // remaining restart.
        fx.Stop();
        EXPECT_TRUE(fx.IsFinished());
        fx.Update(0.1f);
        EXPECT_TRUE(fx.IsFinished()) << "no restart after Stop";
    }
}

TEST_F(FXTest, StopFlags) {
    // Flag 1 finishes at the lifetime, flag 2 at the end of the motion, and 3 at the earlier of
    // the two. In the last case the lifetime of 500 ms takes 2 updates, while 100 units at speed
    // 100 would take 4.
    struct Case {
        const char* descriptor;
        bool finished_at_once;
        int updates_to_finish;  // of 0.25 s; -1: never
    } cases[] = {
        {"{ stopflags = 1; lifetime = 0; pos = { 0, 0, 0, 0 } }", true, 0},
        {"{ stopflags = 1; lifetime = 1000; pos = { 0, 0, 0, 0 } }", false, 4},
        {"{ stopflags = 2; pos = { 0, 0, 0, 0 }; motion = { type = 2; data = { data = { 0, 0, 0 } } } }", true, 0},
        {"{ stopflags = 2; pos = { 0, 0, 100, 0 }; motion = { type = 1 }; velocity = { data = { 0, 100, 100 } } }",
         false, 4},
        {"{ stopflags = 2; lifetime = 0; pos = { 0, 0, 0, 0 } }", false, -1},  // no motion to stop
        {"{ stopflags = 0; lifetime = 0; pos = { 0, 0, 100, 0 }; motion = { type = 1 } }", false, -1},
        {"{ stopflags = 3; lifetime = 500; pos = { 0, 0, 100, 0 }; motion = { type = 1 }; "
         "velocity = { data = { 0, 100, 100 } } }", false, 2},  // whichever comes first
    };
    for (const Case& c : cases) {
        Define("t", c.descriptor);
        FX fx("t", -1000, -1000, -1000, -1000);
        // A lifetime of 0, or a motion whose start is its end, is already over when the
        // constructor returns.
        EXPECT_EQ(fx.IsFinished(), c.finished_at_once) << c.descriptor;
        int updates = 0;
        // Twenty updates are 5 s, well past the longest finite case of 1 s, so reaching the limit
        // stands for never finishing.
        while (!fx.IsFinished() && updates < 20) {
            fx.Update(0.25f);
            ++updates;
        }
        EXPECT_EQ(updates, c.updates_to_finish < 0 ? 20 : c.updates_to_finish) << c.descriptor;
    }
}

TEST_F(FXTest, FinishedFXHoldsItsLastStateUntilStartedAgain) {
    // Both values follow the time: at 0.5 s x is 100 * 0.5 = 50, and the angle is halfway from 0
    // to 100.
    Define("slide", "{ stopflags = 1; lifetime = 500; pos = { 0, 0, 1000, 0 }; motion = { type = 1 };"
                    "velocity = { data = { 0, 100, 100 } }; angle = { data = { 0, 0, 0, 1000, 100, 100 } } }");
    FX fx("slide", -1000, -1000, -1000, -1000);
    Advance(fx, 2, 0.25f);
    ASSERT_TRUE(fx.IsFinished());
    EXPECT_FLOAT_EQ(fx.GetX(), 50);
    EXPECT_FLOAT_EQ(fx.GetTrackValue(FX::kAngle), 50);
    // If time still ran, another 0.75 s would bring x to 125 and the angle to 100.
    Advance(fx, 3, 0.25f);
    EXPECT_FLOAT_EQ(fx.GetX(), 50);
    EXPECT_FLOAT_EQ(fx.GetTrackValue(FX::kAngle), 50);

    fx.Launch(200, 0, -1000, -1000, 0);
    EXPECT_TRUE(fx.IsFinished()) << "mode 0 only moves the points";
    EXPECT_FLOAT_EQ(fx.GetX(), 50) << "the motion runs between the old points until a start";
    // Mode 2 takes the points and starts at once, so x is already 200 before any update.
    fx.Launch(200, 0, -1000, -1000, 2);
    EXPECT_FALSE(fx.IsFinished());
    EXPECT_FLOAT_EQ(fx.GetX(), 200);
    // 200 + 100 * 0.25 = 225, so the time began again from zero and did not go on from the 0.5 s
    // of the first run.
    fx.Update(0.25f);
    EXPECT_FLOAT_EQ(fx.GetX(), 225);
}

TEST_F(FXTest, FrameTimeStandsInOnlyForMinusOne) {
    // The angle rises by 1 per millisecond, which makes the track value a readout of the effect's
    // time in ms.
    Define("clock", "{ pos = { 0, 0, 0, 0 }; angle = { data = { 0, 0, 0, 1000, 1000, 1000 } } }");
    FX fx("clock", 0, 0, 0, 0);
    // Sets the engine's frame time that the next two updates fall back on, 250 ms each.
    fake->frame_delta = 0.25f;
    fake->StepFrame();
    fx.Update(-1);
    EXPECT_FLOAT_EQ(fx.GetTrackValue(FX::kAngle), 250);
    // Leaving the argument out does the same as passing -1.
    fx.Update();
    EXPECT_FLOAT_EQ(fx.GetTrackValue(FX::kAngle), 500);
    // 500 - 750 = -250. Before its first key a track runs on backwards along its first segment, so
    // the negative time shows in the value.
    fx.Update(-0.75f);
    EXPECT_FLOAT_EQ(fx.GetTrackValue(FX::kAngle), -250) << "other negative steps are used as given";
}

TEST_F(FXTest, PauseHoldsTimeLifetimeAndMotionWhileItsClockRuns) {
    Define("walk", "{ stopflags = 1; lifetime = 250; pos = { 0, 0, 1000, 0 }; motion = { type = 1 };"
                   "velocity = { data = { 0, 100, 100 } } }");
    FX fx("walk", -1000, -1000, -1000, -1000);
    // For the first 300 ms of the pause clock, time passes at factor 0, that is not at all.
    fx.SetPause(300, 0);
    Advance(fx, 2, 0.125f);  // pause clock 0.25 s: still held
    EXPECT_FLOAT_EQ(fx.GetX(), 0);
    EXPECT_FALSE(fx.IsFinished());
    // The update that carries the pause clock past 300 ms counts in full, with no split at the
    // limit: 100 * 0.125 = 12.5.
    fx.Update(0.125f);  // pause clock 0.375 s: running
    EXPECT_FLOAT_EQ(fx.GetX(), 12.5f);
    fx.Update(0.125f);
    EXPECT_TRUE(fx.IsFinished()) << "0.25 s of effect time";

    // Half speed for the first second of the pause clock, counted from the last start.
    Define("tick", "{ pos = { 0, 0, 0, 0 }; angle = { data = { 0, 0, 0, 10000, 10000, 10000 } } }");
    FX slow("tick", 0, 0, 0, 0);
    slow.Update(0.25f);
    slow.SetPause(1000, 0.5f);
    // 250 ms at full speed, then 250 ms at half speed: 250 + 125 = 375.
    slow.Update(0.25f);
    EXPECT_FLOAT_EQ(slow.GetTrackValue(FX::kAngle), 375);
    // Start sets the effect time and the pause clock back to zero but keeps the pause settings, so
    // the next 0.5 s counts as 250 ms.
    slow.Start();
    slow.Update(0.5f);
    EXPECT_FLOAT_EQ(slow.GetTrackValue(FX::kAngle), 250);
    // The pause clock ends at 1.5 s, past its limit of 1 s, so this whole second is added at full
    // speed: 250 + 1000.
    slow.Update(1);
    EXPECT_FLOAT_EQ(slow.GetTrackValue(FX::kAngle), 1250);
}

TEST_F(FXTest, ReloadKeepsTheMotionAndAddsModules) {
    Define("first", "{ pos = { 0, 0, 100, 0 }; motion = { type = 3; data = { start_path = { 10, 0 } } };"
                    "additional_modules = { { name = 'shake'; func = { data = { 0, 1, 1 } } },"
                    "                       { name = 'glow'; func = { data = { 0, 2, 2 } } } } }");
    // The bare 7 is not a table and must be skipped. "glow" repeats a name from the first
    // descriptor and replaces it, while "zoom" has a func that is no table and is kept as an
    // absent track.
    Define("second", "{ pos = { 5, 5, 50, 5 }; hscale = { data = { 0, 2, 2 } };"
                     "additional_modules = { 7, { name = 'glow'; func = { type = 2; data = { 0, 9, 9 } } },"
                     "                       { name = 'zoom'; func = 'not a track' } } }");
    FX fx("first", -1000, -1000, -1000, -1000);
    ASSERT_NE(fx.GetMotion(), nullptr);
    fx.Load("second", -1000, -1000, -1000, -1000);
    ASSERT_NE(fx.GetMotion(), nullptr);
    EXPECT_EQ(fx.GetMotion()->GetType(), 3) << "no motion table: the old motion stays";
    EXPECT_FLOAT_EQ(fx.GetX(), 5) << "restarted between the new points";
    // The kept motion must be rebuilt for the new points, so its last point has the x of the
    // second descriptor's end. The cast to a reference throws if the motion is of another class.
    const auto& points = dynamic_cast<const SplineMotion&>(*fx.GetMotion()).GetPoints();
    EXPECT_FLOAT_EQ(points.back().x, 50);

    const auto& modules = fx.GetAdditionalModules();
    // "shake" from the first load, "glow" and "zoom": modules are merged by name over loads, not
    // cleared.
    ASSERT_EQ(modules.size(), 3u);
    EXPECT_EQ(modules.at("shake").GetData(), (std::vector<float>{0, 1, 1}));
    EXPECT_EQ(modules.at("glow").GetData(), (std::vector<float>{0, 9, 9}));
    EXPECT_EQ(modules.at("glow").GetType(), 2);
    EXPECT_FALSE(modules.at("zoom").IsPresent());

    // An unknown type differs from a missing motion table, which would have left the old motion in
    // place.
    Define("third", "{ pos = { 0, 0, 0, 0 }; motion = { type = 9 } }");
    fx.Load("third", 1, 2, 3, 4);
    EXPECT_EQ(fx.GetMotion(), nullptr) << "an unknown type leaves no motion";
    EXPECT_FLOAT_EQ(fx.GetX(), 1);
}

TEST_F(FXTest, CopyIsDeepAndRunsApart) {
    // Speed, alpha and the curve have real ranges here, so a copy that drew again instead of
    // taking over the drawn values would show a difference.
    Define("arc", "{ stopflags = 2; restarts = 3; pos = { 0, 0, 300, 0 };"
                  "motion = { type = 4; data = { rmin = 0.3; rmax = 0.8; angle_dir = 90; angle_spread = 30 } };"
                  "velocity = { data = { 0, 100, 200 } }; color_a = { data = { 0, 0, 255 } };"
                  "additional_modules = { { name = 'm'; func = { data = { 0, 1, 1 } } } } }");
    FX fx("arc", -1000, -1000, -1000, -1000);
    fx.Update(0.5f);
    const FX copy(fx);
    EXPECT_FLOAT_EQ(copy.GetX(), fx.GetX());
    EXPECT_FLOAT_EQ(copy.GetY(), fx.GetY());
    EXPECT_FLOAT_EQ(copy.GetAlpha(), fx.GetAlpha());
    EXPECT_EQ(copy.SaveToLua(), fx.SaveToLua());
    // Each copy needs a motion object of its own; with a shared one the update of fx below would
    // move the copy as well.
    EXPECT_NE(copy.GetMotion(), fx.GetMotion());

    const float x = copy.GetX(), y = copy.GetY();
    fx.Update(0.5f);
    EXPECT_FLOAT_EQ(copy.GetX(), x);
    EXPECT_FLOAT_EQ(copy.GetY(), y);

    // One copy is made by assignment and one by the copy constructor, both from the same moment,
    // so equal steps must lead to equal positions.
    FX assigned;
    assigned = copy;
    FX again(copy);
    assigned.Update(0.5f);
    again.Update(0.5f);
    EXPECT_FLOAT_EQ(assigned.GetX(), again.GetX()) << "copies share the drawn curve and speeds";
}

TEST_F(FXTest, DescriptorText) {
    // Coordinates are cut towards zero in the text, -3.9 to -3 and 99.99 to 99. The modules are
    // given as b, then a"q, to show that they are written sorted by name and with the quote
    // escaped.
    Define("t", "{ stopflags = 1; restarts = -1; lifetime = 1500; pos = { 10.7, -3.9, 0.2, 99.99 };"
                "motion = { type = 1 }; color_a = { data = { 0, 255, 255 } };"
                "additional_modules = { { name = 'b'; func = { data = { } } }, { name = 'a\"q'; func = { } } } }");
    const FX fx("t", 0, 0, 0, 0);
    // The pos written is the descriptor's, not the points passed to the constructor, and tracks
    // that the descriptor lacks are left out.
    EXPECT_EQ(fx.SaveToLua(),
              "{ \n"
              "stopflags = 1;\n"
              "restarts = -1;\n"
              "lifetime = 1500.000;\n"
              "pos = { 10, -3, 0, 99 };\n"
              "motion =  { type = 1; };\n"
              "color_a = { type = 0;param = 0;period = 0.000;start_value = 0.000;data = { 0.000000, 255.000000, "
              "255.000000, };};\n"
              "additional_modules = {\n"
              "{name = \"a\\\"q\";func = { type = 0;param = 0;period = 0.000;start_value = 0.000;data = { };};};\n"
              "{name = \"b\";func = { type = 0;param = 0;period = 0.000;start_value = 0.000;data = { };};};\n"
              "}; };");
}

TEST_F(FXTest, SavedTextLoadsBackForEveryTrackAndMotion) {
    std::string tracks;
    // Goes over the class's own key list, so a channel added there is covered too. The -10000 is
    // the marker that repeats the previous value and has to survive saving as it is.
    for (const char* key : FX::kChannelKeys) {
        tracks += std::string(key) + " = { type = 2; param = 1; period = 0.25; data = { 0, 1, 2, 50, -10000, 4 } };";
    }
    // No motion at all, then types 1 to 4, each with the data it reads.
    const char* motions[] = {
        "",
        "motion = { type = 1 };",
        "motion = { type = 2; data = { data = { 0, 10, 20, 500, -10000, 90 } } };",
        "motion = { type = 3; data = { start_path = { 10, -20, 30.5, 40 } } };",
        "motion = { type = 4; data = { rmin = 0.25; rmax = 1.5; angle_dir = -90; angle_spread = 45 } };",
    };
    for (const char* motion : motions) {
        Define("full", std::string("{ stopflags = 1; restarts = 2; lifetime = 1234.5; pos = { 1, 2, 300, 400 };") +
                           motion + tracks +
                           "additional_modules = { { name = 'one'; func = { data = { 0, 1, 1 } } },"
                           "                       { name = 'two'; func = { type = 2; data = { } } } } }");
        const FX original("full", -1000, -1000, -1000, -1000);
        const std::string text = original.SaveToLua();

        FX loaded;
        // These points differ from the descriptor's pos, so the text compared below would change
        // if saving wrote the current points.
        loaded.SetCoords(7, 8, 9, 10);
        loaded.LoadFromLuaText(text);
        EXPECT_EQ(loaded.SaveToLua(), text) << motion;
        EXPECT_FALSE(loaded.IsFinished()) << "loading starts it";
        if (!*motion) {
            EXPECT_FLOAT_EQ(loaded.GetX(), 7) << "the current points stay";
        }
        // Loading from text must leave no entry 0 behind in the table that all descriptors share.
        EXPECT_TRUE(Lua::GetEngineState()->GetGlobal("FX").GetIndex(0).IsNil());
    }
    EXPECT_EQ(CountLogLines("can't do lua"), 0);
}

TEST_F(FXTest, LoadFromLuaTextTakesOptionalSemicolonAndRejectsBrokenText) {
    Define("t", "{ stopflags = 1; lifetime = 1000; pos = { 0, 0, 0, 0 }; hscale = { data = { 0, 4, 4 } } }");
    // Broken text, an empty text and a value that is no table are all refused with an error line,
    // and the FX keeps its hscale of 4.
    struct Case {
        const char* text;
        float hscale;  // 4: unchanged
        bool logged;
    } cases[] = {
        {"{ pos = { 0, 0, 0, 0 }; hscale = { data = { 0, 2, 2 } } }", 2, false},
        {"{ pos = { 0, 0, 0, 0 }; hscale = { data = { 0, 2, 2 } } };  \n", 2, false},
        {"{ pos = { 0, 0, 0, ", 4, true},
        {"", 4, true},
        {"5", 4, true},
        {"{ pos = {} };;", 4, true},  // only one trailing semicolon is taken away
    };
    for (const Case& c : cases) {
        FX fx("t", 0, 0, 0, 0);
        // The log grows over the whole loop, so each case compares with the count taken just
        // before its own load.
        const int errors_before = CountLogLines("| Error");
        fx.LoadFromLuaText(c.text);
        EXPECT_FLOAT_EQ(fx.GetHScale(), c.hscale) << '"' << c.text << '"';
        EXPECT_EQ(CountLogLines("| Error") > errors_before, c.logged) << c.text;
        EXPECT_TRUE(Lua::GetEngineState()->GetGlobal("FX").GetIndex(0).IsNil()) << c.text;
    }
}

TEST_F(FXTest, DemoDescriptors) {
    // With the variable set, the data folder is looked up from there; otherwise from the folder of
    // this source file.
    const char* dir = std::getenv("TEST_DATA_DIR");
    const std::filesystem::path data =
        dir ? std::filesystem::path(dir) / "../../data" : std::filesystem::path(__FILE__).parent_path() / "../../data";
    // The descriptors used below come from this file, so going on without it would be pointless.
    ASSERT_EQ(Lua::GetEngineState()->DoFile((data / "descriptors/fx.lua").string()), 0);

    FX fade_in("fade_in", 0, 0, -1000, -1000);
    EXPECT_FLOAT_EQ(fade_in.GetAlpha(), 0);
    Advance(fade_in, 10, 0.1f);
    EXPECT_FLOAT_EQ(fade_in.GetAlpha(), 255);
    EXPECT_FALSE(fade_in.IsFinished());

    FX fade_out("fade_out", 0, 0, -1000, -1000);
    EXPECT_FLOAT_EQ(fade_out.GetAlpha(), 255);
    // Half a second ends this effect, and being finished it holds the alpha it reached.
    Advance(fade_out, 5, 0.1f);
    EXPECT_TRUE(fade_out.IsFinished());
    EXPECT_NEAR(fade_out.GetAlpha(), 0, 1e-3);

    FX move("move_path", 100, 100, 500, 100);
    int updates = 0;
    // Screen y grows downwards, so the highest point is the smallest y, hence the min in the loop.
    float highest = 100;
    // Allows 200 updates, 10 s of effect time, so a motion that never ends fails the test instead
    // of hanging it.
    while (!move.IsFinished() && updates < 200) {
        move.Update(0.05f);
        highest = std::min(highest, move.GetY());
        ++updates;
    }
    EXPECT_TRUE(move.IsFinished());
    EXPECT_FLOAT_EQ(move.GetX(), 500);
    EXPECT_FLOAT_EQ(move.GetY(), 100);
    EXPECT_LT(highest, 30) << "it rises along its path on the way";

    FX pulse("pulse", 0, 0, -1000, -1000);
    std::set<int> scales;
    for (int i = 0; i < 40; ++i) {
        pulse.Update(0.05f);
        // Scales are collected as whole hundredths, cut off: 1.149 counts as 114. Over the 2 s the
        // pulse must come down to 1.01 or less and up to at least 1.14.
        scales.insert(static_cast<int>(pulse.GetHScale() * 100));
        EXPECT_FLOAT_EQ(pulse.GetVScale(), pulse.GetHScale());
    }
    EXPECT_FALSE(pulse.IsFinished());
    EXPECT_GE(*scales.rbegin(), 114);
    EXPECT_LE(*scales.begin(), 101);
}

// Descriptors are read from Lua once: an FX made from what was kept, or by
// LoadAgain, is the FX a fresh read gives, random draws and their order
// included, and a script run makes the next FX read the table again.
TEST_F(FXTest, KeptDescriptorsGiveTheSameFXAndDraws) {
    // Together the three descriptors cover motion types 4, 2 and 3, each with ranges that really
    // draw.
    Define("arc", "{ stopflags = 2; pos = { 0, 0, 300, 40 }; velocity = { data = { 0, 100, 200 } };"
                  "motion = { type = 4; data = { rmin = 0.3; rmax = 0.8; angle_dir = 90; angle_spread = 30 } };"
                  "angle = { type = 2; data = { 0, -30, 30, 500, 10, 90 } }; color_a = { data = { 0, 0, 255 } };"
                  "additional_modules = { { name = 'm'; func = { data = { 0, 1, 9 } } } } }");
    Define("steer", "{ pos = { 1, 2, 0, 0 }; velocity = { data = { 0, 50, 80 } };"
                    "motion = { type = 2; data = { param = 1; data = { 0, 0, 90, 100, 180, 270 } } };"
                    "hscale = { param = 1; period = 50; data = { 0, 1, 2, 100, 0.5, 3 } } }");
    Define("path", "{ lifetime = 800; stopflags = 1; pos = { 0, 0, 10, 10 }; vscale = { data = { 0, 1, 4 } };"
                   "motion = { type = 3; data = { start_path = { 10, 0, 20, 5 } } }; velocity = { data = { 0, 30, 30 } };"
                   "color_r = { data = { 0, 0, 255 } }; pause = { data = { 0, 0.5, 1 } } }");
    struct Run {
        std::vector<float> values;
        uint32_t random_after = 0;
    };
    // Samples before each update, so the first entry shows the state straight after creation and
    // the sixth the one at 0.5 s.
    auto trace = [](FX& fx) {
        std::vector<float> out;
        for (int i = 0; i < 6; ++i) {
            const ColorRGBA c = fx.GetColor();
            for (float v : {fx.GetX(), fx.GetY(), fx.GetAngle(), fx.GetHScale(), fx.GetVScale(), c.a, c.r})
                out.push_back(v);
            fx.Update(0.1f);
        }
        return out;
    };
    for (const char* name : {"arc", "steer", "path"}) {
        // Seeds before creating and reads the generator before tracing, so random_after reflects
        // the draws of the creation alone.
        auto run = [&](const std::function<std::shared_ptr<FX>()>& make) {
            SetRandomState(42);
            std::shared_ptr<FX> fx = make();
            Run r;
            r.random_after = GetRandomState();
            r.values = trace(*fx);
            return r;
        };
        const Run fresh = run([&] {
            Lua::GetEngineState()->DoString("");  // a script ran: nothing kept
            return std::make_shared<FX>(name, 3, 4, -1000, -1000);
        });
        // No script has run since the fresh FX was made, so this one is built from the kept
        // descriptor.
        const Run kept = run([&] { return std::make_shared<FX>(name, 3, 4, -1000, -1000); });
        // Made outside run: its own draws do not matter, because run seeds again before LoadAgain
        // is called.
        const FX model(name, 3, 4, -1000, -1000);
        const Run again = run([&] { return model.LoadAgain(3, 4, -1000, -1000); });
        // An equal generator state shows that as many numbers were drawn; the equal values below
        // show that they went to the same places.
        EXPECT_EQ(kept.random_after, fresh.random_after) << name;
        EXPECT_EQ(again.random_after, fresh.random_after) << name;
        EXPECT_EQ(kept.values, fresh.values) << name;
        EXPECT_EQ(again.values, fresh.values) << name;
        // Guards the comparisons above, which would prove little for a descriptor that draws
        // nothing.
        EXPECT_NE(fresh.random_after, 42u) << name << " draws";
    }

    Define("arc", "{ pos = { 7, 8, 0, 0 } }");
    EXPECT_FLOAT_EQ(FX("arc", -1000, -1000, -1000, -1000).GetX(), 7) << "the changed table is read again";
    FX reloaded("path", 0, 0, 0, 0);
    reloaded.Load("steer", 0, 0, 0, 0);
    EXPECT_FALSE(reloaded.CanLoadAgain()) << "two loads make no single descriptor";
    EXPECT_EQ(reloaded.LoadAgain(0, 0, 0, 0), nullptr);
}
