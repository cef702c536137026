// The slider (a knob dragged along a track) and the check box.
#include <cmath>
#include <string>
#include <vector>

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_checkbox.h"
#include "engine/tern_gui_slider.h"
#include "engine/tern_image_node.h"
#include "tests/engine/gui_fixture.h"

using namespace tern_engine;

namespace {

const int L = HGEK_LBUTTON;

// MakeSlider and MakeBox write a Lua descriptor into the GUI table and have Make build the control
// by the key it was stored under. The helpers rely on the order of a slider's children: child 1 is
// the foreground picture and child 2 the knob.
class GuiSliderTest : public gui_testing::GuiTest {
protected:
    // A slider at (300, 200) whose knob is a 40 x 20 button; the foreground
    // picture "bar" is 40 texels wide.
    std::shared_ptr<Gui::Slider> MakeSlider(int min, int max, float width) {
        // The slider refers to its knob by the name 'knob', so the button is defined in the same
        // chunk.
        Run("GUI.knob = button(0, 0)"
            "GUI.s = { type = 3, node_data = { x = 300, y = 200, hscale = 1, vscale = 1,"
            "  color = { 255, 255, 255, 255 } }, button = 'knob', background = 'bar', foreground = 'bar',"
            "  width = " + std::to_string(width) + ", height = 20,"
            "  min_value = " + std::to_string(min) + ", max_value = " + std::to_string(max) + " }");
        return Make<Gui::Slider>("s");
    }
    static NodePtr Knob(const Gui::Slider& s) { return s.GetChild(2); }
    static float FilledWidth(const Gui::Slider& s) {
        return std::static_pointer_cast<ImageNode>(s.GetChild(1))->GetSprite().GetWidth();
    }
    // Presses the knob where it rests at the minimum, then drags to x.
    void DragTo(const NodePtr& slider, float x) {
        // x 200 is the left end of a track 200 wide centred on 300, so the slider must have that
        // width and still be at its minimum. The cursor comes to rest over the knob before the
        // button goes down, and the press has a frame of its own; the move after it is the one
        // that changes the value.
        Frames(slider, {{200, 200, 0}, {200, 200, 0}, {200, 200, L}, {x, 200, L}});
    }

    std::shared_ptr<Gui::CheckBox> MakeBox() {
        Run("GUI.box_on = button(0, 0, { text = 'on' }); GUI.box_off = button(0, 0, { text = 'off' })"
            "GUI.c = { type = 4, node_data = { x = 100, y = 100, hscale = 1, vscale = 1,"
            "  color = { 255, 255, 255, 255 } }, button_checked = part('box_on', 0, 0),"
            "  button_unchecked = part('box_off', 0, 0), text = part('label', 40, 0) }");
        return Make<Gui::CheckBox>("c");
    }
};

}  // namespace

TEST_F(GuiSliderTest, TheValueFollowsTheDragDistance) {
    // 0..100 over a track of 200 pixels centred on x 300; halves round up.
    const struct {
        // The cursor's distance from the track centre. The value is (dx + 100) / 200 x 100: -25
        // gives 37.5 and so 38, 25 gives 62.5 and so 63. 150 and -500 lie beyond the track and
        // stop at its ends.
        float dx;
        int value;
    } cases[] = {{50, 75}, {100, 100}, {150, 100}, {0, 50}, {-100, 0}, {-500, 0}, {-25, 38}, {25, 63}};
    for (const auto& c : cases) {
        // A fresh slider per case, because DragTo presses where the knob rests at the minimum.
        std::shared_ptr<Gui::Slider> s = MakeSlider(0, 100, 200);
        std::vector<int> notified;
        s->SetOnChange([&](Gui::Slider*, int v) { notified.push_back(v); });
        DragTo(s, 300 + c.dx);
        EXPECT_EQ(s->GetValue(), c.value) << c.dx;
        EXPECT_EQ(notified, std::vector<int>{c.value}) << c.dx;
        // Every dragged frame notifies, also without a change.
        Frame(s, {300 + c.dx, 200, L});
        EXPECT_EQ(notified.size(), 2u) << c.dx;
    }
}

