/*
 * Builds bomb nodes from Lua descriptors and checks how their parts move, draw and copy. A bomb
 * owns a counter node, and the attachments hang below that counter, so a position passes from bomb
 * to counter to attachment. Each frame the counter's frame number picks every attachment's offset
 * from its displacement list. The creator has to be registered and the Lua tables filled before a
 * node is made by name, which the fixture's set-up does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/shell/bomb_node.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;
using game::BombNode;

namespace {

class BombNodeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        // Registered by the game's start-up; the factory keeps one creator per number.
        NodeFactory::Instance().Register(game::kBombNodeType, game::CreateBombNode);
        Run("IMAGES = nil; FX = { grow = { pos = { 0, 0, 0, 0 }; hscale = { data = { 0, 2, 2 } } } }"
            "COUNTER = { fuse = { 0, 0, 0, 4, 0, -10000, 0, 1, false, 100 },"
            "            backward = { 2, 1, 0, 4, 0, -10000, 0, 1, false, 100 } }"
            "local plain = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }"
            "NODES = {"
            "  fuse = { type = 2; counter = 'fuse'; node_data = { x = 5, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },"
            "  falling = { type = 2; counter = 'backward'; node_data = plain },"
            "  spark = { type = 1; node_data = plain },"
            "  bomb = { type = 100; bomb_node = 'fuse'; node_data = { x = 100, y = 50, hscale = 1, vscale = 1,"
            "           color = { 255, 255, 255, 255 } };"
            "    framedata = { { node = 'spark'; displacement = { { 0, 0 }, { 2, 0 }, { 0, 2 } } },"
            "                  { node = 'spark' } } },"
            "  dud = { type = 100; bomb_node = 'spark'; node_data = plain },"
            "  sinking = { type = 100; bomb_node = 'falling'; node_data = plain;"
            "    framedata = { { node = 'spark'; displacement = { { 1, 0 }, { 2, 0 }, { 3, 0 } } } } } }");
    }
    void TearDown() override {
        Run("NODES = nil; COUNTER = nil; FX = nil");
        EngineTest::TearDown();
    }
    // A failed ASSERT leaves only this helper, not the calling test, and it compiles only in a
    // function that returns void.
    void Run(const std::string& lua) { ASSERT_EQ(Lua::GetEngineState()->DoString(lua), 0) << lua; }
    std::shared_ptr<BombNode> Make(const std::string& name) {
        // The cast is unchecked, so the name must belong to a descriptor of type 100, the number
        // under which the bomb's creator is registered.
        return std::static_pointer_cast<BombNode>(NodeFactory::Instance().CreateNode(name));
    }
    // One frame of 100 ms through the bomb's update and drawing.
    void Frame(const NodePtr& bomb) {
        // Each call moves the running counters here by exactly one frame, and the tests count on
        // that. The quads are emptied before drawing so that their number describes this frame
        // alone.
        fake->frame_delta = 0.101f;
        fake->StepFrame();
        fake->quads.clear();
        UpdateAndRenderNode(bomb);
    }
};

}  // namespace

TEST_F(BombNodeTest, AttachmentsFollowTheCounterFrames) {
    std::shared_ptr<BombNode> bomb = Make("bomb");
    EXPECT_EQ(bomb->GetType(), 0) << "only the factory knows it as 100";
    ASSERT_TRUE(bomb->GetCounterNode());
    ASSERT_EQ(bomb->GetAttachments().size(), 2u);

    std::vector<int> frames;
    std::vector<hgeVector> offsets, drawn;
    for (int i = 0; i < 5; ++i) {
        Frame(bomb);
        frames.push_back(bomb->GetCounterNode()->GetCounter().GetFrame());
        offsets.push_back(bomb->GetAttachments()[0].node->GetPosition());
        ASSERT_EQ(fake->quads.size(), 3u) << "the counter, then both attachments";
        drawn.push_back(hgeVector(fake->quads[1].v[0].x, fake->quads[1].v[0].y));
        EXPECT_EQ(bomb->GetAttachments()[1].node->GetPosition(), hgeVector(0, 0)) << "no list: it rests at (0, 0)";
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 0}));
    // The list has three offsets and the frame number wraps around it: frame 3 takes entry 0,
    // which is (0, 0), and frame 4 takes entry 1, which is (2, 0).
    const std::vector<hgeVector> expected = {{2, 0}, {0, 2}, {0, 0}, {2, 0}, {0, 0}};
    EXPECT_EQ(offsets, expected);
    for (size_t i = 0; i < drawn.size(); ++i) {
        // 105 is the bomb's x of 100 plus the counter's 5. Quad 0 belongs to the counter, so quad
        // 1 is the first attachment.
        EXPECT_EQ(drawn[i], hgeVector(105, 50) + expected[i]) << "composed through the bomb and the counter, frame " << i;
    }
}

TEST_F(BombNodeTest, BombCarriesItsPartsAndClonesThemDeeply) {
    std::shared_ptr<BombNode> bomb = Make("bomb");
    bomb->StartFX("grow");
    Frame(bomb);
    EXPECT_FLOAT_EQ(bomb->GetAttachments()[0].node->GetWorld().hscale, 2) << "the bomb's FX reaches its parts";

    NodePtr copy = bomb->CloneTree(true);
    auto clone = std::static_pointer_cast<BombNode>(copy);
    ASSERT_TRUE(clone->GetCounterNode());
    EXPECT_NE(clone->GetCounterNode(), bomb->GetCounterNode());
    EXPECT_EQ(clone->GetCounterNode()->GetParent(), clone.get());
    ASSERT_EQ(clone->GetAttachments().size(), 2u);
    EXPECT_NE(clone->GetAttachments()[0].node, bomb->GetAttachments()[0].node);
    // Parents are plain pointers. A copied attachment that still pointed to the old counter would
    // be left dangling once the original bomb is released below.
    EXPECT_EQ(clone->GetAttachments()[0].node->GetParent(), clone->GetCounterNode().get());
    EXPECT_EQ(clone->GetAttachments()[0].displacements.size(), 3u);
    EXPECT_FLOAT_EQ(clone->GetPosition().x, 100) << "the clone keeps the bomb's own transform";
    EXPECT_EQ(clone->GetCounterNode()->GetCounter().GetFrame(), 1) << "and the counter's state";

    bomb.reset();
    Frame(clone);  // parts of the original are gone; the clone stands alone
    EXPECT_EQ(clone->GetCounterNode()->GetCounter().GetFrame(), 2);
    EXPECT_EQ(fake->quads.size(), 3u);
}

TEST_F(BombNodeTest, FallbacksOfBrokenDescriptors) {
    std::shared_ptr<BombNode> dud = Make("dud");
    EXPECT_EQ(CountLogLines("node [spark] has type 1, required type 2"), 1);
    // A bomb_node of the wrong type is logged but does not stop creation: the bomb still gets a
    // counter that draws one quad.
    EXPECT_TRUE(dud->GetAttachments().empty());
    Frame(dud);
    EXPECT_EQ(fake->quads.size(), 1u) << "only its (unloaded) counter";

    // A counter running below frame 0 must not index before the list.
    std::shared_ptr<BombNode> sinking = Make("sinking");
    for (int i = 0; i < 4; ++i) Frame(sinking);
    EXPECT_EQ(sinking->GetCounterNode()->GetCounter().GetFrame(), -4);
    // In C++ -4 % 3 is -1, which is no valid index. Wrapped into the list, frame -4 becomes entry
    // 2, the offset (3, 0).
    EXPECT_EQ(sinking->GetAttachments()[0].node->GetPosition(), hgeVector(3, 0));

    auto bare = game::CreateBombNode();
    Frame(bare);  // no counter, no attachments: draws nothing, fails nothing
    EXPECT_TRUE(fake->quads.empty());
}
