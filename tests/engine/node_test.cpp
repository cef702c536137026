/*
 * Checks what nodes do once they exist: composing world transforms through parents, drawing in
 * order, following FX, loading common keys, cloning, and joining or leaving the scene registry.
 * Most tests build small trees of marker images and read the quads recorded by the fake graphics,
 * where x identifies the node. A frame goes in a fixed order: Update moves FX and drops dead
 * children, UpdateWorld composes transforms and visibility, and rendering draws what was composed.
 * Tests that call these steps separately depend on that split. The registry and Lua globals are
 * shared, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tern_fx.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_node.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_scene_registry.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {
const float kHalfPi = 1.5707963f;

class NodeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        SceneRegistry::Instance().Clear();
        // NODES and FX start as empty tables, not nil, so tests can assign single fields such as
        // FX.slide.
        Run("NODES = {}; FX = {}; IMAGES = nil");
    }
    void TearDown() override {
        SceneRegistry::Instance().Clear();
        Run("NODES = nil; FX = nil");
        EngineTest::TearDown();
    }
    void Run(const std::string& lua) { ASSERT_EQ(Lua::GetEngineState()->DoString(lua), 0) << lua; }
    // Sets the length of a frame and steps the clock once. The length stays in force, so each
    // later Update of a node advances its FX by the same time again: two updates after
    // SetFrameTime(0.5f) make one second.
    void SetFrameTime(float seconds) {
        fake->frame_delta = seconds;
        fake->StepFrame();  // no frame function: only the clock moves
    }

    // A 1 x 1 picture whose quad starts at its world position, so the
    // drawn quads tell which node was drawn where.
    static std::shared_ptr<ImageNode> Marker(float x, float y = 0, int layer = 0, float z = 0) {
        auto node = std::make_shared<ImageNode>();
        // The false keeps SetPosition from restarting an FX.
        node->SetPosition(x, y, false);
        node->SetLayer(layer, false);
        node->SetZ(z);
        return node;
    }
    // Gives the first corner of each quad in drawing order, so one comparison checks both which
    // nodes were drawn and in what sequence.
    std::vector<float> DrawnXs() const {
        std::vector<float> xs;
        for (const hgeQuad& q : fake->quads) xs.push_back(q.v[0].x);
        return xs;
    }
};

// Without a colour the result is opaque white, which leaves a parent's or child's colour unchanged
// when the two are multiplied.
NodeTransform Transform(float x, float y, float z, float angle, float hs, float vs, ColorRGBA c = {1, 1, 1, 1}) {
    NodeTransform t;
    t.x = x, t.y = y, t.z = z, t.angle = angle, t.hscale = hs, t.vscale = vs, t.color = c;
    return t;
}
}  // namespace

// A child's position is scaled by the parent, then turned, then moved. In the first case (10, 0)
// becomes (20, 0) by the scale of 2, (0, 20) by the quarter turn, and (100, 70) after adding (100,
// 50). In the last, (4, 2) is scaled by (0.5, 3) to (2, 6) before the turn by 0.5 radians, which
// gives the sine and cosine terms.
TEST_F(NodeTest, WorldTransformComposesThroughTheParent) {
    struct Case {
        const char* what;
        NodeTransform parent;
        // The layers decide whether depth is inherited: with parent z 10 and child z 5, the result
        // is 15 on the same layer but 5 when the child is on layer 3.
        int parent_layer;
        NodeTransform child;
        int child_layer;
        NodeTransform world;
    } cases[] = {
        {"scaled (2, 1) and turned a quarter", Transform(100, 50, 0, kHalfPi, 2, 1), 0, Transform(10, 0, 0, 0, 1, 1), 0,
         Transform(100, 70, 0, kHalfPi, 2, 1)},
        {"depth adds within a layer", Transform(0, 0, 10, 0, 1, 1), 0, Transform(0, 0, 5, 0, 1, 1), 0,
         Transform(0, 0, 15, 0, 1, 1)},
        {"depth restarts on another layer", Transform(0, 0, 10, 0, 1, 1), 0, Transform(0, 0, 5, 0, 1, 1), 3,
         Transform(0, 0, 5, 0, 1, 1)},
        {"scales, angles and colours multiply or add", Transform(5, 5, 0, 0.5f, 0.5f, 3, {0.5f, 1, 0.2f, 0.8f}), 0,
         Transform(4, 2, 0, 0.25f, 2, 0.5f, {0.5f, 0.5f, 1, 0.5f}), 0,
         Transform(5 + 2 * std::cos(0.5f) - 6 * std::sin(0.5f), 5 + 2 * std::sin(0.5f) + 6 * std::cos(0.5f), 0, 0.75f,
                   1, 1.5f, {0.25f, 0.5f, 0.2f, 0.4f})},
    };
    for (const Case& c : cases) {
        auto parent = std::make_shared<Node>();
        auto child = std::make_shared<Node>();
        parent->SetNodeData(c.parent);
        parent->SetLayer(c.parent_layer, false);
        child->SetNodeData(c.child);
        child->SetLayer(c.child_layer, false);
        parent->AddChild(child, false);
        // One call on the parent has to compute the child's world transform as well.
        parent->UpdateWorld(true);
        const NodeTransform& w = child->GetWorld();
        // The position needs a tolerance because kHalfPi is rounded, so its cosine is not exactly
        // zero.
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.what;
        EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(w.z, c.world.z) << c.what;
        EXPECT_FLOAT_EQ(w.angle, c.world.angle) << c.what;
        EXPECT_FLOAT_EQ(w.hscale, c.world.hscale) << c.what;
        EXPECT_FLOAT_EQ(w.vscale, c.world.vscale) << c.what;
        EXPECT_FLOAT_EQ(w.color.r, c.world.color.r) << c.what;
        EXPECT_FLOAT_EQ(w.color.g, c.world.color.g) << c.what;
        EXPECT_FLOAT_EQ(w.color.b, c.world.color.b) << c.what;
        EXPECT_FLOAT_EQ(w.color.a, c.world.color.a) << c.what;
    }
}

// Tree order goes level by level, and it decides between nodes of equal layer and depth. In the
// second case the depths become root 0, a 3, b 1, c 2, a1 3 - 1 = 2 and a2 3 + 0 = 3; c comes
// before a1 and a before a2 because they are earlier in the tree.
TEST_F(NodeTest, TreesDrawByLayerThenDepthKeepingTreeOrderForEquals) {
    // Each marker's x names it. The tree: root(0) -> a(1), b(2), c(3); a -> a1(4), a2(5).
    struct Case {
        const char* what;
        int layers[6];
        // These are local depths. In the third case a2 shares layer 0 with a and inherits its 9,
        // so layer 0 draws c, a, a2; b on layer 1, the root on 2 and a1 on 5 follow.
        float zs[6];
        std::vector<float> order;
    } cases[] = {
        {"all equal: root, children, then grandchildren", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5}},
        {"depth within one layer (a's children add a's z)", {0, 0, 0, 0, 0, 0}, {0, 3, 1, 2, -1, 0}, {0, 2, 3, 4, 1, 5}},
        {"layers before depth", {2, 0, 1, 0, 5, 0}, {0, 9, -9, 0, 0, 0}, {3, 1, 5, 2, 0, 4}},
        {"negative layers first", {0, 0, 0, -1, 0, 0}, {0, 0, 0, 100, 0, 0}, {3, 0, 1, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<ImageNode>> n;
        for (int i = 0; i < 6; ++i) n.push_back(Marker(static_cast<float>(i), 0, c.layers[i], c.zs[i]));
        // Children sit at their own x: place them relative to their parent.
        n[0]->AddChild(n[1], false);
        n[0]->AddChild(n[2], false);
        n[0]->AddChild(n[3], false);
        n[1]->AddChild(n[4], false);
        n[1]->AddChild(n[5], false);
        // World x must equal the index again: a stands at 1, so a1 gets local x 3 and a2 gets 4,
        // which compose to 4 and 5.
        for (int i = 1; i < 6; ++i) {
            const float parent_x = i >= 4 ? 1.0f : 0.0f;
            n[i]->SetPosition(static_cast<float>(i) - parent_x, 0, false);
        }
        // The fake keeps collecting quads, so those of the previous case must go first.
        fake->quads.clear();
        UpdateAndRenderNode(n[0]);
        EXPECT_EQ(DrawnXs(), c.order) << c.what;
    }
}

TEST_F(NodeTest, InvisibleParentHidesItsSubtreeUntilShownAgain) {
    auto parent = Marker(1), child = Marker(2);
    parent->AddChild(child, false);
    parent->SetVisible(false);
    UpdateAndRenderNode(parent);
    EXPECT_TRUE(fake->quads.empty());
    EXPECT_TRUE(child->IsVisible());
    // The child's own flag is untouched; only the effective visibility, composed from its
    // ancestors, is off.
    EXPECT_FALSE(child->IsEffectivelyVisible());

    parent->SetVisible(true);
    // Rendering alone does not recompose anything, so the changed flag has no effect until
    // UpdateWorld runs.
    RenderNodeTree(parent);
    EXPECT_TRUE(fake->quads.empty()) << "visibility is composed with the world transforms";
    parent->UpdateWorld(true);
    RenderNodeTree(parent);
    // The child's local 2 is added to the parent's 1. No quads were drawn earlier in this test, so
    // the list needs no clearing.
    EXPECT_EQ(DrawnXs(), (std::vector<float>{1, 3}));
}

TEST_F(NodeTest, InactiveSubtreeIsNotUpdatedButStillDrawn) {
    Run("FX.slide = { pos = { 0, 0, 0, 0 }; motion = { type = 1 }; velocity = { data = { 0, 100, 100 } } }");
    auto root = Marker(0), moving = Marker(10), inner = Marker(20);
    root->AddChild(moving, false);
    moving->AddChild(inner, false);
    inner->StartFX("slide");
    // The node above the one with the FX is switched off, which shows that updating stops for the
    // whole branch and not just for the inactive node.
    moving->SetActive(false);
    SetFrameTime(0.5f);
    UpdateAndRenderNode(root);
    EXPECT_FLOAT_EQ(inner->GetPosition().x, 20) << "the inactive node's subtree was updated";
    // World transforms are still composed for the inactive branch: 10, then 10 + 20 = 30.
    EXPECT_EQ(DrawnXs(), (std::vector<float>{0, 10, 30}));

    moving->SetActive(true);
    UpdateAndRenderNode(root);
    EXPECT_NE(inner->GetPosition().x, 20);
}

TEST_F(NodeTest, DeadChildIsDrawnInItsLastFrameAndDroppedAtTheParentsNextUpdate) {
    auto root = Marker(0), child = Marker(5), grandchild = Marker(1);
    root->AddChild(child, false);
    child->AddChild(grandchild, false);
    UpdateAndRenderNode(root);
    child->Die();
    // Death reaches the grandchild at once, but no node leaves the tree yet.
    EXPECT_FALSE(grandchild->IsAlive()) << "Die takes the subtree";
    fake->quads.clear();
    // Update is left out on purpose here, since it is the step that drops dead children; composing
    // and rendering must still show all three nodes.
    root->UpdateWorld(true);
    RenderNodeTree(root);
    EXPECT_EQ(fake->quads.size(), 3u);
    root->Update(true);
    EXPECT_EQ(root->GetChildCount(), 0);
}

TEST_F(NodeTest, FxDrivesTheLocalTransformAndCanEndTheNode) {
    // The tracks run from time 0 to 1000, so half a second is halfway: hscale goes from 1 through
    // 2 to 3, and alpha ends at 51 / 255 = 0.2.
    Run("FX.grow = { stopflags = 1; lifetime = 1000; pos = { 0, 0, 0, 0 };"
        "  hscale = { data = { 0, 1, 1, 1000, 3, 3 } }; color_a = { data = { 0, 255, 255, 1000, 51, 51 } } }");
    for (bool die : {true, false}) {
        // The descriptor's scale of 5 and angle of 1 are there to be overwritten by the FX, while
        // its z of 4 must survive. The script runs again for each value of the flag, so the second
        // pass loads the new descriptor.
        Run(std::string("NODES.grower = { fx = 'grow'; die_with_fx_stop = ") + (die ? "true" : "false") +
            "; node_data = { x = 7, y = 8, z = 4, angle = 1, hscale = 5, vscale = 5, color = { 255, 255, 255, 255 } };"
            "  children = { { node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } } }");
        NodePtr node = NodeFactory::Instance().CreateNode("grower");
        SetFrameTime(0.5f);
        node->Update(true);
        EXPECT_FLOAT_EQ(node->GetLocal().hscale, 2);
        EXPECT_FLOAT_EQ(node->GetLocal().vscale, 2) << "vscale follows hscale";
        EXPECT_FLOAT_EQ(node->GetLocal().angle, 0) << "absent tracks give their defaults";
        EXPECT_FLOAT_EQ(node->GetLocal().x, 7);
        EXPECT_FLOAT_EQ(node->GetLocal().z, 4) << "z is not the FX's";
        EXPECT_TRUE(node->IsAlive());
        // This second half second reaches the lifetime of 1000, and the FX stops in this update.
        node->Update(true);
        EXPECT_EQ(node->IsAlive(), !die);
        // The child can still be reached because a dead child is dropped at its parent's next
        // update, not in the one that killed it.
        EXPECT_EQ(node->GetChild(0)->IsAlive(), !die) << "the subtree dies with it";
        EXPECT_FLOAT_EQ(node->GetLocal().hscale, 3);
        EXPECT_NEAR(node->GetLocal().color.a, 0.2f, 1e-6);
        node->Update(true);
        EXPECT_FLOAT_EQ(node->GetLocal().hscale, 3) << "a finished FX keeps its last values";
    }
}

TEST_F(NodeTest, SetPositionRestartsOrOnlyMovesTheFx) {
    Run("FX.slide = { pos = { 0, 0, 500, 0 }; motion = { type = 1 }; velocity = { data = { 0, 100, 100 } } }");
    auto node = Marker(0);
    node->StartFX("slide");
    // One second at a speed of 100 moves the node by 100 at each Update below.
    SetFrameTime(1.0f);
    node->Update(false);
    EXPECT_FLOAT_EQ(node->GetPosition().x, 100);

    node->SetPosition(200, 0, false);  // new start point, same run
    // The same run goes on from 100 to 200; starting from the new point would have given 200 + 100
    // = 300, as the restart below does.
    node->Update(false);
    // Kept now because the next SetPosition and Update overwrite the position.
    const float launched = node->GetPosition().x;
    node->SetPosition(200, 0, true);   // from the beginning at (200, 0)
    node->Update(false);
    EXPECT_FLOAT_EQ(node->GetPosition().x, 300);
    EXPECT_FLOAT_EQ(launched, 200) << "without a restart the FX goes on with its run";
}

TEST_F(NodeTest, LoadReadsTheCommonKeysAndChildren) {
    // Mixes the accepted forms of a key: a number as id becomes the text 42, and layer 7.9 is cut
    // to 7, not rounded. The children list holds a name, an inline descriptor, a number and an
    // unknown name.
    Run("FX.still = { pos = { 0, 0, 0, 0 } }"
        "NODES.leaf = { id = 'named'; node_data = { x = 3, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }"
        "NODES.tree = { id = 42; layer = 7.9; vivid = true; fx = 'still'; fx_end_coords = { 9, 8 };"
        "  node_data = { x = 1, y = 2, z = 3, angle = 0.5, hscale = 2, vscale = 4, color = { 128, 255, 0, 51 } };"
        "  children = { 'leaf', { type = 1; node_data = { hscale = 1, vscale = 1, color = { 255, 1, 2, 3 } } },"
        "               17, 'nowhere' } }");
    NodePtr tree = NodeFactory::Instance().CreateNode("tree");
    EXPECT_EQ(tree->GetId(), "42");
    EXPECT_EQ(tree->GetLayer(), 7);
    EXPECT_TRUE(tree->IsVivid());
    ASSERT_TRUE(tree->GetFX());
    // Read before the first Update, so these are the descriptor's values; after it, the FX would
    // drive position, angle, scale and colour.
    const NodeTransform& t = tree->GetLocal();
    EXPECT_FLOAT_EQ(t.x, 1);
    EXPECT_FLOAT_EQ(t.y, 2);
    EXPECT_FLOAT_EQ(t.z, 3);
    EXPECT_FLOAT_EQ(t.angle, 0.5f);
    EXPECT_FLOAT_EQ(t.hscale, 2);
    EXPECT_FLOAT_EQ(t.vscale, 4);
    // The colour table is ordered alpha, red, green, blue with channels up to 255: 128 is the
    // alpha and the last entry, 51, is blue at 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(t.color.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(t.color.r, 1);
    EXPECT_FLOAT_EQ(t.color.g, 0);
    EXPECT_FLOAT_EQ(t.color.b, 0.2f);

    // The number entry is skipped; a missing name still gives a (plain) child.
    ASSERT_EQ(tree->GetChildCount(), 3);
    EXPECT_EQ(tree->GetChild(0)->GetId(), "named");
    EXPECT_EQ(tree->GetChild(1)->GetType(), kImageNodeType);
    EXPECT_EQ(tree->GetChild(2)->GetType(), kPlainNodeType);
    EXPECT_EQ(CountLogLines("node [nowhere] not found"), 1);
    // Skipping an entry must not leave a gap, and the fallback child is linked to its parent like
    // the loaded ones.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tree->GetChild(i)->GetParent(), tree.get());
    // An index outside 0 to 2 gives null, on either side.
    EXPECT_FALSE(tree->GetChild(3));
    EXPECT_FALSE(tree->GetChild(-1));
}

TEST_F(NodeTest, LoadDefaultsAndShapeErrors) {
    // Separates what may be left out from what may not: a missing scale reads as 0, which flattens
    // the node, while a missing node_data or color table throws. This is why descriptors in these
    // tests spell out both scales and a colour.
    Run("NODES.flat = { node_data = { vscale = 1, color = { 255, 255, 255, 255 } } }"
        "NODES.no_data = { }"
        "NODES.no_color = { node_data = { hscale = 1, vscale = 1 } }");
    NodePtr flat = NodeFactory::Instance().CreateNode("flat");
    EXPECT_FLOAT_EQ(flat->GetLocal().hscale, 0) << "an absent scale reads 0";
    EXPECT_EQ(flat->GetLayer(), 0);
    EXPECT_FALSE(flat->GetFX());
    EXPECT_THROW(NodeFactory::Instance().CreateNode("no_data"), Lua::Error);
    EXPECT_THROW(NodeFactory::Instance().CreateNode("no_color"), Lua::Error);
}

TEST_F(NodeTest, CloneTreeIsIndependentUnparentedAndUnregistered) {
    Run("FX.slide = { pos = { 0, 0, 1000, 0 }; motion = { type = 1 }; velocity = { data = { 0, 100, 100 } } }");
    // The source is given a parent and registered, so a clone that merely copied those links would
    // be caught.
    auto holder = std::make_shared<Node>();
    auto source = Marker(0), child = Marker(1);
    holder->AddChild(source, false);
    source->AddChild(child, false);
    source->StartFX("slide");
    SceneRegistry::Instance().Add(holder, true, true);

    NodePtr clone = source->CloneTree(true);
    EXPECT_EQ(clone->GetType(), kImageNodeType);
    EXPECT_FALSE(clone->HasParent()) << "a clone nobody adopted must not point at the source's parent";
    EXPECT_FALSE(clone->IsRegistered());
    ASSERT_EQ(clone->GetChildCount(), 1);
    NodePtr child_clone = clone->GetChild(0);
    EXPECT_NE(child_clone, child);
    EXPECT_EQ(child_clone->GetParent(), clone.get());
    EXPECT_FALSE(child_clone->IsRegistered()) << "children of an unregistered clone stay out of the registry";
    // These are holder, source and child; registering the clone and its child would make five.
    EXPECT_EQ(SceneRegistry::Instance().GetNodes().size(), 3u);
    ASSERT_TRUE(clone->GetFX());
    EXPECT_NE(clone->GetFX(), source->GetFX());

    SetFrameTime(1.0f);
    // Two updates for the clone and one for the source: x of 200 against 100 shows that neither FX
    // advances the other.
    clone->Update(false);
    clone->Update(false);
    source->Update(false);
    EXPECT_FLOAT_EQ(clone->GetPosition().x, 200);
    EXPECT_FLOAT_EQ(source->GetPosition().x, 100);

    // The source's parent goes; the clone composes its world on its own.
    holder->RemoveAllChildren(true);
    SceneRegistry::Instance().Clear();
    holder.reset();
    clone->UpdateWorld(true);
    // With no parent to compose with, the world position equals the local one.
    EXPECT_FLOAT_EQ(clone->GetWorld().x, 200);
    EXPECT_FALSE(NodeTest::Marker(0)->CloneTree(false)->HasParent());
}

TEST_F(NodeTest, ChildrenAddedAndRemovedFollowTheRegistryWhenAsked) {
    auto parent = std::make_shared<Node>();
    SceneRegistry::Instance().Add(parent, true, true);
    auto registered = Marker(1), kept_out = Marker(2), stranger = Marker(3);
    // The flag lets the child follow its parent into the registry; without it the child is linked
    // into the tree only.
    parent->AddChild(registered, true);
    parent->AddChild(kept_out, false);
    EXPECT_TRUE(registered->IsRegistered());
    EXPECT_FALSE(kept_out->IsRegistered());

    SceneRegistry::Instance().Add(stranger, true, true);
    // The flag acts on the node passed in, whether or not it is a child of this parent.
    parent->RemoveChild(stranger, true);  // not a child, still unregistered
    EXPECT_TRUE(stranger->IsPendingRemoval());
    parent->RemoveChild(registered, true);
    EXPECT_FALSE(registered->HasParent());
    // Leaving the registry is marked as pending first, while the link to the parent is cut at
    // once.
    EXPECT_TRUE(registered->IsPendingRemoval());
    EXPECT_EQ(parent->GetChildCount(), 1);

    std::vector<NodePtr> all;
    parent->CollectDescendants(all, true);
    // The parent itself is not part of the collected list, and the removed child no longer is
    // either.
    EXPECT_EQ(all, (std::vector<NodePtr>{kept_out}));
    parent->RemoveAllChildren(false);
    EXPECT_EQ(parent->GetChildCount(), 0);
    EXPECT_FALSE(kept_out->HasParent());
}

TEST_F(NodeTest, DestroyedParentLeavesNoPointerInSurvivingChildren) {
    auto child = Marker(1);
    {
        auto parent = std::make_shared<Node>();
        // The parent is never registered, so it is destroyed at the end of this block while the
        // child lives on through the outer pointer.
        parent->AddChild(child, false);
    }
    // Destroying a parent has to clear the link held by each surviving child, as nothing else
    // tells the child.
    EXPECT_FALSE(child->HasParent());
    child->UpdateWorld(true);  // would read freed memory otherwise
    EXPECT_FLOAT_EQ(child->GetWorld().x, 1);
}

TEST_F(NodeTest, ImageNodeDrawsItsSpriteAtTheWorldTransform) {
    // Vivid nodes snap to whole pixels with halves going up, also below zero: 10.5 gives 11, 10.49
    // gives 10 and -2.5 gives -2. Without the flag the fraction is kept.
    struct Case {
        float x;
        bool vivid;
        float drawn_x;
    } cases[] = {{10.5f, true, 11}, {10.49f, true, 10}, {10.49f, false, 10.49f}, {-2.5f, true, -2}};
    for (const Case& c : cases) {
        auto node = Marker(c.x, 3.5f);
        node->SetVivid(c.vivid);
        node->SetColor(1, 0.5f, 0, 0.2f);
        fake->quads.clear();
        UpdateAndRenderNode(node);
        ASSERT_EQ(fake->quads.size(), 1u);
        EXPECT_FLOAT_EQ(fake->quads[0].v[0].x, c.drawn_x) << c.x << (c.vivid ? " vivid" : "");
        EXPECT_FLOAT_EQ(fake->quads[0].v[0].y, c.vivid ? 4.0f : 3.5f);
        // Alpha comes first: 0.2 is 51 or 33 in hex, red is FF, green 0.5 is 127.5 cut to 7F, and
        // blue is 00.
        EXPECT_EQ(fake->quads[0].v[2].col, 0x33FF7F00u);
    }
}

// Needs no fixture, as the conversion uses only its argument. Channels are multiplied by 255 and
// cut, not rounded: 0.5 gives 127 (7F), 0.25 gives 63 (3F), 0.999 gives 254 (FE) and 0.1 gives 25
// (19). A channel above 1 ends at FF and one below 0 at 00, so neither spills into its neighbour.
TEST(ColorToARGB, PacksTruncatedChannelsWithinTheirBytes) {
    struct Case {
        ColorRGBA color;
        uint32_t argb;
    } cases[] = {
        {ColorRGBA(1, 1, 1, 1), 0xFFFFFFFF},
        {ColorRGBA(0.5f, 0.25f, 0.999f, 0.1f), 0x197F3FFE},
        {ColorRGBA(0, 0, 0, 0), 0x00000000},
        {ColorRGBA(1.5f, -0.2f, 0, 1), 0xFFFF0000},  // out of range stays in its own byte
    };
    for (const Case& c : cases) EXPECT_EQ(ColorToARGB(c.color), c.argb) << std::hex << c.argb;
}
