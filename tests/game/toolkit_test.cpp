/*
 * Tests timing, random and geometry helpers against values worked out by hand. The timing tests
 * set a frame length on the fake engine, step it, and then call Update or UpdateTick, which read
 * that length; the order matters, because an update made before the step would see the previous
 * frame. The tick and the random generator keep their state outside the tests, so tests reset or
 * seed them, or compare the generator's state before and after a call to prove that nothing was
 * drawn. The geometry tests are tables of inputs and results that mostly pin down edges, rounding
 * and limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tern_random.h"
#include "game/shell/countdown.h"
#include "game/shell/random_geometry.h"
#include "game/shell/tick.h"
#include "tests/support/engine_fixture.h"

using namespace game;

namespace {

// Frames of a chosen length, as GetFrameDeltaMs reads them.
class FrameTimeTest : public testing_support::EngineTest {
protected:
    // The tick accumulator outlives a test, so without ResetTick the time left by one test would
    // shift the tick pattern of the next.
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        ResetTick();
    }
    // Turns milliseconds into the engine's seconds, so 16 becomes 0.016, and makes that the
    // current frame. It updates no countdown or tick; the test does that itself afterwards.
    void Frame(int ms) {
        fake->frame_delta = static_cast<float>(ms) / 1000.0f;
        fake->StepFrame();
    }
};

}  // namespace

TEST_F(FrameTimeTest, CountdownRunsPastItsDurationOnce) {
    Countdown c;
    c.Start(100);
    // With 40 ms frames against 100 ms, the third update reaches 120, the first value past the
    // duration. From then on Update keeps returning true and the elapsed time stays at 120,
    // because a finished countdown no longer adds time.
    const std::vector<bool> results = {false, false, true, true, true};
    const std::vector<int> elapsed = {40, 80, 120, 120, 120};
    for (size_t i = 0; i < results.size(); ++i) {
        Frame(40);
        EXPECT_EQ(c.Update(), results[i]) << "update " << i + 1;
        EXPECT_EQ(c.elapsed_ms, elapsed[i]) << "update " << i + 1;
    }
    EXPECT_TRUE(c.finished);
    EXPECT_FALSE(c.running);

    // Update adds the frame's length on every call, not once per frame: two calls in one 40 ms
    // frame give 80, which equals the duration, and the 1 ms frame makes 81.
    c.Start(80);
    Frame(40);
    EXPECT_FALSE(c.Update());
    EXPECT_FALSE(c.Update()) << "exactly at the duration is not yet past it";
    Frame(1);
    EXPECT_TRUE(c.Update());

    c.Start(0);
    Frame(0);
    EXPECT_FALSE(c.Update()) << "a frame of 0 ms does not pass even a zero duration";
    Frame(16);
    EXPECT_TRUE(c.Update());
}

TEST_F(FrameTimeTest, CountdownOperations) {
    Countdown c;
    Frame(16);
    EXPECT_TRUE(c.Update()) << "a countdown never started reports true";
    EXPECT_FALSE(c.finished);

    // The 16 ms frame from above is still current. JumpToEnd moves the elapsed time to 500 but
    // finishes nothing; the next Update reaches 516 and sets the flag.
    c.Start(500);
    c.Update();
    c.JumpToEnd();
    EXPECT_EQ(c.elapsed_ms, 500);
    EXPECT_TRUE(c.running) << "jumping leaves the flags";
    EXPECT_TRUE(c.Update());
    EXPECT_TRUE(c.finished);

    // Restart keeps the duration and clears the progress, Finish ends the countdown at once
    // without an Update, and Reset clears the duration as well.
    c.Restart();
    EXPECT_TRUE(c.running);
    EXPECT_FALSE(c.finished);
    EXPECT_EQ(c.elapsed_ms, 0);
    EXPECT_EQ(c.duration_ms, 500);

    c.Finish();
    EXPECT_FALSE(c.running);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.elapsed_ms, 500);

    c.Reset();
    EXPECT_FALSE(c.running || c.finished || c.elapsed_ms || c.duration_ms);

    tern_engine::SeedRandom(5);
    for (int i = 0; i < 50; ++i) {
        c.StartRandom(200, 300);
        ASSERT_GE(c.duration_ms, 200);
        ASSERT_LT(c.duration_ms, 300);
        ASSERT_TRUE(c.running);
    }
}

TEST_F(FrameTimeTest, TickIsRaisedEveryThirtyThreeMilliseconds) {
    // 16 ms frames: the accumulator runs 16, 32, 48 -> 15 (tick), 31, 47 -> 14 (tick),
    // ..., 29, 45 -> 12 (tick), 28, 44 -> 11 (tick): every second frame, with a
    // third one now and then.
    const std::vector<bool> ticks = {false, false, true, false, true, false, true, false, true, false, true};
    // TickChance(1, 0) must agree with IsTickFrame here, since a chance of one in one succeeds on
    // each tick frame and fails on the others.
    for (size_t i = 0; i < ticks.size(); ++i) {
        Frame(16);
        UpdateTick();
        EXPECT_EQ(IsTickFrame(), ticks[i]) << "frame " << i + 1;
        EXPECT_EQ(TickChance(1, 0), ticks[i]) << "frame " << i + 1;
    }

    // Long frames take one tick each and leave a backlog of 67 ms a frame,
    // which later frames work off one tick at a time.
    ResetTick();
    // Three frames bring 300 ms and spend 3 * 33 = 99, which leaves 201 ms.
    for (int i = 0; i < 3; ++i) {
        Frame(100);
        UpdateTick();
        EXPECT_TRUE(IsTickFrame());
    }
    // Frames of 0 ms add no time, so these ticks come from the backlog alone: 6 * 33 = 198, and
    // the remaining 3 ms are too few for a seventh.
    int backlog_ticks = 0;
    for (int i = 0; i < 20; ++i) {
        Frame(0);
        UpdateTick();
        backlog_ticks += IsTickFrame() ? 1 : 0;
    }
    EXPECT_EQ(backlog_ticks, 6) << "201 ms of backlog hold six ticks";
}

TEST_F(FrameTimeTest, TickChanceDrawsOnlyOnTickFrames) {
    // 10 ms is short of the 33 a tick needs, so this is not a tick frame.
    Frame(10);
    UpdateTick();
    const uint32_t state = tern_engine::GetRandomState();
    EXPECT_FALSE(TickChance(1, 0));
    EXPECT_FALSE(TickChance(10, 0));
    EXPECT_EQ(tern_engine::GetRandomState(), state) << "no draw off the tick";

    tern_engine::SeedRandom(1234);
    int hits = 0;
    const int tick_frames = 3000;
    for (int i = 0; i < tick_frames; ++i) {
        Frame(33);
        UpdateTick();
        hits += TickChance(10, 0) ? 1 : 0;
    }
    // One in ten of 3000 frames is about 300 hits; the margin of 100 either way allows for chance,
    // and the fixed seed makes the result repeatable.
    EXPECT_GT(hits, tick_frames / 10 - 100);
    EXPECT_LT(hits, tick_frames / 10 + 100);
    EXPECT_TRUE(TickChance(0, 5)) << "n <= 1 needs no draw";
}

TEST(RandomRange, HalfOpenAndDrawFreeForSingleValues) {
    tern_engine::SeedRandom(77);
    // From 5, an upper bound of 6 leaves one value, 5 leaves none, and lower bounds are inverted.
    // Each returns the first argument and leaves the generator's sequence untouched.
    for (int b : {6, 5, 4, -100}) {
        const uint32_t state = tern_engine::GetRandomState();
        EXPECT_EQ(RandomInRange(5, b), 5) << b;
        EXPECT_EQ(tern_engine::GetRandomState(), state) << "no draw for b = " << b;
    }
    // INT32_MIN - 1 does not fit an int, so a check written with b - 1 would overflow here.
    EXPECT_EQ(RandomInRange(0, INT32_MIN), 0);
    bool saw_low = false, saw_high = false;
    // 5000 draws over 360 values give each about 14 turns, enough to expect both ends, 0 and 359.
    for (int i = 0; i < 5000; ++i) {
        const int v = RandomInRange(0, 360);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 360);
        saw_low = saw_low || v == 0;
        saw_high = saw_high || v == 359;
    }
    EXPECT_TRUE(saw_low && saw_high);
}

TEST(RandomPoints, StayInsideTheirShapes) {
    tern_engine::SeedRandom(3);
    for (int i = 0; i < 500; ++i) {
        // The lower bound on x is 10, not 10.9, because the corner is cut to a whole number; the
        // results are whole too.
        const Point p = RandomPointInRect(Point(10.9f, 20), Point(15, 30));
        ASSERT_GE(p.x, 10);
        ASSERT_LT(p.x, 15);
        ASSERT_GE(p.y, 20);
        ASSERT_LT(p.y, 30);
        ASSERT_EQ(p.x, static_cast<int>(p.x));

        // Inverted or thin rectangles give the first corner.
        const Point q = RandomPointInRect(Point(50, 7), Point(40, 8));
        // The axes are judged separately: x is inverted, 50 to 40, while y from 7 to 8 holds the
        // single value 7.
        ASSERT_EQ(q.x, 50);
        ASSERT_EQ(q.y, 7);

        // Offsets go from the first corner, whichever way the rectangle lies.
        const Point o = RandomOffsetInRect(Point(100, 100), Point(90, 80));
        // The sizes are taken without sign, |90 - 100| = 10 and |80 - 100| = 20, and added to the
        // first corner, so the point lands outside the rectangle given.
        ASSERT_GE(o.x, 100);
        ASSERT_LT(o.x, 110);
        ASSERT_GE(o.y, 100);
        ASSERT_LT(o.y, 120);

        const Point c = RandomPointInCircle(200, 300, 50);
        const float dx = c.x - 200, dy = c.y - 300;
        ASSERT_LT(dx * dx + dy * dy, 50.0f * 50.0f);
    }
    // No whole offset except (0, 0) lies strictly within a radius of 1, and a radius of 0 still
    // yields the centre.
    for (int r : {0, 1}) {
        const Point centre = RandomPointInCircle(7, 9, r);
        EXPECT_EQ(centre.x, 7);
        EXPECT_EQ(centre.y, 9);
    }
}

TEST(Geometry, RectanglesAndCircles) {
    // Both edges count as inside, at 0 and at 10; 11 and -1 are the first whole values outside.
    struct RectCase {
        int px, py;
        bool inside;
    } rect_cases[] = {{10, 10, true}, {0, 0, true}, {5, 5, true}, {11, 5, false}, {-1, 5, false}, {5, 11, false}};
    for (const RectCase& c : rect_cases) {
        EXPECT_EQ(PointInRect(c.px, c.py, 0, 0, 10, 10), c.inside) << c.px << "," << c.py;
    }

    // The distance must be strictly below the radius, so a radius of 0 holds nothing. 1999 is the
    // largest radius that works: at 2000 not even the centre is inside.
    struct CircleCase {
        int px, py, cx, cy, r;
        bool inside;
    } circle_cases[] = {
        {3, 4, 0, 0, 5, false},  // on the circle
        {3, 4, 0, 0, 6, true},
        {0, 0, 0, 0, 0, false},
        {0, 0, 0, 0, 2000, false},
        {0, 0, 0, 0, 1999, true},
        {0, 0, 0, 0, -1, false},
        {1999, 0, 0, 0, 1999, false},
        {2000, 0, 1, 0, 1999, false},  // offset 1,999 would be inside, but the test stops at 2,000
        {0, 2100, 0, 0, 1999, false},
    };
    for (const CircleCase& c : circle_cases) {
        EXPECT_EQ(PointInCircle(c.px, c.py, c.cx, c.cy, c.r), c.inside)
            << c.px << "," << c.py << " r " << c.r;
    }
}

TEST(Geometry, PolygonCrossingsIncludingTheOutline) {
    const Point clockwise[] = {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    const Point counter[] = {Point(0, 10), Point(10, 10), Point(10, 0), Point(0, 0)};
    // The edges at y = 0 and x = 10 are outside, those at y = 10 and x = 0 inside, for either
    // winding. Squares side by side therefore share no point: x = 10 belongs to the right-hand one
    // alone.
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {{5, 5, true}, {15, 5, false}, {-1, 5, false}, {5, -1, false},
                 {5, 0, false}, {10, 5, false}, {5, 10, true}, {0, 5, true}};
    for (const Point* square : {clockwise, counter}) {
        for (const Case& c : cases) {
            EXPECT_EQ(PointInPolygon(c.x, c.y, square, 4), c.inside)
                << c.x << "," << c.y << (square == clockwise ? " clockwise" : " counter-clockwise");
        }
    }
    // The slanted side is x + y = 20: (4, 4) sums to 8, while (12, 12) sums to 24 and is outside
    // although its bounding box holds it.
    const Point triangle[] = {Point(0, 0), Point(20, 0), Point(0, 20)};
    EXPECT_TRUE(PointInPolygon(4, 4, triangle, 3));
    EXPECT_FALSE(PointInPolygon(12, 12, triangle, 3));
    EXPECT_FALSE(PointInPolygon(5, 5, clockwise, 0));
    EXPECT_FALSE(PointInPolygon(5, 5, nullptr, 4));

    const Point p0(0, 0), p1(10, 0);
    // The segment runs along positive x, and with y growing downwards (5, 5) is on its right.
    // Points on the line are split further, and the two ends have their own results, apart from
    // kBetweenEnds.
    struct ClassCase {
        Point p;
        int expected;
    } classes[] = {{Point(5, 5), kRightOfSegment}, {Point(5, -5), kLeftOfSegment}, {Point(15, 0), kBeyondSegment},
                   {Point(-5, 0), kBehindSegment}, {Point(5, 0), kBetweenEnds},     {Point(0, 0), kAtOrigin},
                   {Point(10, 0), kAtDestination}};
    for (const ClassCase& c : classes) {
        EXPECT_EQ(ClassifyPoint(p0, p1, c.p), c.expected) << c.p.x << "," << c.p.y;
    }
}

TEST(Geometry, ClampAndDistances) {
    const Point lt(0, 0), rb(10, 10);
    // A point inside or on the border gives (-1000, -1000), not itself, so a caller must check for
    // that marker before using the result as a position.
    struct ClampCase {
        Point p, expected;
    } clamps[] = {{Point(-5, 5), Point(0, 5)},          {Point(20, 20), Point(10, 10)},
                  {Point(5, 5), Point(-1000, -1000)},   {Point(10, 0), Point(-1000, -1000)},
                  {Point(5, -3), Point(5, 0)},          {Point(-2, 30), Point(0, 10)}};
    for (const ClampCase& c : clamps) {
        EXPECT_TRUE(PointsEqual(ClampPointToRect(c.p, lt, rb), c.expected)) << c.p.x << "," << c.p.y;
    }

    // Each axis offset is capped at 1999 before the root, so 5000 gives 1999 while two full
    // offsets give 2827. The root is truncated: 1.41 becomes 1.
    struct DistanceCase {
        int x1, y1, x2, y2, expected;
    } distances[] = {{0, 0, 3, 4, 5},       {0, 0, 1, 1, 1},       {5, 5, 5, 5, 0},     {-3, 0, 0, 4, 5},
                     {0, 0, 0, 1998, 1998}, {0, 0, 5000, 0, 1999}, {0, 0, 1999, 1999, 2827}};
    for (const DistanceCase& c : distances) {
        EXPECT_EQ(IntDistance(c.x1, c.y1, c.x2, c.y2), c.expected) << c.x2 << "," << c.y2;
    }
    EXPECT_EQ(IntDistanceF(0.9f, 0.9f, 3.9f, 4.9f), 5);
    // Rounding down would turn -0.9 into -1 and give 5; truncation gives the root of 20, cut to 4.
    EXPECT_EQ(IntDistanceF(-0.9f, 0, 2.9f, 4.2f), 4) << "truncated towards zero: (0,0)-(2,4)";
}
