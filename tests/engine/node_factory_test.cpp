#include <gtest/gtest.h>

#include <string>

#include "engine/tern_counter.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

class NodeFactoryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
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
        ASSERT_EQ(lines.size(), lines_before + 1) << c.name;
        EXPECT_NE(lines.back().find(c.log), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find("tern_node_factory"), std::string::npos) << lines.back();
        const char* level = std::string(c.log).find("registered") != std::string::npos ? kCritical : kError;
        EXPECT_NE(lines.back().find(level), std::string::npos) << lines.back();
    }
    EXPECT_EQ(NodeFactory::Instance().CreateNode("six")->GetId(), "s") << "the fallback is loaded from the common keys";
}

TEST_F(NodeFactoryTest, TypedLookUpAlwaysGivesTheRequiredClass) {
    std::shared_ptr<CounterNode> counter = GetCounterNode("picture");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->GetType(), kCounterNodeType);
    EXPECT_FLOAT_EQ(counter->GetPosition().x, 0) << "a descriptor of another type is not loaded";
    EXPECT_EQ(CountLogLines("node [picture] has type 1, required type 2"), 1);

    std::shared_ptr<ImageNode> image = CreateImageNode("picture");
    EXPECT_EQ(image->GetType(), kImageNodeType);
    EXPECT_FLOAT_EQ(image->GetPosition().x, 4);

    image = CreateImageNode("nowhere");
    EXPECT_EQ(image->GetType(), kImageNodeType);
    EXPECT_EQ(CountLogLines("node [nowhere] not found"), 1);

    NodePtr plain = NodeFactory::Instance().CreateNodeOfType(6, "six");
    EXPECT_EQ(plain->GetType(), kPlainNodeType) << "an unregistered required type gives a plain node";
    EXPECT_EQ(plain->GetId(), "s") << "loaded, since the descriptor has the required type";
}

TEST_F(NodeFactoryTest, CreateByTypeAndRegistration) {
    EXPECT_FALSE(NodeFactory::Instance().Create(123));
    EXPECT_EQ(CountLogLines("node with id 123 not registered in factory"), 1);
    EXPECT_EQ(NodeFactory::Instance().CreateByType(123)->GetType(), kPlainNodeType);
    EXPECT_EQ(NodeFactory::Instance().CreateByType(kImageNodeType)->GetType(), kImageNodeType);

    // A second registration of a number keeps the first creator.
    struct Tagged : Node {
        explicit Tagged(int t) : tag(t) {}
        int tag;
    };
    EXPECT_TRUE(NodeFactory::Instance().Register(150, [] { return std::make_shared<Tagged>(1); }));
    EXPECT_FALSE(NodeFactory::Instance().Register(150, [] { return std::make_shared<Tagged>(2); }));
    EXPECT_FALSE(NodeFactory::Instance().Register(kImageNodeType, [] { return std::make_shared<Tagged>(3); }));
    EXPECT_EQ(std::static_pointer_cast<Tagged>(NodeFactory::Instance().Create(150))->tag, 1);
    EXPECT_NE(NodeFactory::Instance().Create(150), NodeFactory::Instance().Create(150)) << "a fresh node every time";
}

TEST_F(NodeFactoryTest, InlineDescriptorsAndBrokenTables) {
    Lua::StackValue nodes = Lua::GetEngineState()->GetGlobal("NODES");
    EXPECT_EQ(NodeFactory::Instance().LoadNode(nodes["picture"])->GetType(), kImageNodeType);
    NodePtr wrong = NodeFactory::Instance().LoadNode(nodes["not_a_table"]);
    EXPECT_EQ(wrong->GetType(), kPlainNodeType);
    EXPECT_EQ(CountLogLines("| Error     | NodeFactory::LoadNode : wrong node descriptor."), 1);

    Run("NODES = 5");
    EXPECT_THROW(NodeFactory::Instance().CreateNode("picture"), Lua::Error);
}
