/*
 * Plays scrolling bands, drifting clouds and surfacing nodes through frames of chosen length and
 * compares the quads, positions and slot counts that result with values worked out by hand. A
 * scene is written as Lua text, run by RunBackground, and its global tables are handed to an
 * effect's Load through Table. Step passes a frame's time, then the effect's own Step, Update or
 * Render uses it, so a result is read only after both have run. Drawn output comes from the
 * fixture's shared list of recorded quads, the rest from the effects' slots, counts and offsets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/tern_fx.h"
#include "engine/tern_image_node.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/scrolling_layer.h"
#include "game/backgrounds/surfacing_group.h"
#include "tests/game/background_fixture.h"

using game::Clouds;
using game::ScrollingLayer;
using game::SurfacingGroup;

namespace {

// A quad reduced to its top left corner, its size and the texture point at that corner. This is
// enough because the pieces under test are upright rectangles.
struct DrawnQuad {
    float x, y, w, h, tx, ty;
};

// Corner 0 is the top left, 1 the top right and 3 the bottom left, so width and height are
// differences from corner 0. The texture point is passed on as stored, and the scrolling test
// compares it with whole pixels such as 88.
DrawnQuad Describe(const hgeQuad& q) {
    return {q.v[0].x, q.v[0].y, q.v[1].x - q.v[0].x, q.v[3].y - q.v[0].y, q.v[0].tx, q.v[0].ty};
}

class BackgroundEffectsTest : public testing_support::BackgroundTest {
protected:
    std::vector<DrawnQuad> Quads() const {
        std::vector<DrawnQuad> out;
        for (const hgeQuad& q : fake->quads) out.push_back(Describe(q));
        return out;
    }
    // Frames of `ms` until `done` holds or `limit` frames have passed; the
    // number of frames run.
    template <class Effect, class Done>
    int RenderUntil(Effect& effect, int ms, int limit, Done done) {
        // Time passes before each render and the condition is looked at after it, so a condition
        // that already holds still costs one frame. Callers that ignore the result rely on the
        // checks that follow to notice a run that reached its limit.
        for (int i = 1; i <= limit; ++i) {
            Step(ms);
            effect.Render();
            if (done()) return i;
        }
        return -1;
    }
};

// ---- scrolling layer ---------------------------------------------------

TEST_F(BackgroundEffectsTest, ScrollingLayerStepsPer10MsWithCarryAndDrawsTwoPieces) {
    // The band is 100 x 50, placed at (10, 20), moving 3 pixels a step.
    // Frames of 35 and 5 ms make four steps (3, carry 5, then 1).
    struct Case {
        int dir;
        float velocity;
        // Right and down count up from 0, left and up count down from the picture's size: four
        // steps of 3 give 12 to the right, but 100 - 12 = 88 to the left and 50 - 12 = 38 upwards.
        float offset;
        // The first piece starts at the offset with texture 0, the second fills the gap before it
        // with the picture's end. For offset 12 to the right: 88 pixels drawn at 10 + 12 = 22,
        // then the last 12, from texture x 88, at 10.
        std::vector<DrawnQuad> pieces;  // x, y, w, h, texture x, texture y
    } cases[] = {
        {ScrollingLayer::kRight, 3, 12, {{22, 20, 88, 50, 0, 0}, {10, 20, 12, 50, 88, 0}}},
        {ScrollingLayer::kLeft, 3, 88, {{98, 20, 12, 50, 0, 0}, {10, 20, 88, 50, 12, 0}}},
        {ScrollingLayer::kDown, 3, 12, {{10, 32, 100, 38, 0, 0}, {10, 20, 100, 12, 0, 38}}},
        {ScrollingLayer::kUp, 3, 38, {{10, 58, 100, 12, 0, 0}, {10, 20, 100, 38, 0, 12}}},
        // A slow band is drawn at the whole pixel its offset has passed.
        {ScrollingLayer::kRight, 0.7f, 2.8f, {{12, 20, 98, 50, 0, 0}, {10, 20, 2, 50, 98, 0}}},
        {ScrollingLayer::kLeft, 0.7f, 97.2f, {{107, 20, 3, 50, 0, 0}, {10, 20, 97, 50, 3, 0}}},
        // Left reaching exactly 0 wraps to the width at once: one whole piece.
        {ScrollingLayer::kLeft, 25, 100, {{10, 20, 100, 50, 0, 0}}},
        // Another direction neither moves nor draws.
        {7, 3, 0, {}},
    };
    for (const Case& c : cases) {
        ScrollingLayer layer;
        layer.Setup("band", 10, 20, c.velocity, c.dir);
        Step(35);
        // The layer moves in Step and in Render alike. The 35 ms are used up here, three steps
        // with 5 ms left over; Render adds its 5 ms to those and makes the fourth step. Were the
        // rest dropped, a velocity of 3 would end at 9 instead of 12.
        layer.Step();
        Step(5);
        layer.Render();
        EXPECT_FLOAT_EQ(layer.Offset(), c.offset) << "dir " << c.dir;
        const std::vector<DrawnQuad> quads = Quads();
        // The count must be asserted before the loop, which indexes the expected pieces by the
        // number drawn.
        ASSERT_EQ(quads.size(), c.pieces.size()) << "dir " << c.dir;
        for (size_t i = 0; i < quads.size(); ++i) {
            const DrawnQuad& got = quads[i];
            const DrawnQuad& want = c.pieces[i];
            EXPECT_FLOAT_EQ(got.x, want.x) << "dir " << c.dir << " piece " << i;
            EXPECT_FLOAT_EQ(got.y, want.y) << "dir " << c.dir << " piece " << i;
            EXPECT_FLOAT_EQ(got.w, want.w) << "dir " << c.dir << " piece " << i;
            EXPECT_FLOAT_EQ(got.h, want.h) << "dir " << c.dir << " piece " << i;
            EXPECT_FLOAT_EQ(got.tx, want.tx) << "dir " << c.dir << " piece " << i;
            EXPECT_FLOAT_EQ(got.ty, want.ty) << "dir " << c.dir << " piece " << i;
        }
    }
}

TEST_F(BackgroundEffectsTest, ScrollingLayerLoadsFromATableAndKeepsAnOutOfRangeVelocityWithinThePicture) {
    RunBackground("test_fog = { node = 'band', start_pos = { 5, 6 }, vel = 3, dir = 2 }");
    ScrollingLayer layer;
    layer.Render();
    EXPECT_TRUE(fake->quads.empty()) << "a layer never set up draws nothing";
    layer.Load(Table("test_fog"));
    for (int i = 0; i < 34; ++i) {  // 340 ms of 10 ms frames: 34 steps, 102 - 100
        Step(10);
        layer.Step();
    }
    EXPECT_FLOAT_EQ(layer.Offset(), 2);

    // Each velocity breaks a simple wrap in its own way: 250 passes the 100 pixel width more than
    // twice in one step, -30 drives a growing offset below 0, and -70 does more than the whole 50
    // pixel height in one step.
    RunBackground("test_fast = { node = 'band', start_pos = { 0, 0 }, vel = 250, dir = 1 }"
                  "test_back = { node = 'band', start_pos = { 0, 0 }, vel = -30, dir = 2 }"
                  "test_down = { node = 'band', start_pos = { 0, 0 }, vel = -70, dir = 4 }");
    for (const char* table : {"test_fast", "test_back", "test_down"}) {
        ScrollingLayer odd;
        odd.Load(Table(table));
        // The offset is bounded by the picture's size along the motion: 50 for the vertical band,
        // 100 for the two that run sideways.
        const float size = std::string(table) == "test_down" ? 50 : 100;
        for (int i = 0; i < 25; ++i) {
            Step(10);
            odd.Render();
            EXPECT_GE(odd.Offset(), 0) << table;
            // The upper bound is included because an offset equal to the size stands for one whole
            // picture, as in the case above where left reaches 0.
            EXPECT_LE(odd.Offset(), size) << table;
        }
    }
    EXPECT_THROW(layer.Load(Table("test_missing")), tern_engine::Lua::Error);
    RunBackground("test_no_pos = { node = 'band', vel = 1, dir = 1 }");
    EXPECT_THROW(layer.Load(Table("test_no_pos")), tern_engine::Lua::Error);
    // The 2 is what the 34 steps left behind, so neither of the two loads that threw may have
    // reset the motion.
    EXPECT_FLOAT_EQ(layer.Offset(), 2) << "a failed load leaves the layer as it was";
}

// ---- clouds ------------------------------------------------------------

// One puff (40 x 20, hot spot 20, 10) from (100, 100) to the right at 100
// pixels a second; successors start at (0, 100).
const char kOneCloud[] = R"lua(
local function puff(y, end_x, move_type)
    return { node = 'puff', fx = 'line', rect_start_area = { 0, y, 1, y + 1 }, rect_end_area = { end_x, y, end_x + 1, y + 1 },
             rect_full_area = { 0, 0, 0, 0 }, is_random_appear = false, pos_start = { 100, y }, move_type = move_type or 1 }
end
test_puff = puff
test_right = { dir_border = 2, limit_border_min = 0, limit_border_max = 200, num_clouds = 1, clouds = { puff(100, 400) } }
test_none = { dir_border = 0, limit_border_min = 0, limit_border_max = 200, num_clouds = 1, clouds = { puff(100, 400) } }
)lua";

TEST_F(BackgroundEffectsTest, CloudIsCutAtTheBorderMaximumAndStartsOneSuccessorWhenItFirstCrosses) {
    RunBackground(kOneCloud);
    Clouds clouds;
    clouds.Render();
    EXPECT_TRUE(fake->quads.empty()) << "clouds never loaded draw nothing";
    clouds.Load(Table("test_right"));
    ASSERT_EQ(clouds.InUseCount(), 1);
    // The hot spot lies 20 pixels into the 40 pixel puff, so this is the edge of the uncut
    // picture, even while the sprite is drawn narrower. It follows slot 0, the first cloud, only.
    const auto right_edge = [&] { return clouds.GetSlot(0).node->GetFX()->GetX() + 20; };

    // The successor comes in the frame in which the right edge first passes 200.
    const int crossing = RenderUntil(clouds, 25, 200, [&] { return clouds.InUseCount() == 2; });
    ASSERT_GT(crossing, 0);
    EXPECT_TRUE(clouds.GetSlot(0).successor_started);
    EXPECT_FALSE(clouds.GetSlot(1).successor_started);
    EXPECT_EQ(clouds.GetSlot(1).depth, 0) << "a successor keeps its line's depth";
    // The allowance of 3 leaves room for the one frame it has moved, 2.5 pixels in 25 ms.
    EXPECT_NEAR(clouds.GetSlot(1).node->GetFX()->GetX(), 0, 3) << "from its start area, drawn once";

    // Cut pixel by pixel while it passes the line, then drawn as 1 x 1.
    RenderUntil(clouds, 25, 200, [&] { return right_edge() > 215; });
    clouds.Update();
    // Width and edge are both read after the same Update, so they belong to one position. With the
    // edge at 216, 16 pixels are past the line and 24 stay visible.
    const float visible = clouds.GetSlot(0).node->GetSprite().GetWidth();
    EXPECT_NEAR(visible, 40 - (right_edge() - 200), 0.01f);
    // Past 240 the whole puff is beyond the line and 40 minus the overhang would be negative,
    // which is why the size stops at 1.
    RenderUntil(clouds, 25, 200, [&] { return right_edge() > 245; });
    clouds.Update();
    EXPECT_FLOAT_EQ(clouds.GetSlot(0).node->GetSprite().GetWidth(), 1);
    EXPECT_FLOAT_EQ(clouds.GetSlot(0).node->GetSprite().GetHeight(), 1);

    // It leaves when its motion ends, without a second successor: what is
    // left is its successor and the one that has crossed since.
    RenderUntil(clouds, 25, 400, [&] { return !clouds.GetSlot(0).in_use; });
    EXPECT_FALSE(clouds.GetSlot(0).in_use);
    EXPECT_EQ(clouds.InUseCount(), 2);
    EXPECT_EQ(clouds.LineCount(), 1);
}

TEST_F(BackgroundEffectsTest, CloudWithoutABorderIsNeverCutAndContinuesOnlyAtItsEnd) {
    RunBackground(kOneCloud);
    Clouds clouds;
    clouds.Load(Table("test_none"));
    const int frames = RenderUntil(clouds, 25, 400, [&] { return clouds.GetSlot(0).successor_started; });
    ASSERT_GT(frames, 0);
    // At 25 ms a frame the run takes 120 frames. Counting 25.5 ms for each accepts 118 or more, so
    // rounding of the motion's end does not fail the test.
    EXPECT_GE(frames * 0.0255f * 100, 299) << "not before the 300 pixels are run";
    EXPECT_FALSE(clouds.GetSlot(0).in_use) << "the slot of the finished cloud is free";
    // The one cloud in use is the successor. It sits in another slot than 0, whose
    // successor_started can still be read after the slot is freed.
    EXPECT_EQ(clouds.InUseCount(), 1);
    for (int i = 0; i < Clouds::kSlots; ++i) {
        if (clouds.GetSlot(i).in_use) EXPECT_FLOAT_EQ(clouds.GetSlot(i).node->GetSprite().GetWidth(), 40);
    }
}

// Move type 0 runs freely from start to end, 1 keeps its y and 2 keeps its x. The table names no
// border limits, so with dir_border 0 Load must do without them.
TEST_F(BackgroundEffectsTest, CloudMoveTypesKeepTheStartHeightOrTheStartX) {
    RunBackground(R"lua(
local function cloud(move_type)
    return { node = 'puff', fx = 'line', rect_start_area = { 0, 0, 1, 1 }, rect_end_area = { 300, 200, 400, 300 },
             rect_full_area = { 0, 0, 0, 0 }, is_random_appear = false, pos_start = { 50, 60 }, move_type = move_type }
end
test_types = { dir_border = 0, num_clouds = 3, clouds = { cloud(0), cloud(1), cloud(2) } }
)lua");
    Clouds clouds;
    clouds.Load(Table("test_types"));
    // Half a second moves each cloud about 50 pixels. The shortest way, the vertical one from y 60
    // to at least 200, is 140, so all three are still on their first run.
    for (int i = 0; i < 20; ++i) {
        Step(25);
        clouds.Render();
    }
    const tern_engine::FX& free_fx = *clouds.GetSlot(0).node->GetFX();
    const tern_engine::FX& horizontal = *clouds.GetSlot(1).node->GetFX();
    const tern_engine::FX& vertical = *clouds.GetSlot(2).node->GetFX();
    EXPECT_GT(free_fx.GetX(), 50);
    EXPECT_GT(free_fx.GetY(), 60);
    EXPECT_GT(horizontal.GetX(), 50);
    EXPECT_FLOAT_EQ(horizontal.GetY(), 60);
    EXPECT_FLOAT_EQ(vertical.GetX(), 50);
    EXPECT_GT(vertical.GetY(), 60);
}

TEST_F(BackgroundEffectsTest, CloudsHoldThirtyAndALineEndsWhenNoSlotIsFree) {
    RunBackground(std::string(kOneCloud) + R"lua(
local list = {}
for i = 1, 40 do list[i] = test_puff(100, 400) end
test_many = { dir_border = 2, limit_border_min = 0, limit_border_max = 200, num_clouds = 40, clouds = list }
)lua");
    Clouds clouds;
    clouds.Load(Table("test_many"));
    EXPECT_EQ(clouds.InUseCount(), 30);
    EXPECT_EQ(clouds.LineCount(), 30);
    // The flag is set at the crossing even though no slot was free. That is what lets the line
    // end: the cloud does not try again when its motion is over, and the count can fall to 0.
    RenderUntil(clouds, 25, 400, [&] { return clouds.GetSlot(0).successor_started; });
    EXPECT_EQ(clouds.InUseCount(), 30) << "all slots taken: the crossing starts nothing";
    RenderUntil(clouds, 25, 400, [&] { return clouds.InUseCount() == 0; });
    EXPECT_EQ(clouds.InUseCount(), 0) << "every line ends with its cloud";
}

TEST_F(BackgroundEffectsTest, CloudsAreDrawnLineByLineWhateverTheirSlots) {
    // Line 0 (y 100) runs 1.1 s, line 1 (y 300) 0.5 s: line 1's successors
    // take freed slots before line 0's, yet line 0 is drawn first.
    RunBackground(std::string(kOneCloud) + R"lua(
local slow, quick = test_puff(100, 210), test_puff(300, 150)
slow.pos_start = { 100, 100 }
quick.pos_start = { 100, 300 }
quick.rect_start_area = { 100, 300, 101, 301 }
slow.rect_start_area = { 100, 100, 101, 101 }
test_lines = { dir_border = 0, num_clouds = 2, clouds = { slow, quick } }
)lua");
    Clouds clouds;
    clouds.Load(Table("test_lines"));
    for (int i = 0; i < 52; ++i) {
        Step(25);
        clouds.Render();
    }
    int slot_of_line[2] = {-1, -1};
    for (int i = 0; i < Clouds::kSlots; ++i) {
        // Depth is the index of the cloud's line in the table, 0 or 1 here, and a successor
        // inherits it.
        if (clouds.GetSlot(i).in_use) slot_of_line[clouds.GetSlot(i).depth] = i;
    }
    ASSERT_GE(slot_of_line[0], 0);
    ASSERT_GE(slot_of_line[1], 0);
    ASSERT_LT(slot_of_line[1], slot_of_line[0]) << "the set-up this test needs";
    const std::vector<DrawnQuad> quads = Quads();
    // Two quads after 52 rendered frames: the list holds the last frame only.
    ASSERT_EQ(quads.size(), 2u);
    // The hot spot is 10 pixels down, so lines at y 100 and 300 are drawn from 90 and 290.
    EXPECT_FLOAT_EQ(quads[0].y, 90) << "line 0 first";
    EXPECT_FLOAT_EQ(quads[1].y, 290);
}

// ---- surfacing group ---------------------------------------------------

// Three node variants of 4, 6 and 8 pixels; `line` moves them 100 pixels a second.
const char kGroup[] = R"lua(
function test_group(fields)
    local g = { node = 'dot', num_nodes = 3, fx = 'line', num_fx = 1,
                min_surfs = 2, max_surfs = 2, min_surfs_time = 100000, max_surfs_time = 100000,
                min_surfs_ver = 1, max_surfs_ver = 1, min_surfs_ver_time = 100000, max_surfs_ver_time = 100000,
                num_every_time = 3, common_time = 0,
                intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 500, 0, 501, 1 } } }
    for k, v in pairs(fields) do g[k] = v end
    return g
end
)lua";

// Nodes are placed on ticks 40 ms apart, and three limits apply to a tick: the number per spawn,
// the cap on nodes in use and the number of slots. Each group here makes a different one decide.
TEST_F(BackgroundEffectsTest, SurfacingGroupPlacesUpToItsCapEachTickAndNoMoreThanItsSlots) {
    RunBackground(std::string(kGroup) +
                  "test_a = test_group({})"
                  "test_full = test_group({ min_surfs = 250, max_surfs = 250, num_every_time = 300 })"
                  "test_zero = test_group({ min_surfs = 0, max_surfs = 0 })");
    SurfacingGroup group;
    group.Render();
    EXPECT_TRUE(fake->quads.empty()) << "a group never loaded draws nothing";
    group.Load(Table("test_a"));
    EXPECT_TRUE(group.IsActive());
    Step(20);
    group.Update();
    EXPECT_EQ(group.InUseCount(), 0) << "not a tick frame";
    Step(20);
    group.Update();
    EXPECT_EQ(group.InUseCount(), 2) << "three per spawn, stopped at the cap of two";

    SurfacingGroup full;
    full.Load(Table("test_full"));
    // The cap of 250 and the 300 per spawn both exceed the slots, so one tick fills them all; the
    // second must find none free and change nothing.
    Step(40);
    full.Update();
    EXPECT_EQ(full.InUseCount(), SurfacingGroup::kSlots);
    Step(40);
    full.Update();
    EXPECT_EQ(full.InUseCount(), SurfacingGroup::kSlots);

    SurfacingGroup none;
    none.Load(Table("test_zero"));
    for (int i = 0; i < 10; ++i) {
        Step(40);
        none.Update();
    }
    EXPECT_EQ(none.InUseCount(), 0) << "a cap of 0 places nothing";
}

TEST_F(BackgroundEffectsTest, SurfacingGroupRedrawsItsCapAndOddsAfterTheirPeriods) {
    RunBackground(std::string(kGroup) +
                  "test_a = test_group({ min_surfs = 0, max_surfs = 100, min_surfs_time = 50, max_surfs_time = 50,"
                  "  min_surfs_ver = 2, max_surfs_ver = 100, min_surfs_ver_time = 70, max_surfs_ver_time = 70 })");
    SurfacingGroup group;
    group.Load(Table("test_a"));
    std::set<int> caps = {group.Cap()}, odds = {group.Odds()};
    for (int i = 0; i < 2; ++i) {  // 40 ms: neither period is passed
        Step(20);
        group.Update();
    }
    EXPECT_EQ(caps.count(group.Cap()), 1u);
    EXPECT_EQ(odds.count(group.Odds()), 1u);
    // These 800 ms hold about ten periods or more of both 50 and 70 ms, enough to see more than
    // three different values out of ranges of nearly a hundred.
    for (int i = 0; i < 40; ++i) {
        Step(20);
        group.Update();
        caps.insert(group.Cap());
        odds.insert(group.Odds());
        // The upper bound is not drawn itself: 0 and 100 give 0 to 99. Equal bounds, as in kGroup,
        // give that number.
        EXPECT_LT(group.Cap(), 100);
        EXPECT_GE(group.Odds(), 2);
    }
    EXPECT_GT(caps.size(), 3u);
    EXPECT_GT(odds.size(), 3u);
}

TEST_F(BackgroundEffectsTest, SurfacingGroupChoosesEveryVariantAlikeAndStopsPlacingAfterItsCommonTime) {
    RunBackground(std::string(kGroup) +
                  "test_a = test_group({ min_surfs = 200, max_surfs = 200, num_every_time = 1, common_time = 500,"
                  "  intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 1000, 1, 1001 } } })"
                  "test_none = test_group({ num_nodes = 0 })"
                  "test_many = test_group({ num_nodes = 25 })");
    SurfacingGroup group;
    group.Load(Table("test_a"));
    std::multiset<float> sizes;
    int placed_after = 0;
    // One node per 40 ms tick until 500 ms makes about twelve. Each has 1000 pixels to run, 10 s,
    // so none leaves within these 2 s and a growing count can only mean a new node.
    for (int t = 20; t <= 2000; t += 20) {
        const int before = group.InUseCount();
        Step(20);
        group.Update();
        if (t > 520 && group.InUseCount() > before) ++placed_after;
        for (int i = 0; i < SurfacingGroup::kSlots; ++i) {
            // A node at y 0 has not moved since it was placed. Counting it in more than one frame
            // does no harm, as the checks only ask whether each size occurred.
            if (group.SlotInUse(i) && group.SlotNode(i)->GetFX()->GetY() == 0)
                sizes.insert(static_cast<tern_engine::ImageNode&>(*group.SlotNode(i)).GetSprite().GetWidth());
        }
    }
    EXPECT_EQ(placed_after, 0) << "nothing is placed once the common time has run out";
    EXPECT_GT(sizes.count(4), 0u);
    EXPECT_GT(sizes.count(6), 0u);
    EXPECT_GT(sizes.count(8), 0u) << "the last variant is chosen too";
    EXPECT_EQ(CountLogLines("not found"), 0) << "no empty name is chosen";
    EXPECT_GT(group.InUseCount(), 0) << "placed nodes live on";

    SurfacingGroup none;
    none.Load(Table("test_none"));
    Step(40);
    none.Render();
    EXPECT_EQ(none.InUseCount(), 0) << "no variants, nothing placed";

    SurfacingGroup many;
    many.Load(Table("test_many"));
    // Names are numbered from 1 and stop at 19, however many variants the table asks for.
    ASSERT_EQ(many.NodeNames().size(), 19u);
    EXPECT_EQ(many.NodeNames().front(), "dot_1");
    EXPECT_EQ(many.NodeNames().back(), "dot_19");
}

TEST_F(BackgroundEffectsTest, SurfacingGroupAreasRectanglesWinCirclesAndTheParentOffset) {
    // An area is switched off with false because test_group copies fields with pairs, which skips
    // nil: a nil would leave the default rectangle in place.
    RunBackground(std::string(kGroup) +
                  "test_both = test_group({ intersect_col = { start = { 300, 300, 5 }, endd = { 300, 300, 5 } } })"
                  "test_col = test_group({ intersect_rect = false,"
                  "  intersect_col = { start = { 300, 300, 5 }, endd = { 600, 300, 5 } } })"
                  "test_parent = test_group({ is_parent = true, parent_name = 'parent', parent_num = 1 })"
                  "test_bad = test_group({ intersect_rect = false })");
    // Loads a group, runs it for one tick and returns where its nodes start, before any motion.
    // The points are copied out because the group and its nodes end with the call.
    const auto start_points = [&](const char* table) {
        SurfacingGroup group;
        group.Load(Table(table));
        Step(40);
        group.Update();
        std::vector<tern_engine::hgeVector> points;
        for (int i = 0; i < SurfacingGroup::kSlots; ++i) {
            if (group.SlotInUse(i)) points.push_back(group.SlotNode(i)->GetFX()->GetPosition());
        }
        return points;
    };
    for (const tern_engine::hgeVector& p : start_points("test_both")) {
        EXPECT_FLOAT_EQ(p.x, 0);
        EXPECT_FLOAT_EQ(p.y, 0);
    }
    const std::vector<tern_engine::hgeVector> in_circle = start_points("test_col");
    ASSERT_FALSE(in_circle.empty());
    // The radius is 5; the extra 0.01 allows for rounding in the float coordinates.
    for (const tern_engine::hgeVector& p : in_circle) EXPECT_LT(std::hypot(p.x - 300, p.y - 300), 5.01f);
    const std::vector<tern_engine::hgeVector> moved = start_points("test_parent");
    ASSERT_FALSE(moved.empty());
    for (const tern_engine::hgeVector& p : moved) {
        // The start rectangle gives (0, 0), so the whole (30, 5) comes from the parent.
        EXPECT_FLOAT_EQ(p.x, 30) << "the parent motion's point is added";
        EXPECT_FLOAT_EQ(p.y, 5);
    }
    SurfacingGroup bad;
    // With neither a rectangle nor a circle there is nowhere to place nodes, so Load throws and
    // the group stays inactive.
    EXPECT_THROW(bad.Load(Table("test_bad")), tern_engine::Lua::Error);
    EXPECT_FALSE(bad.IsActive());
}

}  // namespace
