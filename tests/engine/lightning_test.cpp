/*
 * Builds lightning bolts from inline Lua descriptors and checks their shape, their timing and the
 * quads they draw. Loading a bolt lays down a chain of segments from start to end; Update then
 * moves its clock through appearing, staying, fading and done, setting the segments' alphas and
 * the sideways offsets of their joints; Render draws a quad per segment from both. The random
 * state is set in SetUp, so a bolt comes out the same in each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/tern_lightning_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

class LightningTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        SetRandomState(21);
        // LoadNode picks the creator by the descriptor's type, so the type must be registered
        // before Bolt is called.
        NodeFactory::Instance().Register(kLightningNodeType, CreateLightningNode);
    }

    // A bolt from the keys of an inline descriptor.
    std::shared_ptr<LightningNode> Bolt(const std::string& keys) {
        // The node's place, scale and zero colour must not reach the drawing: the tests below
        // expect an end_x of 500 to be drawn at 500, and a full alpha where the segment has one.
        const std::string d = "BOLT = { type = 7; " + keys +
                              "; node_data = { x = 500, y = 500, hscale = 3, vscale = 3, color = { 0, 0, 0, 0 } } }";
        EXPECT_EQ(Lua::GetEngineState()->DoString(d), 0) << d;
        return std::dynamic_pointer_cast<LightningNode>(
            NodeFactory::Instance().LoadNode(Lua::GetEngineState()->GetGlobal("BOLT")));
    }

    std::vector<hgeQuad> Draw(LightningNode& bolt) {
        fake->quads.clear();
        bolt.Render();
        return fake->quads;
    }
};

TEST_F(LightningTest, SegmentCountFollowsLengthAndStep) {
    struct Case {
        const char* keys;
        int segments;  // -1: not counted
    } cases[] = {
        // 100 long in steps of 40 straight at the end: one step (60 left, under 70), then the closing one.
        {"start_x = 0, start_y = 0, end_x = 100, end_y = 0, segment_length = 40", 2},
        {"start_x = 0, start_y = 0, end_x = 60, end_y = 0, segment_length = 40", 1},  // only the closing triangle
        {"start_x = 0, start_y = 0, end_x = 100, end_y = 0, segment_length = 0", 1002},  // bounded
        {"start_x = 0, start_y = 0, end_x = 100, end_y = 0, segment_length = -5", 1002},
        {"start_x = 10, start_y = 10, end_x = 10, end_y = 10, segment_length = 5", 0},  // no length, no bolt
        {"start_x = 0, start_y = 0, end_x = 0, end_y = 0", 0},
        {"start_x = 0, start_y = 0, end_x = 1000, end_y = 300, segment_length = 20, delta_angle = 20,"
         " shape_amplitude = 30, shape_freq = 6",
         -1},  // a wild one: only its ends and joints are checked
    };
    for (const Case& c : cases) {
        auto bolt = Bolt(std::string("segment_width = 4, ") + c.keys);
        ASSERT_TRUE(bolt);
        const auto& segments = bolt->GetSegments();
        if (c.segments >= 0) {
            EXPECT_EQ(static_cast<int>(segments.size()), c.segments) << c.keys;
        }
        EXPECT_EQ(bolt->GetOffsets().size(), segments.size());
        if (segments.empty()) continue;
        EXPECT_EQ(segments.back().p2, bolt->end) << "the chain closes on the end point";
        EXPECT_EQ(segments.back().p3, bolt->end);
        EXPECT_NEAR((segments.front().p0 - bolt->start).Length(), 4, 1e-3);
        for (size_t i = 1; i < segments.size(); ++i) {
            // ASSERT rather than EXPECT stops at the first gap instead of repeating it for up to a
            // thousand joints.
            ASSERT_EQ(segments[i].p0, segments[i - 1].p3) << "neighbours share their corners";
            ASSERT_EQ(segments[i].p1, segments[i - 1].p2);
        }
    }
    EXPECT_TRUE(Draw(*Bolt("start_x = 10, start_y = 10, end_x = 10, end_y = 10, alfa1 = 1")).empty());
}

TEST_F(LightningTest, AStraightStepLandsOnTheLine) {
    // With no angle given the step runs straight along x: 40 long, with corners 5 to each side of
    // the line, so 10 from edge to edge.
    auto bolt = Bolt("start_x = 0, start_y = 0, end_x = 100, end_y = 0, segment_length = 40, segment_width = 5");
    const LightningSegment& first = bolt->GetSegments()[0];
    EXPECT_NEAR(first.p0.y, 5, 1e-4) << "the + side is the width vector turned a quarter";
    EXPECT_NEAR(first.p1.y, -5, 1e-4);
    EXPECT_NEAR(first.p3.x, 40, 1e-3);
    EXPECT_NEAR(first.p2.x, 40, 1e-3);
}

TEST_F(LightningTest, AppearingTakesEachSegmentInTurn) {
    // alfa2 is the delay from one segment to the next and alfa1 the alpha gained per second:
    // segment 3 starts at 3 x 0.1 = 0.3 s, has (0.55 - 0.3) x 2 = 0.5 at 0.55 s, and is full after
    // another 0.25 s.
    auto bolt = Bolt("start_x = 0, start_y = 0, end_x = 400, end_y = 0, segment_length = 40, segment_width = 3,"
                     " alfa1 = 2, alfa2 = 0.1, stay_time = 100");
    ASSERT_GE(bolt->GetSegments().size(), 4u);
    // Segment 3 starts to appear at 0.3 s and is opaque at its start edge at 0.8 s.
    struct Step {
        float time, alpha;
    } steps[] = {{0.25f, 0}, {0.3f, 0}, {0.55f, 0.5f}, {0.8f, 1}, {1.0f, 1}};
    float t = 0;
    for (const Step& s : steps) {
        bolt->Update(s.time - t);
        t = s.time;
        EXPECT_NEAR(bolt->GetSegments()[3].color[0].a, s.alpha, 1e-4) << "time " << t;
        EXPECT_EQ(bolt->GetSegments()[3].color[1].a, bolt->GetSegments()[3].color[0].a);
    }
    EXPECT_NEAR(bolt->GetSegments()[3].color[2].a, 1, 1e-4);
    EXPECT_EQ(bolt->GetState(), LightningNode::kAppearing) << "later segments are still coming";

    const std::vector<hgeQuad> quads = Draw(*bolt);
    ASSERT_EQ(quads.size(), bolt->GetSegments().size());
    // The - side corners carry the start alpha, the + side the end alpha.
    EXPECT_EQ(quads[3].v[0].col >> 24, 255u);
    // The top byte of a vertex colour is its alpha; the last segment is still coming up after 1 s.
    const uint32_t far_end = quads.back().v[2].col >> 24;
    EXPECT_LT(far_end, 255u);
}

TEST_F(LightningTest, StaysThenFadesOutAndEnds) {
    auto bolt = Bolt("start_x = 0, start_y = 0, end_x = 50, end_y = 0, segment_length = 40, segment_width = 3,"
                     " alfa1 = 4, alfa2 = 0.1, stay_time = 1");
    ASSERT_EQ(bolt->GetSegments().size(), 1u);
    float t = 0;
    // Steps of 1/8 s are exact in binary, so t can be compared without a tolerance. The limit of 5
    // s ends the loop if the state does not change.
    while (bolt->GetState() == LightningNode::kAppearing && t < 5) {
        bolt->Update(0.125f);
        t += 0.125f;
    }
    // alfa1 = 4 needs 0.25 s from nothing to full; with alfa2's delay of 0.1 s for the end edge
    // that makes 0.35 s, first reached by the third step.
    EXPECT_EQ(t, 0.375f) << "the last segment's end alpha reaches 1";
    while (bolt->GetState() == LightningNode::kStaying && t < 5) {
        bolt->Update(0.125f);
        t += 0.125f;
    }
    // stay_time counts on the bolt's clock from its start, not from the end of appearing, which
    // would give a time past 1.375. At exactly 1 s the bolt still stays.
    EXPECT_EQ(t, 1.125f) << "the fade starts in the first update past stay_time";
    while (bolt->GetState() == LightningNode::kFading && t < 5) {
        bolt->Update(0.125f);
        t += 0.125f;
    }
    EXPECT_EQ(bolt->GetState(), LightningNode::kDone);
    EXPECT_EQ(t, 1.5f);
    EXPECT_EQ(bolt->GetSegments()[0].color[0].a, 0);
    const float done_at = bolt->GetTime();
    bolt->Update(1);
    EXPECT_EQ(bolt->GetTime(), done_at) << "nothing changes once done";
    // A finished bolt does not die by itself; its state tells that it is over.
    EXPECT_TRUE(bolt->IsAlive());
}

TEST_F(LightningTest, WavesMoveTheJointsButNeverTheEnds) {
    auto bolt = Bolt("start_x = 100, start_y = 100, end_x = 500, end_y = 100, segment_length = 30, segment_width = 6,"
                     " delta_angle = 10, alfa1 = 10, amplitude = 8, frequency = 9, velocity = 0.05,"
                     " amplitude2 = 3, frequency2 = 4, velocity2 = 0.1, shape_phase = 1, stay_time = 10");
    bolt->Update(0.37f);
    const auto& segments = bolt->GetSegments();
    const std::vector<hgeQuad> quads = Draw(*bolt);
    ASSERT_EQ(quads.size(), segments.size());
    EXPECT_EQ(quads.front().v[0].x, segments.front().p1.x);
    EXPECT_EQ(quads.front().v[3].y, segments.front().p0.y);
    EXPECT_EQ(quads.back().v[1].x, 500);
    EXPECT_EQ(quads.back().v[2].y, 100);
    float moved = 0;
    // The last joint is left out, since its offset is held at zero to keep the bolt on its end
    // point.
    for (size_t i = 0; i + 1 < segments.size(); ++i) moved = std::max(moved, bolt->GetOffsets()[i].Length());
    EXPECT_GT(moved, 1);
    EXPECT_NEAR(bolt->GetOffsets()[0].x, 0, 1e-4) << "sideways to a horizontal bolt";
    EXPECT_EQ(bolt->GetOffsets().back(), hgeVector(0, 0));
}

TEST_F(LightningTest, LoadConvertsDegreesAndKeepsItsOwnSpriteWithoutAnImage) {
    auto bolt = Bolt("start_x = 0, start_y = 0, end_x = 100, end_y = 0, segment_length = 10,"
                     " delta_angle = 180, shape_amplitude = 90, image = 'no_such_image'");
    EXPECT_NEAR(bolt->delta_angle, 3.1415927f, 1e-5);
    EXPECT_NEAR(bolt->shape_amplitude, 1.5707964f, 1e-5);
    EXPECT_EQ(bolt->GetType(), kLightningNodeType);
    bolt->Update(0.1f);
    const NodePtr clone = bolt->Clone();
    // delta_angle lets the bolt turn at random, so a clone that drew a new shape could end up with
    // another number of segments.
    auto copy = std::static_pointer_cast<LightningNode>(clone);
    EXPECT_EQ(copy->GetSegments().size(), bolt->GetSegments().size());
    EXPECT_EQ(copy->GetTime(), bolt->GetTime());
}

}  // namespace
