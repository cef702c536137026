/*
 * Exercises NodeFactory on descriptors held in the Lua table NODES: looked up by name, by required
 * class, by type number, or handed over directly. The fixture fills NODES with good and broken
 * entries, and the tests read a node's type, id and x to tell what was loaded, and the log to tell
 * what was refused. A broken or missing entry still yields a node, while a NODES that is no table
 * throws. The last test replays trees from one random state to compare kept trees with fresh
 * loads. Lua globals outlive a statement, so whatever a test adds must be cleared again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tern_counter.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

// Entries carry different x values, 4 to 7, so a node's position alone shows which descriptor it
// came from; a node that was not loaded stays at 0. Keep them distinct and nonzero when adding
// entries.
class NodeFactoryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        // The entry named six has a type number with no creator behind it, and not_a_table is a
        // plain number, so both fallback paths have something to hit.
        Run("IMAGES = nil; COUNTER = { tick = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 } }; NODES = {"
            "  picture = { type = 1; node_data = { x = 4, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },"
            "  untyped = { id = 'u'; node_data = { x = 5, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },"
            "  six = { type = 6; id = 's'; node_data = { x = 6, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },"
            "  clock = { type = 2; counter = 'tick'; node_data = { x = 7, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },"
            "  not_a_table = 12 }");
    }
    void TearDown() override {
        Run("NODES = nil; COUNTER = nil");
        EngineTest::TearDown();
    }
    // ASSERT_EQ leaves only this function: a failing script marks the test as failed, but the
    // calling test goes on with its next statement.
    void Run(const std::string& lua) { ASSERT_EQ(Lua::GetEngineState()->DoString(lua), 0) << lua; }
};

const char kError[] = "| Error     | ";
const char kCritical[] = "| Critical  | ";

}  // namespace

TEST_F(NodeFactoryTest, CreateByNameGivesTheDescribedTypeOrALoggedFallback) {
    struct Case {
        const char* name;
        int type;
        float x;  // 0 when not loaded
        // Null means that creating the node must add no log line.
        const char* log;
    } cases[] = {
        {"picture", kImageNodeType, 4, nullptr},
        {"untyped", kPlainNodeType, 5, nullptr},
        {"clock", kCounterNodeType, 7, nullptr},
        {"six", kPlainNodeType, 6, "node with id 6 not registered in factory"},
        {"nowhere", kPlainNodeType, 0, "node [nowhere] not found"},
        {"not_a_table", kPlainNodeType, 0, "node [not_a_table] not found"},
    };
    for (const Case& c : cases) {
        // Counted afresh for each case, so lines logged by earlier cases do not matter.
        const size_t lines_before = LogLines().size();
        NodePtr node = NodeFactory::Instance().CreateNode(c.name);
        ASSERT_TRUE(node) << c.name;
        EXPECT_EQ(node->GetType(), c.type) << c.name;
        EXPECT_FLOAT_EQ(node->GetPosition().x, c.x) << c.name;
        const std::vector<std::string> lines = LogLines();
        if (!c.log) {
            EXPECT_EQ(lines.size(), lines_before) << c.name;
            continue;
        }
        // Exactly one new line is required, and this must be an ASSERT because lines.back() below
        // needs a non-empty list.
        ASSERT_EQ(lines.size(), lines_before + 1) << c.name;
        EXPECT_NE(lines.back().find(c.log), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find("tern_node_factory"), std::string::npos) << lines.back();
        // The level follows from the expected text: "not registered" for six must be critical,
        // "not found" for nowhere and not_a_table must be an error.
        const char* level = std::string(c.log).find("registered") != std::string::npos ? kCritical : kError;
        EXPECT_NE(lines.back().find(level), std::string::npos) << lines.back();
    }
    EXPECT_EQ(NodeFactory::Instance().CreateNode("six")->GetId(), "s") << "the fallback is loaded from the common keys";
}

TEST_F(NodeFactoryTest, TypedLookUpAlwaysGivesTheRequiredClass) {
    // The descriptor has type 1 and a counter needs type 2, so the factory builds an empty counter
    // instead of returning null or a node of the wrong class.
    std::shared_ptr<CounterNode> counter = GetCounterNode("picture");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->GetType(), kCounterNodeType);
    EXPECT_FLOAT_EQ(counter->GetPosition().x, 0) << "a descriptor of another type is not loaded";
    EXPECT_EQ(CountLogLines("node [picture] has type 1, required type 2"), 1);

    std::shared_ptr<ImageNode> image = CreateImageNode("picture");
    EXPECT_EQ(image->GetType(), kImageNodeType);
    EXPECT_FLOAT_EQ(image->GetPosition().x, 4);

    // A missing name also has to give the required class, not the plain node that CreateNode falls
    // back to.
    image = CreateImageNode("nowhere");
    EXPECT_EQ(image->GetType(), kImageNodeType);
    EXPECT_EQ(CountLogLines("node [nowhere] not found"), 1);

    NodePtr plain = NodeFactory::Instance().CreateNodeOfType(6, "six");
    EXPECT_EQ(plain->GetType(), kPlainNodeType) << "an unregistered required type gives a plain node";
    EXPECT_EQ(plain->GetId(), "s") << "loaded, since the descriptor has the required type";
}

TEST_F(NodeFactoryTest, CreateByTypeAndRegistration) {
    // Create gives null for an unknown number, while CreateByType replaces it with a plain node.
    // The log is counted before CreateByType asks for 123 again, so what that call logs cannot
    // disturb the count.
    EXPECT_FALSE(NodeFactory::Instance().Create(123));
    EXPECT_EQ(CountLogLines("node with id 123 not registered in factory"), 1);
    EXPECT_EQ(NodeFactory::Instance().CreateByType(123)->GetType(), kPlainNodeType);
    EXPECT_EQ(NodeFactory::Instance().CreateByType(kImageNodeType)->GetType(), kImageNodeType);

    // A second registration of a number keeps the first creator.
    struct Tagged : Node {
        explicit Tagged(int t) : tag(t) {}
        // Tells which of the competing creators made the node.
        int tag;
    };
    // Register returns true only while the number is free, so 150 must not be in use before this
    // test.
    EXPECT_TRUE(NodeFactory::Instance().Register(150, [] { return std::make_shared<Tagged>(1); }));
    EXPECT_FALSE(NodeFactory::Instance().Register(150, [] { return std::make_shared<Tagged>(2); }));
    EXPECT_FALSE(NodeFactory::Instance().Register(kImageNodeType, [] { return std::make_shared<Tagged>(3); }));
    // The cast is unchecked and relies on the first creator for 150 having won; a tag of 1
    // confirms it.
    EXPECT_EQ(std::static_pointer_cast<Tagged>(NodeFactory::Instance().Create(150))->tag, 1);
    // Both temporary pointers live to the end of the statement, so the second node cannot reuse
    // the first one's address.
    EXPECT_NE(NodeFactory::Instance().Create(150), NodeFactory::Instance().Create(150)) << "a fresh node every time";
}

TEST_F(NodeFactoryTest, InlineDescriptorsAndBrokenTables) {
    // LoadNode takes the descriptor itself, with no lookup by name, which is also how a broken
    // value can be passed straight in.
    Lua::StackValue nodes = Lua::GetEngineState()->GetGlobal("NODES");
    EXPECT_EQ(NodeFactory::Instance().LoadNode(nodes["picture"])->GetType(), kImageNodeType);
    NodePtr wrong = NodeFactory::Instance().LoadNode(nodes["not_a_table"]);
    EXPECT_EQ(wrong->GetType(), kPlainNodeType);
    // The level column is part of the searched text, so the severity is checked too.
    EXPECT_EQ(CountLogLines("| Error     | NodeFactory::LoadNode : wrong node descriptor."), 1);

    // A bad entry falls back to a plain node, but when NODES itself is not a table there is
    // nothing to look in and the Lua error reaches the caller.
    Run("NODES = 5");
    EXPECT_THROW(NodeFactory::Instance().CreateNode("picture"), Lua::Error);
}

// A name loaded once is kept and copied: the copy is the tree a fresh load
// gives, FX draws and their order included; a script run or a change of
// resources makes the next node load again.
TEST_F(NodeFactoryTest, KeptTreesCopyAsAFreshLoadWouldMakeThem) {
    // The tree has five nodes: the root, leaf, an inline image with its own leaf, and picture. The
    // ranges in the FX tracks make the result depend on random draws, and using leaf twice shows
    // whether both copies draw in the right order.
    Run("FX = { sway = { pos = { 0, 0, 0, 0 }; angle = { period = 2; data = { 0, -20, 20, 1000, 10, 40 } };"
        "               color_a = { data = { 0, 100, 255, 500, 0, 50 } } },"
        "       arc = { stopflags = 2; pos = { 0, 0, 200, 100 }; velocity = { data = { 0, 50, 150 } };"
        "               motion = { type = 4; data = { rmin = 0.2; rmax = 0.9; angle_dir = 0; angle_spread = 60 } } } }"
        "local white = { 255, 255, 255, 255 }"
        "NODES.leaf = { type = 1; fx = 'arc'; fx_end_coords = { 300, 20 }; node_data = { x = 2, y = 3, hscale = 1, vscale = 1, color = white } }"
        "NODES.tree = { id = 'tree'; fx = 'sway'; layer = 2; vivid = true;"
        "  node_data = { x = 10, y = 20, z = 1, hscale = 2, vscale = 1, color = { 200, 255, 128, 64 } };"
        "  children = { 'leaf', { type = 1; fx = 'sway'; node_data = { x = -4, hscale = 1, vscale = 1, color = white },"
        "                         children = { 'leaf' } }, 'picture' } }");
    // What a tree shows over a few frames, node by node in tree order.
    std::function<void(const Node&, std::vector<float>&)> collect = [&](const Node& n, std::vector<float>& out) {
        const NodeTransform& w = n.GetWorld();
        for (float v : {w.x, w.y, w.z, w.angle, w.hscale, w.vscale, w.color.r, w.color.a})
            out.push_back(v);
        // Packs three properties into one number: layer 2 and vivid add 21 to the root's type
        // part. This stays unambiguous only while layers are 0 to 9.
        out.push_back(static_cast<float>(n.GetType() * 100 + n.GetLayer() * 10 + n.IsVivid()));
        // The child count fixes the shape, so two differently nested trees cannot flatten to the
        // same list.
        out.push_back(static_cast<float>(n.GetChildCount()));
        for (int i = 0; i < n.GetChildCount(); ++i) collect(*n.GetChild(i), out);
    };
    auto run = [&](bool load_afresh) {
        if (load_afresh) Run("");
        // Both ways of building must start from the same random state, or their FX would differ
        // for that reason alone.
        SetRandomState(77);
        NodePtr tree = NodeFactory::Instance().CreateNode("tree");
        // The state is taken right after creation, so a copy that draws more or fewer numbers than
        // a load fails even if its frames look alike. With 10 values for each of 5 nodes over 5
        // frames, the list holds 251 values.
        std::vector<float> out{static_cast<float>(GetRandomState())};
        EXPECT_EQ(tree->GetId(), "tree");
        for (int frame = 0; frame < 5; ++frame) {
            tree->Update(true);
            // Has to follow Update, because collect reads world transforms.
            tree->UpdateWorld(true);
            collect(*tree, out);
        }
        return out;
    };
    // The order matters: this run loads the tree, and no script runs before the next two, so those
    // use the kept one. The lists are compared exactly, without tolerance.
    const std::vector<float> fresh = run(true);
    const std::vector<float> kept = run(false);
    EXPECT_EQ(kept, fresh);
    EXPECT_EQ(run(false), fresh) << "the kept tree is not changed by its copies";

    NodePtr first = NodeFactory::Instance().CreateNode("tree");
    NodePtr second = NodeFactory::Instance().CreateNode("tree");
    EXPECT_NE(first->GetChild(0), second->GetChild(0));
    EXPECT_NE(first->GetFX(), second->GetFX()) << "each copy has its own FX";

    // Only leaf changes, yet the tree that names it as a child must show 55 too. The positions are
    // read before any Update, so the FX has not moved them.
    Run("NODES.leaf.node_data.x = 55");
    EXPECT_FLOAT_EQ(NodeFactory::Instance().CreateNode("tree")->GetChild(0)->GetPosition().x, 55);
    EXPECT_FLOAT_EQ(CreateImageNode("leaf")->GetPosition().x, 55);
    EXPECT_FLOAT_EQ(GetCounterNode("leaf")->GetPosition().x, 0) << "a kept tree of another type is not used";
    // TearDown does not clear FX, so this test does.
    Run("FX = nil");
}
