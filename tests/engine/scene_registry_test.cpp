#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_scene_registry.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

// Counts its updates and runs a handler from its update, as game nodes do.
struct Probe : ImageNode {
    int updates = 0;
    std::function<void()> on_update;
    void OnUpdate() override {
        ++updates;
        if (on_update) on_update();
    }
};

class SceneRegistryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        Lua::GetEngineState()->DoString("IMAGES = nil");
        Registry().Clear();
    }
    void TearDown() override {
        Registry().Clear();
        EngineTest::TearDown();
    }
    static SceneRegistry& Registry() { return SceneRegistry::Instance(); }

    // A 1 x 1 picture whose quad starts at x: the drawn x names the node.
    static std::shared_ptr<Probe> Marker(float x, int layer = 0, float z = 0) {
        auto node = std::make_shared<Probe>();
        node->SetPosition(x, 0, false);
        node->SetLayer(layer, false);
        node->SetZ(z);
        return node;
    }
    std::vector<float> DrawLayer(int layer) {
        fake->quads.clear();
        Registry().RenderLayer(layer);
        std::vector<float> xs;
        for (const hgeQuad& q : fake->quads) xs.push_back(q.v[0].x);
        return xs;
    }
    static size_t Count(const NodePtr& node) {
        const std::vector<NodePtr>& nodes = Registry().GetNodes();
        return static_cast<size_t>(std::count(nodes.begin(), nodes.end(), node));
    }
};

}  // namespace

TEST_F(SceneRegistryTest, RemovedAndAddedAgainInOneFrameStaysOnce) {
    auto node = Marker(1);
    Registry().Add(node, true, true);
    Registry().Update();
    Registry().Remove(node, true, true);
    EXPECT_FALSE(node->IsRegistered());
    EXPECT_TRUE(node->IsPendingRemoval());
    Registry().Add(node, true, true);
    Registry().Update();
    EXPECT_EQ(Count(node), 1u);
    EXPECT_TRUE(node->IsRegistered());
    EXPECT_FALSE(node->IsPendingRemoval());
    EXPECT_EQ(node->updates, 2);

    // Removed for good: still there, updated and drawn until the next update.
    Registry().Remove(node, true, true);
    EXPECT_EQ(DrawLayer(0), std::vector<float>{1});
    Registry().Update();
    EXPECT_EQ(Count(node), 0u);
    EXPECT_FALSE(node->IsPendingRemoval());
    EXPECT_EQ(node->updates, 2);
}

TEST_F(SceneRegistryTest, NodeThatDiesIsDrawnOnceMoreThenPurged) {
    auto node = Marker(3);
    node->on_update = [&node] { node->Kill(); };
    Registry().Add(node, true, true);
    Registry().Update();
    EXPECT_FALSE(node->IsAlive());
    EXPECT_EQ(DrawLayer(0), std::vector<float>{3}) << "drawn in the frame of its death";
    Registry().Update();
    EXPECT_TRUE(Registry().GetNodes().empty());
    EXPECT_FALSE(node->IsRegistered());
    EXPECT_FALSE(node->IsPendingRemoval());
}

TEST_F(SceneRegistryTest, LayerIsDrawnInDepthOrderAfterTheResort) {
    auto deep = Marker(2, 5, 2), shallow = Marker(1, 5, 1), other = Marker(9, 4, 0), last = Marker(3, 5, 2);
    for (const NodePtr& n : {NodePtr(deep), NodePtr(other), NodePtr(shallow), NodePtr(last)}) {
        n->UpdateWorld(false);
        Registry().Add(n, true, true);
    }
    EXPECT_EQ(DrawLayer(5), (std::vector<float>{2, 1, 3})) << "in the order of adding until an update";
    Registry().Update();
    EXPECT_EQ(DrawLayer(5), (std::vector<float>{1, 2, 3})) << "equal depths keep their order";

    // A changed depth takes effect at the next update.
    shallow->SetZ(10);
    Registry().Update();
    EXPECT_EQ(DrawLayer(5), (std::vector<float>{2, 3, 1}));
    other->SetLayer(5, false);
    Registry().Update();
    EXPECT_EQ(DrawLayer(5), (std::vector<float>{9, 2, 3, 1}));
    EXPECT_TRUE(DrawLayer(4).empty());
}

