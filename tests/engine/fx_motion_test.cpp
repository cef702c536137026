/*
 * Checks the four kinds of effect motion: a straight line, a steered heading, a path through given
 * points and a curve over a randomly placed middle point. Motions are built from Lua table text
 * through the registry, placed with Start and moved by Update, which takes a time step and a
 * velocity; position, direction, progress and the running flag are then read back. The path and
 * radial kinds are both splines, so their tests also look at the point list that Start lays out.
 * The remaining tests cover editing parameters, saving to Lua text and cloning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_fx_motion.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"

using namespace tern_engine;

namespace {
const float kPi = 3.14159265f;

// The motion of a Lua motion table, e.g. "{ type = 1 }".
std::shared_ptr<FXMotion> MotionFrom(const std::string& table) {
    // The Lua state ends with this function, so a motion has to hold its own copy of the settings
    // it needs later. An unknown type comes back as a null pointer.
    Lua::State lua;
    EXPECT_EQ(lua.DoString("m = " + table), 0) << table;
    return CreateFXMotion(GetFXMotionRegistry(), lua.GetGlobal("m"));
}

// Runs `seconds` in steps of `dt` at a constant velocity.
void RunFor(FXMotion& m, float seconds, float dt, float velocity) {
    // Half a step of slack absorbs rounding in the summed time. For 1 s in steps of 0.1 the limit
    // is 0.95, so the step at 0.9 runs, one at about 1.0 does not, and there are ten updates.
    for (float t = 0; t < seconds - dt / 2; t += dt) m.Update(dt, velocity);
}

// The points are copied, so a later Start does not alter a list already taken. The cast to a
// reference throws for a motion that is not a spline.
std::vector<hgeVector> PointsOf(const FXMotion& m) { return dynamic_cast<const SplineMotion&>(m).GetPoints(); }
}  // namespace

TEST(FXMotionRegistry, MakesTheFourKindsByType) {
    EXPECT_EQ(&GetFXMotionRegistry(), &GetFXMotionRegistry());
    struct Case {
        const char* table;
        int type;  // 0: no motion
    } cases[] = {
        {"{ type = 1 }", 1},
        {"{ type = 2; data = { data = { 0, 90, 90 } } }", 2},
        {"{ type = 3; data = { start_path = { 10, 0 } } }", 3},
        {"{ type = 4; data = { rmin = 1; rmax = 1 } }", 4},
        {"{ type = 0 }", 0},
        {"{ type = 5; data = {} }", 0},
        {"{ }", 0},
    };
    for (const Case& c : cases) {
        const auto m = MotionFrom(c.table);
        if (c.type == 0) {
            EXPECT_EQ(m, nullptr) << c.table;
        } else {
            // ASSERT leaves the test here, before a null motion would be dereferenced below.
            ASSERT_NE(m, nullptr) << c.table;
            EXPECT_EQ(m->GetType(), c.type) << c.table;
        }
    }
}

// Velocity is in units per second: 50 for 1 s on a line of 100 gives x = 50 and progress 0.5.
// Travel is clamped at the end but not at the start, so going backwards gives a negative progress
// while the motion still runs.
TEST(LinearMotion, PositionProgressAndEnd) {
    struct Case {
        float sx, sy, ex, ey, velocity, seconds;
        float x, y, progress;
        bool running;
    } cases[] = {
        {0, 0, 100, 0, 50, 1, 50, 0, 0.5f, true},
        {0, 0, 100, 0, 50, 3, 100, 0, 1, false},  // held at the end
        {5, 5, 5, 5, 50, 1, 5, 5, 0, false},     // no length: never runs
        {0, 0, 100, 0, -10, 1, -10, 0, -0.1f, true},  // backwards past the start
        {10, 10, 10, 50, 20, 1, 10, 30, 0.5f, true},
    };
    for (const Case& c : cases) {
        const auto m = MotionFrom("{ type = 1 }");
        m->Start(c.sx, c.sy, c.ex, c.ey);
        RunFor(*m, c.seconds, 0.25f, c.velocity);
        EXPECT_NEAR(m->GetX(), c.x, 1e-4) << c.seconds << " s towards " << c.ex << ", " << c.ey;
        EXPECT_NEAR(m->GetY(), c.y, 1e-4);
        EXPECT_NEAR(m->GetProgress(), c.progress, 1e-6);
        EXPECT_EQ(m->IsRunning(), c.running);
    }
    const auto m = MotionFrom("{ type = 1 }");
    m->Start(0, 0, 0, 10);
    // This kind gives its direction in radians, while the steered one gives degrees.
    EXPECT_FLOAT_EQ(m->GetDirection(), kPi / 2);
}

// The end point passed to Start has no effect. A heading of 90 degrees points along +y, so 10
// units per second for 1 s take y from 4 to 14.
TEST(SteeredMotion, FollowsItsHeadingTrackAndNeverRuns) {
    auto m = MotionFrom("{ type = 2; data = { data = { 0, 90, 90 } } }");
    m->Start(3, 4, 999, 999);
    RunFor(*m, 1, 0.1f, 10);
    EXPECT_NEAR(m->GetX(), 3, 1e-4);
    EXPECT_NEAR(m->GetY(), 14, 1e-4);
    EXPECT_FLOAT_EQ(m->GetDirection(), 90) << "degrees, as the track gives them";
    EXPECT_EQ(m->GetProgress(), 0);
    EXPECT_FALSE(m->IsRunning());

    // The heading goes by time even when the table asks for progress.
    m = MotionFrom("{ type = 2; data = { param = 1; data = { 0, 0, 0, 1000, 100, 100 } } }");
    m->Start(0, 0, 0, 0);
    // Track times are in milliseconds: 0.5 s is halfway from 0 at time 0 to 100 at time 1000,
    // hence 50. Progress stays 0 for this kind, so a heading that followed it would remain 0.
    m->Update(0.5f, 0);
    EXPECT_FLOAT_EQ(m->GetDirection(), 50);

    // Without a heading table it heads along +x.
    m = MotionFrom("{ type = 2 }");
    m->Start(0, 0, 0, 0);
    m->Update(1, 10);
    EXPECT_NEAR(m->GetX(), 10, 1e-5);
    EXPECT_NEAR(m->GetY(), 0, 1e-5);
}

// The pair in start_path is an offset from the start point. From there the list runs on towards
// the end: the first added point is three steps ahead, later ones follow at one step, and the end
// closes the list. A leg of 100 gives steps of 100, so 100 is followed by 400, 500 and so on. A
// leg of 2 gives steps of 10: 2, 32, 42, up to 92, then 100.
TEST(PathMotion, PointListRunsOnTowardsTheEnd) {
    struct Case {
        const char* start_path;
        float ex;
        std::vector<float> xs;  // all points lie on y = 0
    } cases[] = {
        {"{ 100, 0 }", 400, {0, 100, 400}},  // 3 steps would reach the end: nothing added
        {"{ 100, 0 }", 1000, {0, 100, 400, 500, 600, 700, 800, 900, 1000}},
        {"{ 2, 0 }", 100, {0, 2, 32, 42, 52, 62, 72, 82, 92, 100}},  // short legs step 10
        {"{ 100, 0, 7 }", 400, {0, 100, 400}},                         // an odd last number is ignored
        {"{ }", 400, {0, 400}},
        {"nil", 400, {0, 400}},
    };
    for (const Case& c : cases) {
        const auto m = MotionFrom(std::string("{ type = 3; data = { start_path = ") + c.start_path + " } }");
        m->Start(0, 0, c.ex, 0);
        const std::vector<hgeVector> points = PointsOf(*m);
        // The sizes must match before the loop, which indexes both lists by the same i.
        ASSERT_EQ(points.size(), c.xs.size()) << c.start_path << " to " << c.ex;
        // The tolerance grows with x: it is 0 for the start point, which must be exact, and 2 at x
        // = 1000.
        for (size_t i = 0; i < points.size(); ++i) {
            // The run uses the fast inverse square root: close, not exact.
            EXPECT_NEAR(points[i].x, c.xs[i], c.xs[i] * 0.002f) << c.start_path << " point " << i;
            EXPECT_FLOAT_EQ(points[i].y, 0);
        }
    }
}

TEST(PathMotion, WalksTheCurveInChordsToItsEnd) {
    const auto m = MotionFrom("{ type = 3; data = { start_path = { 100, 0 } } }");
    m->Start(0, 0, 400, 0);
    EXPECT_TRUE(m->IsRunning());
    EXPECT_FLOAT_EQ(m->GetX(), 0);

    // One second at 50 asks for a chord of 50. The walk advances in small steps until it is at
    // least that far from where it began, so it may overshoot by up to about one step of 5.
    m->Update(1, 50);
    EXPECT_GE(m->GetX(), 50) << "at least the chord asked for";
    EXPECT_LT(m->GetX(), 56) << "in steps of about a tenth of it";
    // Progress goes by the curve parameter over the polyline: still in the first leg.
    EXPECT_GT(m->GetProgress(), 0);
    // The first leg is 100 of the 400 units, so it takes up the first quarter of the progress, not
    // half as it would if both legs counted the same.
    EXPECT_LT(m->GetProgress(), 0.25f);
    EXPECT_NEAR(m->GetDirection(), 0, 1e-3);

    float last = m->GetProgress();
    // The count keeps the test from hanging if the motion never ends. Each update covers about 20
    // of the remaining 350 units, so far fewer than 100 are needed.
    for (int i = 0; i < 100 && m->IsRunning(); ++i) {
        m->Update(0.1f, 200);
        EXPECT_GE(m->GetProgress(), last);
        last = m->GetProgress();
    }
    EXPECT_FALSE(m->IsRunning());
    EXPECT_FLOAT_EQ(m->GetX(), 400);
    EXPECT_FLOAT_EQ(m->GetProgress(), 1);
    m->Update(1, 50);
    EXPECT_FLOAT_EQ(m->GetX(), 400) << "stays at the end";

    dynamic_cast<SplineMotion&>(*m).Rewind();
    EXPECT_TRUE(m->IsRunning());
    EXPECT_FLOAT_EQ(m->GetX(), 0);
    EXPECT_EQ(PointsOf(*m).size(), 3u) << "rewinding keeps the points";

    // Zero and negative velocities both leave a spline where it is, whereas the linear motion goes
    // backwards.
    m->Update(1, 0);
    m->Update(1, -50);
    EXPECT_FLOAT_EQ(m->GetX(), 0) << "no chord, no move";
}

TEST(PathMotion, ChordBelowTheFloatResolutionEndsTheUpdate) {
    // A slow velocity on a long leg asks for steps the fraction cannot
    // represent once it is away from 0: the update must still return.
    const auto m = MotionFrom("{ type = 3; data = { start_path = { 5000, 0 } } }");
    m->Start(0, 0, 5000, 0);
    // Takes the motion well into the leg, where neighbouring float fractions lie much further
    // apart than they do near 0.
    m->Update(1, 2500);
    const float x = m->GetX();
    // This asks for 0.0000016 units on a leg of 5000, a fraction of about 3e-10. Floats near 0.5
    // are about 6e-8 apart, so adding it changes nothing, and a loop waiting for the distance to
    // be reached would never finish.
    m->Update(0.016f, 0.0001f);
    EXPECT_NEAR(m->GetX(), x, 0.01f);
    EXPECT_TRUE(m->IsRunning());
}

// The radial middle point is scaled by the distance from start to end, so with both at 7, 7 all
// its points coincide too. Such a spline still counts as unfinished until its first update, then
// jumps to progress 1; a linear motion without length keeps progress 0.
TEST(SplineMotion, CoincidentPointsFinishAtTheFirstUpdate) {
    for (const char* table : {"{ type = 3; data = { start_path = { 0, 0 } } }",
                              "{ type = 4; data = { rmin = 1; rmax = 1 } }"}) {
        const auto m = MotionFrom(table);
        m->Start(7, 7, 7, 7);
        EXPECT_EQ(m->GetProgress(), 0) << table;
        m->Update(0.1f, 10);
        EXPECT_FALSE(m->IsRunning()) << table;
        EXPECT_EQ(m->GetProgress(), 1);
        EXPECT_FLOAT_EQ(m->GetX(), 7);
    }
}

// The radius is a multiple of the distance from start to end: 0.5 of 100 is 50, and 2 is 200.
// Angle 0 points away from the end and 180 towards it. Equal rmin and rmax with no spread leave
// nothing to chance, so the point can be checked exactly.
TEST(RadialMotion, MiddlePointSwingsOutFromTheStart) {
    struct Case {
        float rmin, rmax, angle_dir;
        float mx, my;
    } cases[] = {
        {0.5f, 0.5f, 0, -50, 0},   // straight back, away from the end
        {0.5f, 0.5f, 90, 0, -50},  // turned +90 degrees from straight back
        {2, 2, 180, 200, 0},       // towards the end
    };
    for (const Case& c : cases) {
        const std::string table = "{ type = 4; data = { rmin = " + std::to_string(c.rmin) +
                                  "; rmax = " + std::to_string(c.rmax) +
                                  "; angle_dir = " + std::to_string(c.angle_dir) + "; angle_spread = 0 } }";
        const auto m = MotionFrom(table);
        m->Start(0, 0, 100, 0);
        const std::vector<hgeVector> points = PointsOf(*m);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[1].x, c.mx, 1e-3) << table;
        EXPECT_NEAR(points[1].y, c.my, 1e-3) << table;
        EXPECT_FLOAT_EQ(points[2].x, 100);
    }

    // A spread draws the middle point anew at each start, within the range.
    const auto m = MotionFrom("{ type = 4; data = { rmin = 0.5; rmax = 1.5; angle_dir = 0; angle_spread = 60 } }");
    for (int i = 0; i < 20; ++i) {
        m->Start(0, 0, 100, 0);
        const hgeVector mid = PointsOf(*m)[1];
        // The start is the origin, so the length of the point is its radius: 0.5 to 1.5 times 100.
        const float r = mid.Length();
        EXPECT_GE(r, 50 - 1e-3);
        EXPECT_LE(r, 150 + 1e-3);
        // The spread is the full width of the range, so 60 allows 30 degrees, or pi / 6, to either
        // side. Negating x measures the angle from straight back.
        EXPECT_LE(std::fabs(std::atan2(mid.y, -mid.x)), kPi / 6 + 1e-4);
    }
}

// Parameters travel as text, read back with six decimals; an unknown name gives an empty string. A
// set changes the stored value at once, but the points already laid out stay until Start draws
// them again: -50 from the old radius of 0.5, then -200 from 2.
TEST(RadialMotion, EditableParametersTakeEffectAtTheNextStart) {
    const auto m = MotionFrom("{ type = 4; data = { rmin = 0.5; rmax = 0.5; angle_dir = 0; angle_spread = 0 } }");
    EXPECT_EQ(m->GetParamNames(), (std::vector<std::string>{"rmin", "rmax", "angle_dir", "angle_spread"}));
    EXPECT_EQ(m->GetParam("rmin"), "0.500000");
    EXPECT_EQ(m->GetParam("angle_dir"), "0.000000");
    EXPECT_EQ(m->GetParam("velocity"), "");

    m->Start(0, 0, 100, 0);
    m->SetParam("rmin", "2");
    m->SetParam("rmax", " 2.0");
    m->SetParam("angle_spread", "wide");  // does not parse: unchanged
    m->SetParam("velocity", "5");          // not a parameter: ignored
    EXPECT_EQ(m->GetParam("rmax"), "2.000000");
    EXPECT_EQ(m->GetParam("angle_spread"), "0.000000");
    EXPECT_NEAR(PointsOf(*m)[1].x, -50, 1e-3) << "no redraw until the next start";
    m->Start(0, 0, 100, 0);
    EXPECT_NEAR(PointsOf(*m)[1].x, -200, 1e-3);

    for (const char* table : {"{ type = 1 }", "{ type = 2 }", "{ type = 3; data = {} }"}) {
        const auto other = MotionFrom(table);
        EXPECT_TRUE(other->GetParamNames().empty()) << table;
        EXPECT_EQ(other->GetParam("rmin"), "");
        other->SetParam("rmin", "1");
        // A fresh motion from the same table is the reference, so a set that had slipped through
        // would show up in the saved text.
        EXPECT_EQ(other->SaveToLua(), MotionFrom(table)->SaveToLua()) << "sets are ignored";
    }
}

// Settings a kind does not use are dropped, such as the data of type 1. Heading values and path
// points are written with six decimals, radial settings with three.
TEST(FXMotion, LuaTextLoadsBackIntoTheSameKindAndSettings) {
    struct Case {
        const char* table;
        const char* text;
    } cases[] = {
        {"{ type = 1; data = 5 }", "{ type = 1; };"},
        {"{ type = 2; data = { type = 2; data = { 0, 10, 20 } } }",
         "{ type = 2; data = { type = 2;param = 0;period = 0.000;start_value = 0.000;"
         "data = { 0.000000, 10.000000, 20.000000, };};};"},
        {"{ type = 3; data = { start_path = { 1.5, -2, 30, 40 } } }",
         "{ type = 3; data = { start_path = { 1.500000, -2.000000, 30.000000, 40.000000, };}};"},
        {"{ type = 3; data = { } }", "{ type = 3; data = { start_path = { };}};"},
        {"{ type = 4; data = { rmin = 0.25; rmax = 1.5; angle_dir = -90; angle_spread = 45 } }",
         "{type = 4; data = { rmin = 0.250;rmax = 1.500;angle_dir = -90.000;angle_spread = 45.000; }};"},
    };
    for (const Case& c : cases) {
        const auto m = MotionFrom(c.table);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->SaveToLua(), c.text);
        // The saved text ends in a semicolon, which Lua accepts after the assignment that
        // MotionFrom builds around it.
        const auto back = MotionFrom(m->SaveToLua());
        ASSERT_NE(back, nullptr) << c.text;
        EXPECT_EQ(back->GetType(), m->GetType());
        // Saving a second time shows that neither loading nor rounding changed a setting.
        EXPECT_EQ(back->SaveToLua(), c.text);
    }
}

// The radius and angle ranges are open here, so the middle point is random: a clone has to copy
// the drawn points, since drawing anew would give another curve.
TEST(FXMotion, CloneCarriesTheWholeStateAndRunsApart) {
    const auto m = MotionFrom("{ type = 4; data = { rmin = 0.2; rmax = 0.9; angle_dir = 30; angle_spread = 40 } }");
    m->Start(0, 0, 300, 100);
    m->Update(0.5f, 100);
    const auto copy = m->Clone();
    EXPECT_EQ(copy->GetType(), 4);
    EXPECT_FLOAT_EQ(copy->GetX(), m->GetX());
    EXPECT_FLOAT_EQ(copy->GetY(), m->GetY());
    EXPECT_FLOAT_EQ(copy->GetProgress(), m->GetProgress());
    EXPECT_EQ(copy->SaveToLua(), m->SaveToLua());

    const float x = copy->GetX();
    m->Update(0.5f, 100);
    // Moving the original must leave the clone in place, which shows that they share no position.
    EXPECT_FLOAT_EQ(copy->GetX(), x);
    // The same update on the clone lands on the same spot only if it follows the same curve from
    // the same place.
    copy->Update(0.5f, 100);
    EXPECT_FLOAT_EQ(copy->GetX(), m->GetX()) << "the same drawn curve";
}
