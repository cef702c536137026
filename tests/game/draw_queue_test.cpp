/*
 * Pushes small tagged pictures into a draw queue, flushes it, and reads the drawing order back
 * from the quads the fake engine recorded. Each picture carries its tag in its red channel, so a
 * list of tags is enough to compare with the expected order. The tests cover ordering between and
 * within layers, clamping at the ends, a layer's capacity, and the update that a flush gives to
 * node trees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "game/shell/draw_queue.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;
using game::DrawQueue;

namespace {

class DrawQueueTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        Lua::GetEngineState()->DoString("IMAGES = nil");
    }
    // A 1 x 1 picture at (x, y), told apart in the drawn quads by its red channel.
    static NodePtr Tagged(int tag, float y) {
        auto node = std::make_shared<ImageNode>();
        node->SetPosition(0, y, false);
        node->SetColor(static_cast<float>(tag) / 255.0f, 0, 0, 1);
        return node;
    }
    // The recorded quads are cleared first, so the tags returned belong to this flush alone. A tag
    // must fit in one byte, as it is read from bits 16 to 23 of the colour.
    std::vector<int> FlushTags(DrawQueue& queue) {
        fake->quads.clear();
        queue.Flush();
        std::vector<int> tags;
        for (const hgeQuad& q : fake->quads) tags.push_back(static_cast<int>(q.v[0].col >> 16 & 0xFF));
        return tags;
    }
};

typedef std::vector<int> Tags;

}  // namespace

TEST_F(DrawQueueTest, DrawsFromTheTopOfTheScreenDown) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Push {
        enum Kind { kByY, kBottom, kTop, kLayer } kind;
        float y;  // or the layer
    };
    struct Case {
        const char* what;
        std::vector<Push> pushes;  // tagged 1, 2, 3 ... in order
        Tags drawn;
    } cases[] = {
        {"by row", {{Push::kByY, 500}, {Push::kByY, 120}, {Push::kByY, 499.9f}}, {2, 3, 1}},
        {"same row in pushing order", {{Push::kByY, 300.7f}, {Push::kByY, 300.2f}}, {1, 2}},
        {"top after the lowest row", {{Push::kTop, 0}, {Push::kByY, 900}}, {2, 1}},
        {"bottom shares row 0", {{Push::kBottom, 0}, {Push::kByY, 0.5f}, {Push::kBottom, 0}}, {1, 2, 3}},
        {"layers clamp at both ends", {{Push::kLayer, 2000}, {Push::kTop, 0}, {Push::kLayer, -40}, {Push::kBottom, 0}},
         {3, 4, 1, 2}},
        {"above the screen and nonsense land in row 0", {{Push::kByY, 1}, {Push::kByY, -250}, {Push::kByY, nan}},
         {2, 3, 1}},
    };
    // One queue serves all cases, so anything left over from one would show up in the next.
    DrawQueue queue;
    for (const Case& c : cases) {
        int tag = 0;
        for (const Push& p : c.pushes) {
            // The local pointer goes away before the flush, so the queue has to keep the node
            // alive itself.
            NodePtr node = Tagged(++tag, p.kind == Push::kByY ? p.y : 0);
            switch (p.kind) {
            case Push::kByY: queue.PushByY(node); break;
            case Push::kBottom: queue.PushBottom(node); break;
            case Push::kTop: queue.PushTop(node); break;
            case Push::kLayer: queue.PushAtLayer(node, static_cast<int>(p.y)); break;
            }
        }
        EXPECT_EQ(FlushTags(queue), c.drawn) << c.what;
        EXPECT_TRUE(FlushTags(queue).empty()) << c.what << ": a second flush draws nothing";
    }
}

// A layer holds 300 nodes. Push 301 replaces the one in the last place, leaving 299 nodes tagged 1
// and then the 2.
TEST_F(DrawQueueTest, FullLayerKeepsTheLastPushInItsLastPlace) {
    DrawQueue queue;
    for (int i = 0; i < 301; ++i) queue.PushAtLayer(Tagged(i < 300 ? 1 : 2, 0), 40);
    const Tags drawn = FlushTags(queue);
    ASSERT_EQ(drawn.size(), 300u);
    EXPECT_EQ(drawn[298], 1);
    EXPECT_EQ(drawn[299], 2);
}

TEST_F(DrawQueueTest, FlushUpdatesTheTreesItDraws) {
    DrawQueue queue;
    auto parent = Tagged(255, 10);  // white: colours multiply down the tree
    auto child = Tagged(2, 5);
    parent->AddChild(child, false);
    queue.PushByY(parent);
    EXPECT_EQ(FlushTags(queue), (Tags{255, 2}));
    ASSERT_EQ(fake->quads.size(), 2u);
    EXPECT_FLOAT_EQ(fake->quads[1].v[0].y, 15) << "world transforms are composed";

    child->Kill();
    // The first flush emptied the queue, so the parent has to be pushed again to be drawn.
    queue.PushByY(parent);
    EXPECT_EQ(FlushTags(queue), Tags{255}) << "the flush's update drops the dead child";
    EXPECT_EQ(parent->GetChildCount(), 0);
}
