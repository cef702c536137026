// The element's per-frame mouse step and the factory that makes elements.
#include <map>
#include <string>
#include <vector>

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_checkbox.h"
#include "engine/tern_gui_edit.h"
#include "engine/tern_gui_list.h"
#include "engine/tern_gui_menu.h"
#include "engine/tern_gui_slider.h"
#include "engine/tern_gui_text.h"
#include "tests/engine/gui_fixture.h"

using namespace tern_engine;
using gui_testing::MouseFrame;

namespace {

// An element that writes down its hooks, apart from the frame step.
class Probe : public Gui::Element {
public:
    // The description goes straight to the base class, so size, sounds, cursor and name come from
    // the same Lua keys as for a real element.
    explicit Probe(const Lua::StackValue& d) : Element(d) {}
    // Hooks append here separated by spaces until a test clears it, so one string shows both which
    // hooks ran and in what order.
    std::string trace;

protected:
    void OnCover() override { Note("cover"); }
    void OnUncover() override { Note("uncover"); }
    void OnPress() override { Note("press"); }
    void OnRelease() override { Note("release"); }

private:
    // The separator is left out for the first entry, so cover followed by press reads "cover
    // press".
    void Note(const char* what) { trace += trace.empty() ? what : std::string(" ") + what; }
};

// Tests of the mouse step use a bare probe, while the factory tests build real elements out of
// GUI.
class GuiElementTest : public gui_testing::GuiTest {
protected:
    // An element 40 x 20 centred on (100, 100): x 80..120, y 90..110.
    std::shared_ptr<Probe> MakeProbe(const std::string& extra = "") {
        // The extra text is placed after the defaults inside the same table, so it must begin with
        // a comma.
        Run("P = { width = 40, height = 20, node_data = { x = 100, y = 100, hscale = 1, vscale = 1,"
            " color = { 255, 255, 255, 255 } } " + extra + " }");
        auto probe = std::make_shared<Probe>(Lua::GetEngineState()->GetGlobal("P"));
        // The world position has to be composed before the first mouse step, which takes the hit
        // rectangle from it.
        probe->UpdateWorld(true);
        return probe;
    }
};

const int L = HGEK_LBUTTON;

}  // namespace

// Press and release follow the change of the left button in a frame and need the element to be
// covered. So moving in with the button already held gives cover alone, yet letting go there still
// gives release. The rectangle is half open: x 80 is inside and 120 outside, y 109.5 inside and
// 110 outside.
TEST_F(GuiElementTest, MouseScriptsGiveHooksInOrder) {
    // Each frame's expected hooks, in the order they ran.
    struct Case {
        const char* name;
        std::vector<MouseFrame> frames;
        std::vector<const char*> hooks;
    } cases[] = {
        {"nothing is covered before the first call has placed the rectangle",
         {{100, 100, 0}, {100, 100, 0}}, {"", "cover"}},
        {"entering with the button going down: cover, then press",
         {{0, 0, 0}, {100, 100, L}, {100, 100, L}, {100, 100, 0}}, {"", "cover press", "", "release"}},
        {"leaving while held: uncover, and the release outside is lost",
         {{0, 0, 0}, {100, 100, 0}, {100, 100, L}, {0, 0, L}, {0, 0, 0}, {100, 100, 0}},
         {"", "cover", "press", "uncover", "", "cover"}},
        {"pressed outside, released inside: a release without a press",
         {{0, 0, 0}, {0, 0, L}, {100, 100, L}, {100, 100, 0}}, {"", "", "cover", "release"}},
        {"right and middle buttons do nothing",
         {{100, 100, 0}, {100, 100, HGEK_RBUTTON}, {100, 100, 0}, {100, 100, HGEK_MBUTTON}, {100, 100, 0}},
         {"", "cover", "", "", ""}},
        {"left and top edges are inside, right and bottom outside",
         {{80, 90, 0}, {80, 90, 0}, {120, 100, 0}, {119.5f, 109.5f, 0}, {100, 110, 0}},
         {"", "cover", "uncover", "cover", "uncover"}},
    };
    for (const Case& c : cases) {
        // A new probe per script starts uncovered and without a rectangle. Each script ends with
        // no button held, so no button change carries over into the next one.
        std::shared_ptr<Probe> probe = MakeProbe();
        // The loop indexes hooks by frame number, so a script with lists of different lengths must
        // stop here.
        ASSERT_EQ(c.frames.size(), c.hooks.size()) << c.name;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            // Clearing before the frame makes the comparison cover this frame alone; a hook that
            // ran again by mistake would show up.
            probe->trace.clear();
            Frame(probe, c.frames[f]);
            EXPECT_EQ(probe->trace, c.hooks[f]) << c.name << ", frame " << f + 1;
        }
    }
}

