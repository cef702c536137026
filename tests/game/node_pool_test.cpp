/*
 * Checks how two pools of scene nodes hand out ids, reuse slots, draw and let go of nodes, on an
 * engine whose drawing is recorded. The plain pool draws its own copies, while the keyed pool
 * registers its nodes in the shared scene registry and draws its layer from there. Nodes come from
 * a marker built in code or, by name, from the Lua tables NODES and FX that the fixture fills.
 * Time moves when a test steps a frame, and a pool acts on a dead node or a finished effect in its
 * Render, so the order of step, registry update and render matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tern_fx.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_scene_registry.h"
#include "game/shell/node_pool.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;
using game::KeyedNodePool;
using game::NodePool;

namespace {

class NodePoolTest : public testing_support::EngineTest {
protected:
    // The registry is one shared instance, so it is emptied before the test as well as after it.
    // The dot has a child, so drawing it gives two quads. The spark dies with its 100 ms effect,
    // and fly brings its own path, which the keyed pool's callers override.
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        SceneRegistry::Instance().Clear();
        Run("IMAGES = nil; NODES = {"
            "  dot = { type = 1; node_data = { x = 3, y = 4, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } };"
            "          children = { { type = 1; node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } } },"
            "  spark = { type = 1; fx = 'flash'; die_with_fx_stop = true;"
            "            node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }"
            "FX = {"
            "  flash = { stopflags = 1; lifetime = 100; pos = { 0, 0, 0, 0 } },"
            "  fly = { stopflags = 1; lifetime = 1000; pos = { 50, 60, 70, 80 }; motion = { type = 1 };"
            "          velocity = { data = { 0, 10, 10 } } } }");
    }
    void TearDown() override {
        SceneRegistry::Instance().Clear();
        Run("NODES = nil; FX = nil");
        EngineTest::TearDown();
    }
    void Run(const std::string& lua) { ASSERT_EQ(Lua::GetEngineState()->DoString(lua), 0) << lua; }
    // The step takes seconds while the effects' lifetimes are in milliseconds: 0.05f is half the
    // life of flash.
    void SetFrameTime(float seconds) {
        fake->frame_delta = seconds;
        fake->StepFrame();
    }
    // The x position serves as the marker's identity, since DrawnXs reports nothing else about a
    // quad.
    static std::shared_ptr<ImageNode> Marker(float x) {
        auto node = std::make_shared<ImageNode>();
        node->SetPosition(x, 0, false);
        return node;
    }
    // The fake appends quads in drawing order and keeps them over frames, so a test that draws
    // twice clears the list in between.
    std::vector<float> DrawnXs() const {
        std::vector<float> xs;
        for (const hgeQuad& q : fake->quads) xs.push_back(q.v[0].x);
        return xs;
    }
};

}  // namespace

TEST(PoolIds, CountUpAndWrapBeforeTheLimit) {
    // The id after 999999998 is 0, not 999999999.
    struct Case {
        int last, next;
    } cases[] = {{0, 1}, {1, 2}, {41, 42}, {999999997, 999999998}, {999999998, 0}};
    for (const Case& c : cases) EXPECT_EQ(game::NextPoolId(c.last), c.next) << c.last;
}

TEST_F(NodePoolTest, NodePoolGivesRunningIdsUntilFull) {
    NodePool pool;
    auto proto = Marker(1);
    // Ids start at 1, so the last one that fits equals the capacity.
    for (int i = 1; i <= NodePool::kCapacity; ++i) ASSERT_EQ(pool.Add(proto), i);
    EXPECT_EQ(pool.Add(proto), -1);
    EXPECT_EQ(pool.AddByName("dot"), -1);
    pool.Clear();
    // Clear also restarts the numbering, otherwise this id would be above the capacity.
    EXPECT_EQ(pool.AddByName("dot"), 1);
    EXPECT_EQ(pool.AddByName("nowhere"), 2) << "a missing descriptor still gives a (plain) node";
}

TEST_F(NodePoolTest, NodePoolDrawsCopiesInSlotOrderAndFreesTheDead) {
    NodePool pool;
    auto a = Marker(10), b = Marker(20), c = Marker(30);
    pool.Add(a);
    const int second = pool.AddByName("spark");  // dies with its 100 ms FX
    pool.Add(b);
    // Moving the prototype after Add has no effect on the pool: 10 is still drawn, not 99.
    a->SetPosition(99, 0, false);
    SetFrameTime(0.05f);
    pool.Render();
    EXPECT_EQ(DrawnXs(), (std::vector<float>{10, 0, 20})) << "the pool holds copies";

    // 50 ms and 60 ms make 110 ms, past the spark's 100 ms. This Render still draws it and frees
    // its slot afterwards.
    SetFrameTime(0.06f);
    fake->quads.clear();
    pool.Render();
    EXPECT_EQ(DrawnXs(), (std::vector<float>{10, 0, 20})) << "drawn in the frame of its death";
    // The ids 1, 2 and 3 are used, so this one is 4 although it goes into the slot of id 2.
    // Drawing follows slots, which puts 30 between 10 and 20.
    EXPECT_EQ(pool.Add(c), second + 2) << "ids run on";
    fake->quads.clear();
    pool.Render();
    EXPECT_EQ(DrawnXs(), (std::vector<float>{10, 30, 20})) << "the freed slot is the lowest free one";
}

TEST_F(NodePoolTest, KeyedPoolRegistersItsNodesAtItsLayerWithTheIdAsDepth) {
    KeyedNodePool pool;
    pool.Reset(7);
    const int a = pool.AddByName("dot", "");
    const int b = pool.AddByNameAt("dot", "", 100, 200);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // An id is not a slot: Find turns the id into a slot, and NodeInSlot gives the node held
    // there. The pointers are kept because the nodes are examined after the pool has dropped them.
    NodePtr first = pool.NodeInSlot(pool.Find(a)), second = pool.NodeInSlot(pool.Find(b));
    EXPECT_TRUE(first->IsRegistered());
    EXPECT_TRUE(first->GetChild(0)->IsRegistered()) << "with its subtree";
    EXPECT_EQ(first->GetLayer(), 7);
    EXPECT_EQ(first->GetChild(0)->GetLayer(), 7);
    EXPECT_FLOAT_EQ(first->GetZ(), 1);
    EXPECT_FLOAT_EQ(second->GetZ(), 2);
    EXPECT_FLOAT_EQ(first->GetPosition().x, 3) << "no position: the descriptor's";
    EXPECT_FLOAT_EQ(second->GetPosition().x, 100);
    EXPECT_FLOAT_EQ(second->GetPosition().y, 200);

    // Drawn by the pool's layer only, later ids over earlier ones.
    auto stranger = Marker(-5);
    stranger->SetLayer(8, false);
    SceneRegistry::Instance().Add(stranger, true, true);
    SceneRegistry::Instance().Update();
    pool.Render();
    // Two quads for each dot, the parent and its child at the same place. The stranger's -5 is
    // missing because it is on layer 8 and the pool draws layer 7.
    EXPECT_EQ(DrawnXs(), (std::vector<float>{3, 3, 100, 100}));

    // Without an FX a node stays until it dies or is removed; removal does not kill.
    second->Kill();
    pool.Render();
    EXPECT_TRUE(pool.IsDone(b));
    pool.Remove(a);
    EXPECT_TRUE(pool.IsDone(a));
    EXPECT_TRUE(first->IsPendingRemoval());
    EXPECT_TRUE(first->IsAlive());
    // -1 is what a full pool returns, so callers can pass it on unchecked: it counts as done, is
    // found in no slot, and removing it does nothing.
    EXPECT_TRUE(pool.IsDone(-1));
    EXPECT_EQ(pool.Find(-1), -1);
    pool.Remove(-1);
}

TEST_F(NodePoolTest, KeyedNodeWithAnFxIsDroppedWhenTheFxFinishes) {
    KeyedNodePool pool;
    // The first pair is the start and the second the end; both replace the positions given in fly,
    // whose own start x is 50.
    const int id = pool.AddNodeMoving(Marker(0), "fly", 10, 20, 30, 40);
    const int parked = pool.AddByNameAt("dot", "fly", 10, 20);
    NodePtr node = pool.NodeInSlot(pool.Find(id));
    NodePtr other = pool.NodeInSlot(pool.Find(parked));
    ASSERT_TRUE(node->GetFX());
    EXPECT_FLOAT_EQ(node->GetFX()->GetX(), 10);
    // Half of fly's 1000 ms, so both nodes are still on their way.
    SetFrameTime(0.5f);
    SceneRegistry::Instance().Update();
    EXPECT_GT(node->GetPosition().x, 10) << "heads for (30, 40)";
    EXPECT_GT(node->GetPosition().y, 20);
    EXPECT_LT(other->GetPosition().x, 10) << "without an end point it heads for (0, 0)";
    pool.Render();
    EXPECT_FALSE(pool.IsDone(id));

    // 500 ms and 600 ms pass the 1000 ms lifetime. The steps that follow keep their order: the
    // effect is done, Render kills the node, and the next registry update takes it out.
    SetFrameTime(0.6f);
    SceneRegistry::Instance().Update();
    EXPECT_TRUE(game::IsNodeFxDone(node));
    EXPECT_TRUE(node->IsAlive()) << "the pool, not the node, ends it";
    pool.Render();
    EXPECT_TRUE(pool.IsDone(id));
    EXPECT_FALSE(node->IsAlive());
    SceneRegistry::Instance().Update();
    EXPECT_FALSE(node->IsRegistered());
    EXPECT_FALSE(game::IsNodeFxDone(Marker(0))) << "no FX, not done";
}

TEST_F(NodePoolTest, KeyedPoolCapacitySlotsAndResets) {
    KeyedNodePool pool;
    auto proto = Marker(0);
    for (int i = 1; i <= KeyedNodePool::kCapacity; ++i) ASSERT_EQ(pool.AddNode(proto, ""), i);
    EXPECT_EQ(pool.AddNode(proto, ""), -1);
    EXPECT_EQ(pool.AddByName("dot", ""), -1);

    // Ids count from 1 and slots from 0, so id 500 frees slot 499 and the new id 1001 lands there.
    pool.Remove(500);
    EXPECT_EQ(pool.AddByName("dot", ""), 1001);
    EXPECT_EQ(pool.Find(1001), 499) << "the lowest free slot";
    // Freed slots below the last one placed are taken first, lowest first.
    pool.Remove(20);
    pool.Remove(10);
    EXPECT_EQ(pool.Find(pool.AddByName("dot", "")), 9);
    EXPECT_EQ(pool.Find(pool.AddByName("dot", "")), 19);
    EXPECT_EQ(pool.Find(1001), 499);
    EXPECT_EQ(pool.AddByName("dot", ""), -1);

    // Reset leaves the nodes registered; Clear takes them out.
    const size_t registered = SceneRegistry::Instance().GetNodes().size();
    // Reset forgets the nodes and starts the ids again without touching the registry, so whoever
    // calls it must deal with nodes that are still registered.
    pool.Reset(3);
    EXPECT_EQ(SceneRegistry::Instance().GetNodes().size(), registered);
    EXPECT_EQ(pool.GetLayer(), 3);
    EXPECT_EQ(pool.AddNode(proto, ""), 1);
    pool.Clear();
    // After Clear the slot still hands out its old node, which is now marked for removal.
    EXPECT_TRUE(pool.NodeInSlot(0)->IsPendingRemoval());
    EXPECT_EQ(pool.GetLayer(), 3);
    EXPECT_EQ(pool.AddNode(proto, ""), 1);
}
