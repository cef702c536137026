/*
 * Pins down small maths helpers: a seeded random generator, rounding, angle conversion, vectors
 * and rectangles. Integer and float draws advance one shared state, so a result depends on the
 * seed and on the order of the draws before it, and the random tests set the state first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tern_math.h"
#include "engine/tern_random.h"

using namespace tern_engine;

TEST(Random, KnownSequenceFromZero) {
    SetRandomState(0);
    EXPECT_EQ(RandomInt(0, 99), 58);
    // Checking the state as well as the number separates a changed step from a changed mapping
    // into the range.
    EXPECT_EQ(GetRandomState(), 2531011u);
    SeedRandom(7);
    EXPECT_EQ(GetRandomState(), 7u);
}

TEST(Random, Bounds) {
    SeedRandom(12345);
    for (int i = 0; i < 2000; ++i) {
        const int v = RandomInt(-5, 5);
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 5);
        const float f = RandomFloat(0, 1);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f + 1e-6f);
    }
    const uint32_t before = GetRandomState();
    EXPECT_EQ(RandomInt(7, 7), 7);
    EXPECT_NE(GetRandomState(), before) << "equal bounds still advance the state";
    EXPECT_EQ(RandomFloat(1, 1), 1.0f);
    // Counted with both ends, the range from 3 to 2 has 2 - 3 + 1 = 0 values.
    const int reversed = RandomInt(3, 2);  // reversed bounds must not divide by zero
    EXPECT_TRUE(reversed == 2 || reversed == 3);
}

TEST(Random, SameSeedSameSequence) {
    SeedRandom(99);
    const int a = RandomInt(0, 1000000);
    const float b = RandomFloat(-3, 3);
    SeedRandom(99);
    EXPECT_EQ(RandomInt(0, 1000000), a);
    EXPECT_EQ(RandomFloat(-3, 3), b);
}

TEST(Rounding, HalvesGoUp) {
    struct Case {
        float x, expected;
    } cases[] = {{0.49999f, 0}, {0.5f, 1}, {-0.5f, 0}, {2.5f, 3}, {-2.5f, -2}, {-2.6f, -3}};
    // The expected values are the floor of x + 0.5: -2.5 gives -2, where std::round would give -3.
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.x), c.expected) << c.x;
        EXPECT_EQ(RoundToInt(c.x), static_cast<int>(c.expected)) << c.x;
    }
    EXPECT_FLOAT_EQ(DegToRad(180), 3.1415926f);
    EXPECT_FLOAT_EQ(RadToDeg(3.1415926f), 180);
    EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);
}

TEST(SmallMaths, VectorsAndRects) {
    hgeVector v(1, 0);
    v.Rotate(3.14159265f / 2);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    EXPECT_FLOAT_EQ(hgeVector(3, 4).Length(), 5);
    EXPECT_NEAR(hgeVector(1, 0).Angle(hgeVector(0, 2)), 3.14159265f / 2, 1e-3);
    // Rounding can lift the cosine of equal directions just above 1, where an arc cosine is NaN.
    EXPECT_FALSE(std::isnan(hgeVector(1, 1).Angle(hgeVector(1, 1))));
    EXPECT_NEAR(InvSqrt(4), 0.5f, 0.5f * 0.002f);
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so
    // adjoining rectangles share no point.
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.TestPoint(0, 0));
    EXPECT_FALSE(r.TestPoint(10, 0));
    EXPECT_FALSE(r.TestPoint(0, 5));
}
