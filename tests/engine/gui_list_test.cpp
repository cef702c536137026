// The list (a spinner over captions) and the passive text element.
#include <string>
#include <vector>

#include "engine/tern_gui_list.h"
#include "engine/tern_gui_text.h"
#include "engine/tern_text_node.h"
#include "tests/engine/gui_fixture.h"

using namespace tern_engine;

namespace {

// The helpers redefine GUI.l on every call, so a test can build several lists in turn, each from
// the keys it passes.
class GuiListTest : public gui_testing::GuiTest {
protected:
    // A list at (200, 200): its left button at 150, its right one at 250.
    std::shared_ptr<Gui::List> MakeList(const std::string& keys) {
        // Both buttons can share this one definition, because each part brings its own transform:
        // offsets of -50 and 50 from the list's x of 200 give 150 and 250.
        Run("GUI.arrow = button(0, 0)"
            "GUI.l = { type = 2, node_data = { x = 200, y = 200, hscale = 1, vscale = 1,"
            "  color = { 255, 255, 255, 255 } }, " + keys + " }");
        return Make<Gui::List>("l");
    }
    std::shared_ptr<Gui::List> MakeAbcList() {
        return MakeList("button_left = part('arrow', -50, 0), button_right = part('arrow', 50, 0),"
                        " text = part('label', 0, 0), caption = { 'a', 'b', 'c' }");
    }
    // Use it only on lists without a background, since the cast to a text node is unchecked.
    static std::string Shown(const Gui::List& list) {
        // The text is the first child when there is no background.
        return ToUtf8(std::static_pointer_cast<TextNode>(list.GetChild(0))->GetText());
    }
};

}  // namespace

// From the last caption the right button goes on to the first, and from the first the left button
// goes to the last: 0, 1, 2, 0, then back to 2 and 1.
TEST_F(GuiListTest, ItsButtonsStepRoundTheCaptionsBothWays) {
    std::shared_ptr<Gui::List> list = MakeAbcList();
    std::vector<int> notified;
    list->SetOnChange([&](Gui::List* l, int i) {
        EXPECT_EQ(l, list.get());
        notified.push_back(i);
    });
    EXPECT_EQ(Shown(*list), "a");
    const struct {
        float x;
        int index;
        const char* caption;
    } clicks[] = {{250, 1, "b"}, {250, 2, "c"}, {250, 0, "a"}, {150, 2, "c"}, {150, 1, "b"}};
    for (const auto& c : clicks) {
        // Click begins with two frames without a button, which place the rectangle and cover the
        // arrow, so the press that follows lands on it.
        Click(list, c.x, 200);
        EXPECT_EQ(list->GetIndex(), c.index) << c.x;
        EXPECT_EQ(Shown(*list), c.caption) << c.x;
    }
    // Comparing the whole sequence also shows that a click notifies once, not once per frame.
    EXPECT_EQ(notified, (std::vector<int>{1, 2, 0, 2, 1}));
}

// The result is the argument modulo 3, brought into 0..2. For 7 that is 1, and for -7 it is -7 + 9
// = 2, where the plain C++ remainder would be -1.
TEST_F(GuiListTest, SetIndexCountsRoundTheListInBothDirections) {
    std::shared_ptr<Gui::List> list = MakeAbcList();
    // Starts at a value that is no valid index, so a first call that fails to notify cannot pass.
    int notified = -100;
    list->SetOnChange([&](Gui::List*, int i) { notified = i; });
    const struct {
        int argument, index;
    } cases[] = {{7, 1}, {2, 2}, {-1, 2}, {-7, 2}, {-3, 0}};
    for (const auto& c : cases) {
        list->SetIndex(c.argument);
        EXPECT_EQ(list->GetIndex(), c.index) << c.argument;
        EXPECT_EQ(notified, c.index) << c.argument;
    }
}

