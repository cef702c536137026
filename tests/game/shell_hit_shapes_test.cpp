/*
 * Checks the hit tests that decide whether a point or the mouse lies in a named shape. The shapes
 * are Lua tables run straight into IntersectScript, so the engine is not started; the fake is
 * attached to supply a mouse and a log. The first tests ask IsPointInShape about well-formed and
 * malformed tables, the last goes through the mouse position and IsMouseInShapeF. A shape names
 * its counts (nr, nc, np) apart from its lists, and much of what is checked is what happens when
 * the two disagree.
 */
#include <gtest/gtest.h>

#include "game/shell/hit_shapes.h"
#include "tests/game/shell_fixture.h"

using namespace game;

namespace {

class ShellHitShapeTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        AttachFake();
        // DoString gives 0 on success, so a slip in the Lua text stops the test here instead of
        // showing up as misses. The shape "none" has lists that contain the tested point but
        // counts of 0, which proves that the counts decide.
        ASSERT_EQ(IntersectScript.DoString(R"lua(
shapes = {
    box = { nr = 1, sx = 100, sy = 100, rect = { { 100, 100, 50, 20 }, { 0, 0, 1000, 1000 } } },
    disc = { nc = 1, circ = { { 0, 0, 10 } } },
    triangle = { np = 1, polygon = { { 3, 0, 0, 10, 0, 0, 10 } } },
    none = { nr = 0, nc = 0, np = 0, rect = { { 0, 0, 50, 50 } }, circ = { { 0, 0, 10 } } },
    -- Promises more than it holds.
    short = { nr = 3, nc = 2, np = 1, rect = { { 0, 0, 10, 10 } } },
    wrong = { nr = 2, rect = { 5, { 0, 0, 10, 10 } } },
    huge = { nr = 2000000000, rect = { { 0, 0, 10, 10 } } },
}
not_a_group = 5
)lua"),
                  0);
    }
};

// A rectangle is x, y, width, height: { 100, 100, 50, 20 } reaches to 150, 120 inclusive. Placed
// at (300, 200) the box moves by (300 - 100, 200 - 100), so the point 350, 220 is tested as 150,
// 120 and hits. For the disc of radius 10, 5, 8 gives 25 + 64 = 89 and hits, while 6, 8 gives
// exactly 100 and misses. A polygon starts with its vertex count, followed by x, y pairs.
TEST_F(ShellHitShapeTest, ShapesWithAndWithoutPlacement) {
    struct Case {
        const char* shape;
        int px, py, place_x, place_y;
        bool hit;
    };
    const int no = kNoPlacement;
    const Case cases[] = {
        {"box", 100, 100, no, no, true},  // edges count as inside
        {"box", 150, 120, no, no, true},
        {"box", 151, 120, no, no, false},
        {"box", 500, 500, no, no, false},  // only the first nr rectangles are used
        {"box", 300, 200, 300, 200, true},  // moved so (sx, sy) lies at the placement
        {"box", 350, 220, 300, 200, true},
        {"box", 100, 100, 300, 200, false},
        {"box", 100, 100, no, 200, true},  // one coordinate unset: no placement
        {"box", 100, 100, 300, no, true},
        {"disc", 5, 8, no, no, true},
        {"disc", 6, 8, no, no, false},  // on the circle
        {"triangle", 2, 2, no, no, true},
        {"triangle", 8, 8, no, no, false},
        {"none", 1, 1, no, no, false},
        {"missing", 1, 1, no, no, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPointInShape("shapes", c.shape, c.px, c.py, c.place_x, c.place_y), c.hit)
            << c.shape << " at " << c.px << ", " << c.py << " placed " << c.place_x << ", " << c.place_y;
    }
    EXPECT_FALSE(IsPointInShape("no_such_group", "box", 100, 100, no, no));
    EXPECT_FALSE(IsPointInShape("not_a_group", "box", 100, 100, no, no));
}

// The point 5, 5 lies in the one real rectangle, so it hits despite the wrong counts. The point
// 50, 50 misses that rectangle and forces the search on to the entries that do not exist.
TEST_F(ShellHitShapeTest, MissingEntriesMissInsteadOfEndingTheFrame) {
    EXPECT_TRUE(IsPointInShape("shapes", "short", 5, 5, kNoPlacement, kNoPlacement));
    EXPECT_FALSE(IsPointInShape("shapes", "short", 50, 50, kNoPlacement, kNoPlacement));
    EXPECT_TRUE(IsPointInShape("shapes", "wrong", 5, 5, kNoPlacement, kNoPlacement)) << "a wrong entry is skipped";
    EXPECT_FALSE(IsPointInShape("shapes", "huge", 50, 50, kNoPlacement, kNoPlacement)) << "and ends without walking the count";
}

TEST_F(ShellHitShapeTest, LongPolygonsUseTheirFirstHundredVertices) {
    // A square, then filler on its last corner up to vertex 100, then 50
    // vertices far away that would add a sliver towards (1000, 1000).
    ASSERT_EQ(IntersectScript.DoString(R"lua(
local p = { 150, 0, 0, 100, 0, 100, 100, 0, 100 }
for i = 5, 100 do p[#p + 1] = 0; p[#p + 1] = 100 end
for i = 101, 150 do p[#p + 1] = 1000; p[#p + 1] = 1000 end
shapes.long = { np = 1, polygon = { p } }
)lua"),
              0);
    // The point 300, 330 lies in the sliver between (0, 0), (0, 100) and (1000, 1000): at x = 300
    // that runs from y = 300 to 370. It would hit if vertices past the hundredth counted. Two
    // rounds make four tests for one log line.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(IsPointInShape("shapes", "long", 50, 50, kNoPlacement, kNoPlacement));
        EXPECT_FALSE(IsPointInShape("shapes", "long", 300, 330, kNoPlacement, kNoPlacement));
    }
    EXPECT_EQ(CountLogLines("shape [shapes.long] has a polygon of 150 vertices; the first 100 are used"), 1)
        << "once, not on every test";
}

// The mouse at 300.5 and the placement at 300.7 both become 300, so the edge hits; compared as
// fractions the mouse would lie left of it. A placement of -10000 leaves the box where its table
// puts it.
TEST_F(ShellHitShapeTest, MouseTestsTruncateTowardsZero) {
    struct Case {
        float mx, my;
        float place_x, place_y;
        bool hit;
    };
    const Case cases[] = {
        {100.9f, 100.2f, -10000.0f, -10000.0f, true},
        {99.9f, 100.0f, -10000.0f, -10000.0f, false},
        {300.5f, 200.5f, 300.7f, 200.9f, true},
        {299.9f, 200.5f, 300.7f, 200.9f, false},
    };
    for (const Case& c : cases) {
        fake->SetMousePos(c.mx, c.my);
        // No frame runs in this test, so the input is updated by hand after each move of the
        // mouse.
        tern_engine::UpdateInput();
        EXPECT_EQ(IsMouseInShapeF("shapes", "box", c.place_x, c.place_y), c.hit) << c.mx << ", " << c.my;
    }
}

}  // namespace