TEST_F(GuiElementTest, AnElementWithoutSizeIsNeverCovered) {
    for (const char* size : {", width = 0", ", height = 0"}) {
        Run("P = nil");
        std::shared_ptr<Probe> probe = MakeProbe(size);
        // With a size, these frames would give nothing, then cover and press, then release.
        Frames(probe, {{100, 100, 0}, {100, 100, L}, {100, 100, 0}});
        EXPECT_EQ(probe->trace, "") << size;
        EXPECT_FALSE(probe->IsCovered()) << size;
    }
}

TEST_F(GuiElementTest, TheRectangleFollowsAMoveOneCallLate) {
    std::shared_ptr<Probe> probe = MakeProbe();
    // The second frame leaves the rectangle settled at x 80..120, with the mouse waiting at 300.
    Frames(probe, {{300, 100, 0}, {300, 100, 0}});
    probe->SetPosition(300, 100, false);
    // Composes the new position without a mouse step, so the rectangle is still the old one when
    // HandleMouse is called.
    probe->UpdateWorld(true);
    // This call still tests the old place, then takes the new one.
    probe->HandleMouse();
    EXPECT_FALSE(probe->IsCovered());
    // The previous call moved the rectangle to x 280..320, so the unmoved mouse is now inside.
    probe->HandleMouse();
    EXPECT_TRUE(probe->IsCovered());
}

