/*
 * Tests particle emitters at four points: when they emit, where particles are born, how a particle
 * is initialised, and how an emitter is saved to Lua text and read back. Timing lives in an
 * EmitterState kept apart from the emitter; ResetState prepares it, and ComputeCount then advances
 * it frame by frame and returns how many particles are due. Spawn fills the particles it is handed
 * with birth points that depend on the shape. Loading goes through the factory, which needs the
 * shapes registered first. Random draws start from a fixed seed, and some tests replay them to
 * predict a result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tern_emitter_shapes.h"
#include "engine/tern_factory_lua.h"
#include "engine/tern_lua.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_random.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

class EmitterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        // The factory can make an emitter from a table's type name only after this call.
        RegisterEmitterShapes();
        SetRandomState(7);
        // The blend modes differ, so a test can tell whether a value came from the default image,
        // from spark or from the emitter's own key.
        ASSERT_EQ(Lua::GetEngineState()->DoString(
                      "IMAGES = { default_image = { hot_spot = { 0, 0 }, blend_mode = 2 },"
                      "           spark = { hot_spot = { 0, 0 }, blend_mode = 1 } }"),
                  0);
    }

    // An emitter made by the factory from a Lua table constructor.
    EmitterPtr FromLua(const std::string& table) {
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_EQ(Lua::GetEngineState()->DoString("EMITTER_UNDER_TEST = " + table), 0) << table;
        return Factory<Emitter>::Instance().Create(Lua::GetEngineState()->GetGlobal("EMITTER_UNDER_TEST"));
    }

    // Birth points of n particles.
    static std::vector<hgeVector> Sample(const Emitter& e, int n) {
        // All records exist before their addresses are taken; growing the vector afterwards would
        // leave the pointers dangling.
        std::vector<Particle> records(static_cast<size_t>(n));
        std::vector<Particle*> list;
        for (Particle& p : records) list.push_back(&p);
        e.Spawn(list.data(), n);
        std::vector<hgeVector> points;
        for (const Particle& p : records) points.emplace_back(p.x, p.y);
        return points;
    }
};

// Runs ComputeCount frame by frame from a reset: 'E' where the frame emits, '.' where not.
std::string EmissionPattern(const Emitter& e, float dt, int frames, EmitterState* state_out = nullptr) {
    EmitterState s;
    e.ResetState(s);
    std::string pattern;
    // Only whether a frame emits is kept, not how many particles, so a pattern reads as a time
    // line with one character per frame.
    for (int i = 0; i < frames; ++i) pattern += e.ComputeCount(s, dt) > 0 ? 'E' : '.';
    if (state_out) *state_out = s;
    return pattern;
}

// Each frame adds 10 * 0.016 = 0.16 of a particle. Six frames make 0.96 and give nothing; the
// seventh makes 1.12, gives one and carries 0.12. Without the carry, so low a rate would never
// emit.
TEST_F(EmitterTest, RateTenInSixteenMillisecondFramesCarriesTheFraction) {
    PointEmitter e;
    e.emission_rate = 10;
    e.duration = -1;
    EmitterState s;
    e.ResetState(s);
    std::vector<int> counts;
    for (int i = 0; i < 7; ++i) counts.push_back(e.ComputeCount(s, 0.016f));
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_NEAR(s.carry, 0.12f, 1e-4);

    int total = 0;
    for (int i = 0; i < 625; ++i) total += e.ComputeCount(s, 0.016f);  // ten more seconds
    // Ten seconds at ten a second; one particle of slack covers the carry and float rounding.
    EXPECT_NEAR(total, 100, 1);
}

TEST_F(EmitterTest, TimingRunsDelayEmissionIdleAndRepeats) {
    // Quarter-second frames at four per second: one particle per emitting frame.
    // A re-arming frame is silent, so a repeat starts one frame after its pause.
    struct Case {
        float duration, start_time, idle_time;
        int repeat_count;
        const char* pattern;
        bool active_after;
    } cases[] = {
        // Silent 0.5 s, emits 1 s, pauses 2 s, re-arms, emits 1 s, then done.
        {1, 0.5f, 2, 1, "..EEEE.........EEEE...................", false},
        {-1, 0, 0, 0, "EEEEEEEEEEEEEEEEEEEE", true},
        // One second on, one off, for ever.
        {1, 0, 1, -1, "EEEE.....EEEE.....EEEE.....EEEE", true},
        {0, 0, 0, 0, "..........", false},  // a duration of 0 never emits
        {1, 0, 0, 2, "EEEE.EEEE.EEEE......", false},
    };
    for (const Case& c : cases) {
        PointEmitter e;
        // 4 * 0.25 is exactly 1, so neither rounding nor the carry can blur the pattern.
        e.emission_rate = 4;
        e.duration = c.duration;
        e.start_time = c.start_time;
        e.idle_time = c.idle_time;
        // Counts the runs after the first, so 2 gives three bursts, and -1 repeats without end.
        // The first case also shows that the start delay is not repeated: between its bursts lie
        // eight frames of pause and one for re-arming.
        e.repeat_count = c.repeat_count;
        EmitterState s;
        const std::string expected = c.pattern;
        EXPECT_EQ(EmissionPattern(e, 0.25f, static_cast<int>(expected.size()), &s), expected)
            << "duration " << c.duration << " start " << c.start_time << " idle " << c.idle_time << " repeats "
            << c.repeat_count;
        EXPECT_EQ(e.IsActive(s), c.active_after) << expected;
    }
}

TEST_F(EmitterTest, StopDuringTheStartDelaySilencesForGoodUntilReset) {
    PointEmitter e;
    e.emission_rate = 100;
    e.duration = -1;
    e.start_time = 1;
    EmitterState s;
    e.ResetState(s);
    EXPECT_TRUE(e.IsActive(s)) << "an endless run counts from the reset";
    // Planted by hand to tell the two calls apart: StopState must leave it alone and ResetState
    // must clear it.
    s.carry = 0.5f;
    e.StopState(s);
    int total = 0;
    // Ten seconds pass, far beyond the one-second start delay, so a stop that only paused the
    // delay would show up here.
    for (int i = 0; i < 100; ++i) total += e.ComputeCount(s, 0.1f);
    EXPECT_EQ(total, 0);
    EXPECT_FALSE(e.IsActive(s));
    EXPECT_FLOAT_EQ(s.carry, 0.5f) << "a stop keeps the carry";
    e.ResetState(s);
    EXPECT_FLOAT_EQ(s.carry, 0);
    EXPECT_TRUE(e.IsActive(s));
}

// 1e30 does not fit into an int, so the count has to be limited before it is converted. A negative
// rate must give 0, not a negative count.
TEST_F(EmitterTest, AnAbsurdRateAsksForAtMostThePool) {
    PointEmitter e;
    e.emission_rate = 1e30f;
    EmitterState s;
    e.ResetState(s);
    EXPECT_EQ(e.ComputeCount(s, 1), kParticlePoolSize);
    e.emission_rate = -50;
    e.ResetState(s);
    EXPECT_EQ(e.ComputeCount(s, 1), 0);
}

TEST_F(EmitterTest, BirthPointsFillEachShape) {
    // Width and height are measured from the centre, so 10 by 5 covers -10 to 10 and -5 to 5.
    RectEmitter rect;
    rect.width = 10;
    rect.height = 5;
    float min_x = 1e9f, max_x = -1e9f, min_y = 1e9f, max_y = -1e9f;
    for (const hgeVector& p : Sample(rect, 4000)) {
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    EXPECT_GE(min_x, -10);
    EXPECT_LE(max_x, 10);
    EXPECT_GE(min_y, -5);
    EXPECT_LE(max_y, 5);
    // Staying inside is not enough: with 4000 points the extremes must also come close to each
    // edge, or a shape filled only near its middle would pass.
    EXPECT_LT(min_x, -9.8f);
    EXPECT_GT(max_x, 9.8f);
    EXPECT_LT(min_y, -4.9f);
    EXPECT_GT(max_y, 4.9f);

    // The sides are very unequal on purpose. The short ones make up only 4 of the 404 units of
    // outline, yet get half the points, because a side is picked first and a place on it second.
    RectBorderEmitter border;
    border.width = 100;
    border.height = 1;
    int short_sides = 0, on_outline = 0;
    const std::vector<hgeVector> outline = Sample(border, 4000);
    for (const hgeVector& p : outline) {
        // An exact comparison works because a point on a side takes that side's coordinate
        // unchanged.
        if (std::fabs(p.x) == 100) ++short_sides;
        if (std::fabs(p.x) == 100 || std::fabs(p.y) == 1) ++on_outline;
    }
    EXPECT_EQ(on_outline, 4000);
    EXPECT_NEAR(short_sides / 4000.0, 0.5, 0.03) << "every side is equally likely";

    EllipseEmitter ellipse;
    ellipse.position = hgeVector(50, -20);
    ellipse.width = 40;
    ellipse.height = 10;
    for (const hgeVector& p : Sample(ellipse, 2000)) {
        // Moving to the centre and dividing by the half axes turns the ellipse into a unit circle,
        // so the test is u * u + v * v <= 1, with a little room for rounding.
        const float u = (p.x - 50) / 40, v = (p.y + 20) / 10;
        ASSERT_LE(u * u + v * v, 1.0001f);
    }

    EllipseBorderEmitter ring;
    ring.width = 40;
    ring.height = 10;
    for (const hgeVector& p : Sample(ring, 500)) {
        const float u = p.x / 40, v = p.y / 10;
        ASSERT_NEAR(u * u + v * v, 1, 1e-4);
    }

    TriangleEmitter tri;
    tri.x2 = 30, tri.y2 = 0, tri.x3 = 0, tri.y3 = 20;
    for (const hgeVector& p : Sample(tri, 2000)) {
        ASSERT_GE(p.x, -1e-4f);
        ASSERT_GE(p.y, -1e-4f);
        // The side between the second and third corner is the line x / 30 + y / 20 = 1; points of
        // the triangle lie on or below it.
        ASSERT_LE(p.x / 30 + p.y / 20, 1.0001f);
    }

    PointEmitter point;
    point.position = hgeVector(3, 4);
    for (const hgeVector& p : Sample(point, 10)) EXPECT_EQ(p, hgeVector(3, 4));
}

TEST_F(EmitterTest, LinePointsFollowTheirDraw) {
    LineEmitter line;
    line.x2 = 10;
    line.position = hgeVector(100, 100);  // not used by a line
    // The same seed is set twice: once to learn the draw and once for the emitter to use it. This
    // works only while the position takes the first draw of Spawn.
    SetRandomState(99);
    const float u = RandomFloat(0, 1);
    SetRandomState(99);
    const hgeVector p = Sample(line, 1)[0];
    EXPECT_FLOAT_EQ(p.x, (1 - u) * 10) << "u weighs p1, 1 - u weighs p2";
    EXPECT_FLOAT_EQ(p.y, 0);
}

TEST_F(EmitterTest, PolygonOutlineSpreadsByLength) {
    PolyBorderEmitter square;
    square.SetVertices({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_FLOAT_EQ(square.GetPerimeter(), 40);
    // The first two edges use up 20 of the 25, and the remaining 5 is half of the third edge, from
    // (10, 10) to (0, 10).
    const hgeVector mid = square.PointAlong(25);  // the third edge, half way
    EXPECT_FLOAT_EQ(mid.x, 5);
    EXPECT_FLOAT_EQ(mid.y, 10);
    // Half way along an edge says nothing about its direction, so the start is checked as well: a
    // distance of 0 gives the end of the first edge, (10, 0).
    EXPECT_EQ(square.PointAlong(0), hgeVector(10, 0)) << "t weighs the edge's first vertex";

    // An outline without vertices has no edge to choose, and its particles are born at the origin.
    PolyBorderEmitter none;
    EXPECT_EQ(Sample(none, 3)[2], hgeVector(0, 0));
}

TEST_F(EmitterTest, FilledPolygonTestsInsideByCrossingParity) {
    // An L: the square 0..20 without its top-right quarter.
    PolyEmitter l;
    // The cases include the cut-out quarter, which lies inside the bounding box but outside the
    // shape, and a point level with two corners, where a crossing count easily goes wrong.
    l.SetVertices({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {0, 20}});
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {{5, 5, true}, {15, 15, true}, {15, 5, false}, {25, 5, false}, {-1, 10, false}, {5, 19.9f, true}};
    for (const Case& c : cases) EXPECT_EQ(l.Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
    for (const hgeVector& p : Sample(l, 1000)) ASSERT_TRUE(l.Contains(p.x, p.y)) << p.x << ", " << p.y;

    // Two vertices enclose nothing, so Contains is false everywhere, but Spawn must still deliver
    // points.
    PolyEmitter two;
    two.SetVertices({{0, 0}, {10, 10}});
    EXPECT_FALSE(two.Contains(5, 5));
    for (const hgeVector& p : Sample(two, 50)) {
        ASSERT_TRUE(p.x >= 0 && p.x <= 10 && p.y >= 0 && p.y <= 10) << "fewer than 3 vertices: the box";
    }
}

TEST_F(EmitterTest, DegeneratePolygonGivesUpAfterBoundedTries) {
    // The three points lie on one line, so no random point is ever accepted and each particle uses
    // up all its tries. The fallback point must still lie in the bounding box.
    PolyEmitter flat;
    flat.SetVertices({{0, 0}, {5, 0}, {10, 0}});  // encloses nothing
    const uint32_t before = GetRandomState();
    const std::vector<hgeVector> points = Sample(flat, 20);
    // Taken before the replay below, which changes the generator's state.
    const uint32_t after = GetRandomState();
    for (const hgeVector& p : points) EXPECT_TRUE(p.x >= 0 && p.x <= 10 && p.y == 0);
    // Each particle: the tries (two draws each), then life, speed and direction.
    SetRandomState(before);
    // Replays the expected number of draws from the same starting state; equal states afterwards
    // prove that the tries stopped at kMaxTries and that no draw was added or left out.
    for (int i = 0; i < 20 * (2 * PolyEmitter::kMaxTries + 3); ++i) RandomFloat(0, 1);
    EXPECT_EQ(GetRandomState(), after);
}

TEST_F(EmitterTest, InitParticleSetsStartValuesAndKeepsSpeeds) {
    PointEmitter e;
    e.time_to_live_min = 1;
    e.time_to_live_max = 3;
    e.velocity_min = e.velocity_max = 10;
    // Half of pi with no spread points straight along y, so a speed of 10 gives vx = 0 and vy = 10
    // within rounding.
    e.direction = 1.5707964f;
    e.spread = 0;
    Particle p;
    // Filled with leftovers as in a reused particle: age, colour, scale and rotation must be
    // overwritten.
    p.age = 5, p.r = p.a = 0.2f, p.scale = 3, p.rotation = 2;
    // These rates of change are not InitParticle's to set, so odd values are planted to show that
    // they survive.
    p.rotation_speed = 7, p.scale_speed = 8, p.dr = 9;
    e.InitParticle(p);
    EXPECT_EQ(p.age, 0);
    EXPECT_TRUE(p.life >= 1 && p.life <= 3);
    EXPECT_NEAR(p.vx, 0, 1e-5);
    EXPECT_NEAR(p.vy, 10, 1e-5);
    EXPECT_EQ(p.r, 1);
    EXPECT_EQ(p.a, 1);
    EXPECT_EQ(p.scale, 1);
    EXPECT_EQ(p.rotation, 0);
    EXPECT_EQ(p.rotation_speed, 7);
    EXPECT_EQ(p.scale_speed, 8);
    EXPECT_EQ(p.dr, 9);
    EXPECT_EQ(p.sprite, e.GetSprite());
}

// The text is compared character by character, so key order, spacing and the three decimals are
// all part of the saved format. The sprite is not written; only its blend mode is.
TEST_F(EmitterTest, DefaultPointEmitterSavesTheExactText) {
    PointEmitter e;
    ASSERT_TRUE(e.GetSprite());
    EXPECT_EQ(e.SaveToLua(),
              "{ type = \"point\";position = { 0.000, 0.000 };width = 0.000;height = 0.000;duration = 5.000;"
              "start_time = 0.000;idle_time = 0.000;repeat_count = 0;emission_rate = 10.000;"
              "time_to_live_min = 2.000;time_to_live_max = 2.000;velocity_min = 50.000;velocity_max = 50.000;"
              "direction = 0.000;spread = 6.280;blend_mode = 2;}");
}

TEST_F(EmitterTest, EveryShapeReadsBackWhatItSaved) {
    // Each number fits into three decimals, so writing it out loses nothing and the second save
    // can match the first.
    const std::string base =
        "position = { 1.5, -2 }; width = 12; height = 7; duration = 3; start_time = 0.25; idle_time = 1;"
        "repeat_count = -1; emission_rate = 40; time_to_live_min = 0.5; time_to_live_max = 1.5;"
        "velocity_min = 20; velocity_max = 80; direction = 1.25; spread = 0.5; sprite = 'spark'; blend_mode = 3;";
    // The poly entry needs six decimals, which its vertices are written with.
    const char* const shapes[][2] = {
        {"point", ""},
        {"line", "p1 = { 0, 0 }; p2 = { 30, 10 };"},
        {"rect", ""},
        {"rect_border", ""},
        {"ellipse", ""},
        {"ellipse_border", ""},
        {"triangle", "p1 = { 0, 0 }; p2 = { 30, 0 }; p3 = { 0, 20.125 };"},
        {"poly", "vertices = { { 0, 0 }, { 40, 0 }, { 20, 30.123456 } };"},
        {"poly_border", "vertices = { { 0, 0 }, { 40, 0 }, { 20, 30.5 }, { -5, 12 } };"},
    };
    for (const auto& shape : shapes) {
        const EmitterPtr e = FromLua("{ type = '" + std::string(shape[0]) + "'; " + base + shape[1] + " }");
        ASSERT_TRUE(e) << shape[0];
        EXPECT_EQ(e->GetTypeName(), shape[0]);
        EXPECT_EQ(e->position, hgeVector(1.5f, -2));
        EXPECT_EQ(e->repeat_count, -1);
        // The emitter's own key wins: the spark image alone would give 1.
        EXPECT_EQ(e->GetSprite()->GetBlendMode(), 3);
        const std::string saved = e->SaveToLua();
        const EmitterPtr back = FromLua(saved);
        ASSERT_TRUE(back) << saved;
        // The text has no sprite: the copy takes none, and writes the device default.
        EXPECT_FALSE(back->GetSprite()) << saved;
        std::string expected = saved;
        // 15 is the length of the searched text. If it were absent, find would return npos and
        // replace would throw, so a missing key cannot pass unnoticed.
        expected.replace(expected.find("blend_mode = 3;"), 15, "blend_mode = 2;");
        EXPECT_EQ(back->SaveToLua(), expected);
    }
    // Pins the vertex format: six decimals and a comma after the last vertex, which Lua accepts in
    // a table.
    const EmitterPtr poly = FromLua("{ type = 'poly'; position = { 0, 0 }; vertices = { { 1, 2.5 }, { 3, 4 } } }");
    EXPECT_NE(poly->SaveToLua().find("blend_mode = 2; vertices = { { 1.000000, 2.500000 }, { 3.000000, 4.000000 }, };}"),
              std::string::npos)
        << poly->SaveToLua();
}

TEST_F(EmitterTest, MissingKeysAndSpritesLoadAsNothing) {
    const EmitterPtr e = FromLua("{ type = 'point'; position = { 0, 0 } }");
    // A key missing from the table reads as 0 and overrides the constructor's defaults, which the
    // saved text above shows as 5 and 10.
    EXPECT_EQ(e->duration, 0);
    EXPECT_EQ(e->emission_rate, 0);
    EXPECT_FALSE(e->GetSprite()) << "no sprite key: not the default image either";
    EXPECT_FALSE(FromLua("{ type = 'point'; position = { 0, 0 }; sprite = 'nowhere' }")->GetSprite());

    // The position is the exception among missing keys: without it, creation throws instead of
    // falling back to zero.
    EXPECT_EQ(Lua::GetEngineState()->DoString("BROKEN = { type = 'rect' }"), 0);
    EXPECT_THROW(Factory<Emitter>::Instance().Create(Lua::GetEngineState()->GetGlobal("BROKEN")), Lua::Error);
}

TEST_F(EmitterTest, LineAndTriangleCornersAreEditable) {
    LineEmitter line;
    EXPECT_EQ(line.GetParamNames(), (std::vector<std::string>{"x1", "y1", "x2", "y2"}));
    line.SetParam("y2", "12.5");
    // Text that is no number leaves the earlier 12.5 in place, and a name outside the parameter
    // list is ignored when set and reads as an empty string.
    line.SetParam("y2", "oops");
    line.SetParam("width", "3");
    EXPECT_EQ(line.y2, 12.5f);
    EXPECT_EQ(line.GetParam("y2"), "12.500000");
    EXPECT_EQ(line.GetParam("width"), "");

    TriangleEmitter tri;
    EXPECT_EQ(tri.GetParamNames().size(), 6u);
    tri.SetParam("x3", "-4");
    EXPECT_EQ(tri.x3, -4);
    EXPECT_TRUE(RectEmitter().GetParamNames().empty());

    // The clone is held through the base type, so reading y2 from it also shows that the line's
    // own fields were copied.
    const EmitterPtr copy = line.Clone();
    EXPECT_EQ(copy->GetParam("y2"), "12.500000");
    EXPECT_EQ(copy->GetSprite(), line.GetSprite()) << "a clone shares the sprite";
}

}  // namespace
