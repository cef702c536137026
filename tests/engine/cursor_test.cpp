/*
 * Pushes and pops cursors described in a Lua table and checks both forms a cursor can take: a
 * system pointer set through HGE, or a scene node under the cursor root with the system pointer
 * hidden. The tests read the result from the fake's system_cursor and hide-mouse state and from
 * the root's visibility and child. The top stack entry decides the node, while
 * EngineConfig.custom_cursor, an entry's force_custom flag and SetSystemCursor decide the form.
 * UpdateCursor is the per-frame step that follows the mouse, sets the pointer again and restores
 * the registration in the scene registry.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tern_config.h"
#include "engine/tern_cursor.h"
#include "engine/tern_lua.h"
#include "engine/tern_scene_registry.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

// The nonzero ids are the Win32 stock cursor ids; 0 is what the engine sets when the system
// pointer must not show.
const int kArrow = 32512, kHand = 32649, kNo = 32648, kWait = 32514, kHidden = 0;

class CursorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        // The registry is a singleton, so nodes left by an earlier test are removed before this
        // one counts or looks up its own.
        SceneRegistry::Instance().Clear();
        ASSERT_EQ(Lua::GetEngineState()->DoString(
                      "local d = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }"
                      "NODES = { arrow = { id = 'arrow', node_data = d }, finger = { id = 'finger', node_data = d } }"
                      "CURSOR = { menu = { node = 'arrow', system_icon = 'arrow' },"
                      "  hand = { node = 'finger', system_icon = 'hand' },"
                      "  busy = { node = 'arrow', system_icon = 'wait', force_custom = true },"
                      "  forbidden = { node = 'arrow', system_icon = 'no' },"
                      "  pointer = { node = 'finger', system_icon = 'pointer' },"
                      "  bare = { } }"),
                  0);
        // Called once the NODES and CURSOR tables are in place, before the first push.
        InitCursors();
    }
    void TearDown() override {
        SceneRegistry::Instance().Clear();
        Lua::GetEngineState()->DoString("NODES = nil; CURSOR = nil");
        EngineTest::TearDown();
    }
    bool MouseHidden() const { return fake->System_GetState(HGE_HIDEMOUSE); }
    // The root holds the current cursor's node as child 0; before the first push it has no child,
    // hence the null check.
    std::string ShownNode() const {
        const NodePtr child = GetCursorRoot()->GetChild(0);
        return child ? child->GetId() : "(none)";
    }
};

}  // namespace

// An icon named pointer and an entry without any icon both come out as the arrow. The node is
// attached in this form too, but the root stays invisible, so nothing is drawn twice.
TEST_F(CursorTest, EntriesShowTheirSystemPointer) {
    struct Case {
        const char* name;
        int pointer;
    } cases[] = {{"menu", kArrow}, {"hand", kHand}, {"forbidden", kNo}, {"pointer", kArrow}, {"bare", kArrow}};
    for (const Case& c : cases) {
        PushCursor(c.name);
        EXPECT_EQ(fake->system_cursor, c.pointer) << c.name;
        EXPECT_FALSE(GetCursorRoot()->IsVisible()) << c.name;
        EXPECT_FALSE(MouseHidden()) << c.name;
    }
    EXPECT_EQ(GetCursorStackDepth(), 5u);
    EXPECT_EQ(GetCursorRoot()->GetChildCount(), 1) << "only the current cursor hangs on the root";
}

TEST_F(CursorTest, CustomCursorsShowTheNodeAtTheTopLayer) {
    // Set before the push, so the entry takes the custom form although it does not force it.
    EngineConfig.custom_cursor = true;
    PushCursor("hand");
    EXPECT_EQ(ShownNode(), "finger");
    EXPECT_TRUE(GetCursorRoot()->IsVisible());
    EXPECT_EQ(fake->system_cursor, kHidden);
    EXPECT_TRUE(MouseHidden());
    // Root and child carry the same high layer, so the cursor is sorted at the top with its
    // parent.
    EXPECT_EQ(GetCursorRoot()->GetLayer(), 10000);
    EXPECT_EQ(GetCursorRoot()->GetChild(0)->GetLayer(), 10000);
    EXPECT_FALSE(UsesSystemCursor());
}

// The config still asks for system pointers here; only the force_custom flag of busy changes the
// form, so popping that entry must bring the system pointer back.
TEST_F(CursorTest, AForcedCustomCursorOverridesTheSystemFormWhileOnTop) {
    PushCursor("hand");
    PushCursor("busy");
    EXPECT_EQ(ShownNode(), "arrow");
    EXPECT_TRUE(GetCursorRoot()->IsVisible());
    EXPECT_EQ(fake->system_cursor, kHidden);
    EXPECT_TRUE(MouseHidden());
    EXPECT_FALSE(UsesSystemCursor());

    PopCursor();
    EXPECT_EQ(ShownNode(), "finger");
    EXPECT_FALSE(GetCursorRoot()->IsVisible());
    EXPECT_EQ(fake->system_cursor, kHand);
    EXPECT_FALSE(MouseHidden());
    EXPECT_TRUE(UsesSystemCursor());

    // The last entry always stays.
    PopCursor();
    // A pop on a single entry leaves it in place, so there is a current cursor to fall back on.
    EXPECT_EQ(GetCursorStackDepth(), 1u);
    EXPECT_EQ(ShownNode(), "finger");
    EXPECT_EQ(fake->system_cursor, kHand);
}

// The name is looked up before anything is changed: a miss is logged and leaves the stack, the
// node and the pointer as they were.
TEST_F(CursorTest, AMissingEntryChangesNothing) {
    PushCursor("hand");
    PushCursor("nowhere");
    EXPECT_EQ(CountLogLines("cursor descriptor [nowhere] not found"), 1);
    EXPECT_EQ(GetCursorStackDepth(), 1u);
    EXPECT_EQ(ShownNode(), "finger");
    EXPECT_EQ(fake->system_cursor, kHand);
}

TEST_F(CursorTest, TheRootFollowsTheMouseAndComesBackAfterARegistryClear) {
    EXPECT_EQ(GetCursorRoot()->GetChildCount(), 0);
    UpdateCursor();
    EXPECT_EQ(fake->system_cursor, kArrow) << "an empty stack keeps the arrow";

    PushCursor("forbidden");
    // No pointer has the id -1, so the check after UpdateCursor proves that the pointer was set
    // again and not merely left alone.
    fake->system_cursor = -1;
    fake->SetMousePos(120, 45);
    UpdateCursor();
    EXPECT_EQ(GetCursorRoot()->GetPosition(), hgeVector(120, 45));
    EXPECT_TRUE(GetCursorRoot()->IsRegistered());
    EXPECT_TRUE(GetCursorRoot()->GetChild(0)->IsRegistered());
    EXPECT_EQ(fake->system_cursor, kNo) << "the system pointer is set again every frame";

    // Clearing the registry drops the cursor nodes too, and the next UpdateCursor has to register
    // both root and child again.
    SceneRegistry::Instance().Clear();
    UpdateCursor();
    EXPECT_TRUE(GetCursorRoot()->IsRegistered());
    EXPECT_TRUE(GetCursorRoot()->GetChild(0)->IsRegistered());

    // A replaced cursor node leaves the registry with the next update.
    PushCursor("hand");
    SceneRegistry::Instance().Update();
    int arrows = 0;
    // Adds 1 for each node whose id is arrow; the bool converts to 0 or 1.
    for (const NodePtr& node : SceneRegistry::Instance().GetNodes()) arrows += node->GetId() == "arrow";
    EXPECT_EQ(arrows, 0);
    EXPECT_TRUE(GetCursorRoot()->GetChild(0)->IsRegistered());
}

TEST_F(CursorTest, SwitchingToTheSystemFormCanBeStored) {
    EngineConfig.custom_cursor = true;
    PushCursor("menu");
    // The arguments are whether to use the system form, whether to store that in the config, and
    // which pointer to show.
    SetSystemCursor(true, true, kWait);
    EXPECT_FALSE(EngineConfig.custom_cursor);
    EXPECT_FALSE(GetCursorRoot()->IsVisible());
    EXPECT_EQ(fake->system_cursor, kWait);
    EXPECT_FALSE(MouseHidden());

    // The custom form returns for now while the config keeps its stored value; the arrow passed
    // here is not shown, since the pointer is hidden in this form.
    SetSystemCursor(false, false, kArrow);
    EXPECT_FALSE(EngineConfig.custom_cursor) << "not stored";
    EXPECT_TRUE(GetCursorRoot()->IsVisible());
    EXPECT_EQ(fake->system_cursor, kHidden);
    EXPECT_TRUE(MouseHidden());
}

// Registering a known name again is logged and ignored, so the hand keeps the id it had.
TEST_F(CursorTest, ASystemPointerNameKeepsItsFirstId) {
    RegisterSystemCursorIcon("hand", kNo);
    EXPECT_EQ(CountLogLines("RegisterSystemCursorIcon : cursor [hand] already registerd"), 1);
    PushCursor("hand");
    EXPECT_EQ(fake->system_cursor, kHand);
}

TEST_F(CursorTest, TheStackStaysBoundedAndPopsStillReturnToThePreviousCursor) {
    // The game pushes its frame cursor on every change of name.
    for (int i = 0; i < 10000; ++i) PushCursor(i % 2 ? "hand" : "menu");
    // The depth is capped, and the pops below show that the newest entries are the ones kept. The
    // last push had i = 9999, an odd number, so hand is on top with menu below it.
    EXPECT_LE(GetCursorStackDepth(), 64u);
    EXPECT_EQ(ShownNode(), "finger");
    PushCursor("forbidden");
    PopCursor();
    EXPECT_EQ(fake->system_cursor, kHand);
    PopCursor();
    EXPECT_EQ(fake->system_cursor, kArrow);
    EXPECT_EQ(ShownNode(), "arrow");
}