// With no captions there is nothing to count round, and a remainder by zero must not be taken.
// SetIndex, Next and a click all have to leave the index at 0 and notify nobody.
TEST_F(GuiListTest, AListWithoutCaptionsSelectsNothing) {
    std::shared_ptr<Gui::List> list = MakeList(
        "button_left = part('arrow', -50, 0), button_right = part('arrow', 50, 0), text = part('label', 0, 0)");
    int notified = 0;
    list->SetOnChange([&](Gui::List*, int) { ++notified; });
    list->SetIndex(5);
    list->Next();
    Click(list, 150, 200);
    EXPECT_EQ(list->GetIndex(), 0);
    EXPECT_EQ(notified, 0);
    // The text node keeps the text of its own definition, as no caption replaces it.
    EXPECT_EQ(Shown(*list), "from the node");
}

TEST_F(GuiListTest, PartsAndTheirOrder) {
    std::shared_ptr<Gui::List> plain = MakeAbcList();
    // Without a background the order is text, left button, right button; code that picks children
    // by index depends on it.
    ASSERT_EQ(plain->GetChildCount(), 3);
    EXPECT_EQ(plain->GetChild(0)->GetType(), kTextNodeType);
    EXPECT_FLOAT_EQ(plain->GetChild(1)->GetLocal().x, -50) << "left button";
    EXPECT_FLOAT_EQ(plain->GetChild(2)->GetLocal().x, 50) << "right button";
    EXPECT_FLOAT_EQ(plain->GetChild(2)->GetZ(), 0.1f);

    std::shared_ptr<Gui::List> backed = MakeList(
        "background = part('back', 0, 3), button_left = part('arrow', -50, 0),"
        " button_right = part('arrow', 50, 0), text = part('label', 0, 0), caption = { 'a' }");
    // A background goes in front of the others in the child order and moves each of them up by
    // one, which is why the text is no longer child 0.
    ASSERT_EQ(backed->GetChildCount(), 4);
    EXPECT_EQ(backed->GetChild(0)->GetId(), "back");
    EXPECT_FLOAT_EQ(backed->GetChild(0)->GetLocal().y, 3);
    EXPECT_FLOAT_EQ(backed->GetChild(0)->GetZ(), -0.1f);
}

TEST_F(GuiListTest, BrokenPartsAreReportedOrLeftOut) {
    // A button the factory cannot make is left out; the other still works.
    std::shared_ptr<Gui::List> list = MakeList(
        "button_left = part('nope', -50, 0), button_right = part('arrow', 50, 0),"
        " text = part('label', 0, 0), caption = { 'a', 'b' }");
    EXPECT_EQ(CountLogLines("gui element [nope] not found"), 1);
    // The text and the right button remain, so the right button is now child 1 and not child 2.
    EXPECT_EQ(list->GetChildCount(), 2);
    Click(list, 250, 200);
    EXPECT_EQ(list->GetIndex(), 1);

    // A part without its transform, or a missing part, is a shape error.
    Run("GUI.bad = { type = 2, node_data = NODES.back.node_data, button_left = { 'arrow' },"
        " button_right = part('arrow', 50, 0), text = part('label', 0, 0) }"
        "GUI.missing = { type = 2, node_data = NODES.back.node_data,"
        " button_left = part('arrow', -50, 0), button_right = part('arrow', 50, 0) }");
    // Unlike an unknown button name, which is logged and skipped, a wrong shape throws and no list
    // comes back. The first table lacks a button's transform, the second the text part.
    EXPECT_THROW(GuiFactory::Instance().CreateElement("bad"), Lua::Error);
    EXPECT_THROW(GuiFactory::Instance().CreateElement("missing"), Lua::Error);
}

// Without a text key the element keeps what the label node defines; with one, it shows the given
// text instead.
TEST_F(GuiListTest, ATextElementReplacesItsNodesTextOnlyWithAText) {
    Run("GUI.kept = { type = 7, node_data = NODES.back.node_data, text_node = 'label' }"
        "GUI.given = { type = 7, node_data = NODES.back.node_data, text_node = 'label', text = 'AB' }");
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"kept", "from the node"}, {"given", "AB"}};
    for (const auto& c : cases) {
        std::shared_ptr<Gui::Text> t = Make<Gui::Text>(c.name);
        ASSERT_EQ(t->GetChildCount(), 1);
        // The node handed out is the child itself and not a copy, so a change made through
        // GetTextNode reaches the element's own tree.
        EXPECT_EQ(t->GetChild(0), t->GetTextNode());
        EXPECT_EQ(ToUtf8(t->GetTextNode()->GetText()), c.shown) << c.name;
    }
}