TEST_F(SceneRegistryTest, RegisteredTreeIsUpdatedNodeByNodeAndComposedFromItsRoot) {
    auto parent = Marker(10), child = Marker(5);
    parent->AddChild(child, false);
    Registry().Add(parent, true, true);
    EXPECT_TRUE(child->IsRegistered());
    Registry().Update();
    Registry().Update();
    EXPECT_EQ(parent->updates, 2);
    EXPECT_EQ(child->updates, 2) << "once per frame, not again through its parent";
    parent->SetPosition(100, 0, false);
    Registry().Update();
    EXPECT_FLOAT_EQ(child->GetWorld().x, 105);

    // Inactive parents do not stop registered children.
    parent->SetActive(false);
    Registry().Update();
    EXPECT_EQ(parent->updates, 3);
    EXPECT_EQ(child->updates, 4);

    // An invisible node hides its registered descendants.
    parent->SetVisible(false);
    Registry().Update();
    EXPECT_TRUE(DrawLayer(0).empty());
}

TEST_F(SceneRegistryTest, ClearForgetsEveryNode) {
    auto a = Marker(1), b = Marker(2);
    a->AddChild(b, false);
    Registry().Add(a, true, true);
    Registry().Remove(b, false, true);
    Registry().Clear();
    EXPECT_TRUE(Registry().GetNodes().empty());
    for (const auto& n : {a, b}) {
        EXPECT_FALSE(n->IsRegistered());
        EXPECT_FALSE(n->IsPendingRemoval());
    }
    Registry().Update();
    EXPECT_EQ(a->updates, 0);
}

TEST_F(SceneRegistryTest, HandlersMayChangeTheListWhileItIsWalked) {
    struct Case {
        const char* what;
        std::function<void(Probe& self, std::vector<std::shared_ptr<Probe>>& made)> handler;
        size_t nodes_after_next_update;
    } cases[] = {
        {"adds nodes", [](Probe&, std::vector<std::shared_ptr<Probe>>& made) {
             for (int i = 0; i < 50; ++i) {  // enough to move the list's storage
                 made.push_back(Marker(100));
                 SceneRegistry::Instance().Add(made.back(), true, true);
             }
         }, 53},
        {"removes itself and its neighbour", [](Probe& self, std::vector<std::shared_ptr<Probe>>&) {
             for (const NodePtr& n : std::vector<NodePtr>(SceneRegistry::Instance().GetNodes())) {
                 SceneRegistry::Instance().Remove(n, true, true);
             }
         }, 0},
        {"clears the registry", [](Probe&, std::vector<std::shared_ptr<Probe>>&) { SceneRegistry::Instance().Clear(); }, 0},
    };
    for (const Case& c : cases) {
        Registry().Clear();
        std::vector<std::shared_ptr<Probe>> made;
        auto first = Marker(1), second = Marker(2), third = Marker(3);
        bool done = false;
        Probe* running = second.get();
        second->on_update = [&c, &made, &done, running] {
            if (done) return;
            done = true;
            c.handler(*running, made);
        };
        for (const auto& n : {first, second, third}) Registry().Add(n, true, true);
        // Held by the registry alone: a clear in the middle of second's update
        // must not free the node (and the handler) that is running.
        first.reset();
        second.reset();
        third.reset();
        Registry().Update();
        Registry().Update();
        EXPECT_EQ(Registry().GetNodes().size(), c.nodes_after_next_update) << c.what;
    }
}

// The roots are noted as the update pass goes; a handler that changes a
// parent later in the same pass must still have every tree composed anew.
TEST_F(SceneRegistryTest, ParentsChangedByAHandlerAreComposedInTheSameFrame) {
    auto parent = Marker(10), child = Marker(5), handler = Marker(0);
    parent->AddChild(child, false);
    Registry().Add(parent, true, true);
    Registry().Add(handler, true, true);
    Registry().Update();
    EXPECT_FLOAT_EQ(child->GetWorld().x, 15);

    // Visited as a child, then taken out of its tree by a later node.
    child->SetPosition(7, 0, false);
    handler->on_update = [&] { parent->RemoveChild(child, false); };
    Registry().Update();
    EXPECT_FLOAT_EQ(child->GetWorld().x, 7) << "a root since the handler ran";

    // Visited as a root, then put under a node by a later one.
    handler->on_update = [&] { handler->AddChild(child, false); };
    handler->SetPosition(100, 0, false);
    Registry().Update();
    EXPECT_FLOAT_EQ(child->GetWorld().x, 107);
}