TEST_F(GuiElementTest, CoverAndUncoverPlaySoundsMoveTheCursorAndCallHandlers) {
    // None of these sounds is defined, so each attempt to play one logs a "sound not found" line.
    // The test counts those lines to prove that a sound was played, and how often.
    std::shared_ptr<Probe> probe = MakeProbe(
        ", cover_sound = 'snd_cover', uncover_sound = 'snd_uncover', down_sound = 'snd_down',"
        " up_sound = 'snd_up', cover_cursor = 'hand', name = 'probe'");
    EXPECT_EQ(probe->GetName(), "probe");
    // Taken before any cover, so that the push and the pop can be checked relative to whatever the
    // fixture has already put on the stack.
    const size_t depth = GetCursorStackDepth();
    std::vector<std::string> calls;
    // Each handler sees its sound played and the cursor moved already, and
    // runs before the class's own hook.
    probe->SetOnCover([&](Gui::Element* e) {
        EXPECT_EQ(e, probe.get());
        EXPECT_EQ(CountLogLines("sound not found [snd_cover]"), 1);
        EXPECT_EQ(GetCursorStackDepth(), depth + 1);
        // An empty trace proves the handler came before OnCover, which would have written to it.
        EXPECT_EQ(probe->trace, "");
        calls.push_back("on_cover");
    });
    probe->SetOnUncover([&](Gui::Element* e) {
        EXPECT_EQ(e, probe.get());
        EXPECT_EQ(CountLogLines("sound not found [snd_uncover]"), 1);
        // By now the pop has happened, so the depth is back at its starting value.
        EXPECT_EQ(GetCursorStackDepth(), depth);
        calls.push_back("on_uncover");
    });
    Frames(probe, {{0, 0, 0}, {100, 100, 0}, {100, 100, L}, {100, 100, 0}});
    // The repeated frames, inside and then outside, must add nothing: cover and uncover answer a
    // change, not a state.
    Frames(probe, {{100, 100, 0}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(probe->trace, "cover press release uncover");
    EXPECT_EQ(calls, (std::vector<std::string>{"on_cover", "on_uncover"}));
    EXPECT_EQ(GetCursorStackDepth(), depth);
    // One line per sound over all seven frames shows that staying covered or staying outside does
    // not play it again.
    for (const char* sound : {"[snd_cover]", "[snd_down]", "[snd_up]", "[snd_uncover]"}) {
        EXPECT_EQ(CountLogLines(std::string("sound not found ") + sound), 1) << sound;
    }
}

TEST_F(GuiElementTest, TheFactoryMakesTheClassOfEachType) {
    // The seven entries use type numbers 1 to 7. The list, slider, check box, edit field and menu
    // also build parts from other entries or nodes, so these names must exist in the fixture's
    // tables.
    Run("GUI.b = button(0, 0)"
        "GUI.l = { type = 2, node_data = NODES.back.node_data, button_left = part('b', 0, 0),"
        "  button_right = part('b', 0, 0), text = part('label', 0, 0), caption = { 'x' } }"
        "GUI.s = { type = 3, node_data = NODES.back.node_data, button = 'b', background = 'bar',"
        "  foreground = 'bar', width = 100, min_value = 0, max_value = 10 }"
        "GUI.c = { type = 4, node_data = NODES.back.node_data, button_checked = part('b', 0, 0),"
        "  button_unchecked = part('b', 0, 0), text = part('label', 0, 0) }"
        "GUI.e = { type = 5, node_data = NODES.back.node_data, background = part('back', 0, 0),"
        "  cursor = 'caret', text = part('label', 0, 0) }"
        "GUI.m = { type = 6, node_data = NODES.back.node_data, 'b' }"
        "GUI.t = { type = 7, node_data = NODES.back.node_data, text_node = 'label' }");
    EXPECT_TRUE(Make<Gui::Button>("b"));
    EXPECT_TRUE(Make<Gui::List>("l"));
    EXPECT_TRUE(Make<Gui::Slider>("s"));
    EXPECT_TRUE(Make<Gui::CheckBox>("c"));
    EXPECT_TRUE(Make<Gui::Edit>("e"));
    EXPECT_TRUE(Make<Gui::Menu>("m"));
    EXPECT_TRUE(Make<Gui::Text>("t"));
    // Elements answer as plain nodes; their clones are plain node copies.
    Gui::ElementPtr b = GuiFactory::Instance().CreateElement("b");
    EXPECT_EQ(b->GetType(), kPlainNodeType);
    EXPECT_FALSE(std::dynamic_pointer_cast<Gui::Element>(b->Clone()));
    // A missing part can be logged and left out while the element is still made, so the casts
    // above would not reveal it; the log does.
    EXPECT_EQ(CountLogLines("not found"), 0);
}

// A check box has no size of its own: its shown button, the one the player
// clicks, takes its mouse step under the box's descriptor, in either state.
TEST_F(GuiElementTest, ACheckBoxsButtonsGoByTheBoxsName) {
    Run("GUI.look = button(0, 0)"
        "GUI.quality = { type = 4, node_data = { x = 100, y = 100, hscale = 1, vscale = 1,"
        "  color = { 255, 255, 255, 255 } }, button_checked = part('look', 0, 0),"
        "  button_unchecked = part('look', 0, 0), text = part('label', 0, 0) }");
    std::shared_ptr<Gui::CheckBox> box = Make<Gui::CheckBox>("quality");
    ASSERT_TRUE(box);
    // Keyed by the element, so repeated steps of the same button count once and the size of the
    // map is the number of distinct buttons.
    std::map<Gui::Element*, std::string> stepped;  // each element with a size, by the name it went by
    Gui::Element::SetMouseStepWatcher([&stepped](Gui::Element* e) {
        // The box has an empty rectangle and is skipped here, which leaves its buttons.
        if (e->GetHitRect().x2 > e->GetHitRect().x1) stepped[e] = e->GetDescriptorName();
    });
    Click(box, 100, 100);
    // The click has switched the shown button. These frames give the newly shown one time to place
    // its rectangle and be stepped with it.
    Frames(box, {{100, 100, 0}, {100, 100, 0}});
    // The watcher is static and refers to the local map, so it must be removed before the test
    // ends. Doing it ahead of the ASSERT keeps an early return from leaving it behind.
    Gui::Element::SetMouseStepWatcher(nullptr);
    EXPECT_TRUE(box->IsChecked());
    ASSERT_EQ(stepped.size(), 2u) << "the unchecked button, then the checked one";
    for (const auto& element : stepped) EXPECT_EQ(element.second, "quality");
}

TEST_F(GuiElementTest, TheFactoryRefusesWrongNamesAndTypes) {
    Run("GUI.m = { type = 6, node_data = NODES.back.node_data }"
        "GUI.eight = { type = 8, node_data = NODES.back.node_data }"
        "GUI.untyped = { node_data = NODES.back.node_data }"
        "GUI.word = 'm'");
    GuiFactory& factory = GuiFactory::Instance();
    EXPECT_FALSE(factory.CreateElementOfType(Gui::kButtonType, "m"));
    EXPECT_EQ(CountLogLines("gui element [m] has type 6, required type 1"), 1);
    // CreateButton meets the same type check, so the same log line is counted a second time.
    EXPECT_FALSE(CreateButton("m"));
    EXPECT_EQ(CountLogLines("gui element [m] has type 6, required type 1"), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<Gui::Menu>(factory.CreateElement("m")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Gui::Menu>(factory.CreateElementOfType(Gui::kMenuType, "m")));

    EXPECT_FALSE(factory.CreateElement("eight"));
    EXPECT_EQ(CountLogLines("gui element with id 8 not registered in factory"), 1);
    // A table without a type reads as type 0, which has no class registered, and ends in the same
    // message as the unknown type 8.
    EXPECT_FALSE(factory.CreateElement("untyped"));
    EXPECT_EQ(CountLogLines("gui element with id 0 not registered in factory"), 1);

    EXPECT_FALSE(factory.CreateElement("nope"));
    EXPECT_FALSE(factory.CreateElementOfType(Gui::kButtonType, "nope"));
    EXPECT_EQ(CountLogLines("gui element [nope] not found"), 2);
    // A GUI entry that is a string and not a table is treated like a name that does not exist.
    EXPECT_FALSE(factory.CreateElement("word"));
    EXPECT_EQ(CountLogLines("gui element [word] not found"), 1);
    // The sum of the refusals: two wrong types, two unregistered types and three names not found.
    // The two menus made in between must log nothing.
    EXPECT_EQ(CountLogLines("tern_gui_factory"), 7);
}