TEST_F(GuiSliderTest, AReleaseAnywhereEndsTheDragAndRestoresTheKnob) {
    std::shared_ptr<Gui::Slider> s = MakeSlider(0, 100, 200);
    NodePtr knob_main = Knob(*s)->GetChild(1);
    DragTo(s, 350);
    EXPECT_FALSE(knob_main->IsVisible()) << "held while dragging";
    // The cursor is 200 pixels below the track when the button comes up, so the drag ends without
    // the knob being under it.
    Frame(s, {350, 400, 0});
    EXPECT_TRUE(knob_main->IsVisible()) << "uncovered, so back to its main look";
    Frame(s, {250, 400, 0});
    EXPECT_EQ(s->GetValue(), 75) << "no longer dragging";
}

TEST_F(GuiSliderTest, SetValueClampsMovesTheKnobAndCropsTheForeground) {
    std::shared_ptr<Gui::Slider> s = MakeSlider(0, 100, 200);
    Frame(s, {0, 0, 0});  // the slider's world, which the knob's follows
    int notified = 0;
    s->SetOnChange([&](Gui::Slider*, int) { ++notified; });
    const struct {
        int argument, value;
        // knob_x is the knob's offset from the track centre, and filled is in texels of the 40
        // texel picture: value 50 of 0..100 puts the knob at 0 and shows 20 texels.
        float knob_x, filled;
    } cases[] = {{150, 100, 100, 40}, {0, 0, -100, 0}, {50, 50, 0, 20}, {50, 50, 0, 20}, {-5, 0, -100, 0}};
    for (const auto& c : cases) {
        s->SetValue(c.argument);
        EXPECT_EQ(s->GetValue(), c.value) << c.argument;
        EXPECT_FLOAT_EQ(Knob(*s)->GetLocal().x, c.knob_x) << c.argument;
        EXPECT_FLOAT_EQ(Knob(*s)->GetWorld().x, 300 + c.knob_x) << "the knob's world moves along";
        EXPECT_FLOAT_EQ(FilledWidth(*s), c.filled) << c.argument;
    }
    EXPECT_EQ(notified, 5);
}

TEST_F(GuiSliderTest, RangesAndTracksOfNoWidthStayFinite) {
    // The first case has max - min = 0 and the second a track width of 0, the two divisors between
    // position and value. Both must settle on the minimum with nothing filled.
    const struct {
        int min, max;
        float width;
        int value;
    } cases[] = {{5, 5, 200, 5}, {0, 100, 0, 0}};
    for (const auto& c : cases) {
        std::shared_ptr<Gui::Slider> s = MakeSlider(c.min, c.max, c.width);
        s->SetValue(50);
        Frames(s, {{300 - c.width / 2, 200, 0}, {300 - c.width / 2, 200, 0}, {300 - c.width / 2, 200, L}});
        Frame(s, {320, 200, L});
        EXPECT_EQ(s->GetValue(), c.value) << c.max << " " << c.width;
        EXPECT_TRUE(std::isfinite(Knob(*s)->GetLocal().x));
        EXPECT_FLOAT_EQ(FilledWidth(*s), 0);
    }
}

TEST_F(GuiSliderTest, ACheckBoxSwitchesByItsShownButton) {
    std::shared_ptr<Gui::CheckBox> box = MakeBox();
    ASSERT_EQ(box->GetChildCount(), 3);
    NodePtr on = box->GetChild(0), off = box->GetChild(1);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FALSE(on->IsVisible());
    EXPECT_TRUE(off->IsVisible());
    EXPECT_FLOAT_EQ(box->GetChild(2)->GetLocal().x, 40) << "the label";

    std::vector<bool> notified;
    box->SetOnChange([&](Gui::CheckBox* b, bool checked) {
        EXPECT_EQ(b, box.get());
        notified.push_back(checked);
    });
    // Both buttons sit at the box's own position, and the hidden one takes no click. The first
    // click therefore lands on the off button, the second on the on button that replaced it.
    Click(box, 100, 100);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(on->IsVisible());
    EXPECT_FALSE(off->IsVisible());
    Click(box, 100, 100);
    EXPECT_FALSE(box->IsChecked());
    box->SetChecked(false);
    EXPECT_EQ(notified, (std::vector<bool>{true, false, false})) << "also when the state stays";
}
