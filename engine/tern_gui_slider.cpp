/*
 * Keeps one whole number and derives the knob position and the foreground crop from it. A press on
 * the knob sets dragging_; from the next frame step on, OnFrame turns the mouse position into a
 * value and passes it to SetValue, until the left button goes up.
 */
#include "engine/tern_gui_slider.h"

#include <algorithm>

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_image_node.h"
#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "platform/hge.h"

namespace tern_engine {
namespace Gui {

namespace {
const float kBackgroundZ = 0.0f;
const float kForegroundZ = 0.1f;
const float kButtonZ = 0.2f;
}  // namespace

Slider::Slider(const Lua::StackValue& d) : Element(d) {
    button_ = CreateButton(d["button"].ToString());
    if (button_) button_->SetOnPress([this](Button*) { StartDrag(); });
    background_ = CreateImageNode(d["background"].ToString());
    foreground_ = CreateImageNode(d["foreground"].ToString());
    float w = 0, h = 0;
    // Remembered because SetValue crops this same sprite, and each crop has to start from the full
    // picture.
    foreground_->GetSprite().GetTextureRect(&fg_x1_, &fg_y1_, &w, &h);
    fg_x2_ = fg_x1_ + w;
    fg_y2_ = fg_y1_ + h;
    track_width_ = static_cast<float>(d["width"].ToFloat());
    min_value_ = d["min_value"].ToInt();
    max_value_ = d["max_value"].ToInt();

    background_->SetZ(kBackgroundZ);
    foreground_->SetZ(kForegroundZ);
    if (button_) button_->SetZ(kButtonZ);
    AddChild(background_, true);
    AddChild(foreground_, true);
    if (button_) AddChild(button_, true);
    // Comes last, as it needs the range, the track width and the texture rectangle.
    SetValue(min_value_);
}

float Slider::Fraction(int value) const {
    // Converted before subtracting, so a very wide range cannot overflow int.
    const float span = static_cast<float>(max_value_) - static_cast<float>(min_value_);
    if (span == 0) return 0;
    return (static_cast<float>(value) - static_cast<float>(min_value_)) / span;
}

void Slider::SetValue(int v) {
    value_ = std::min(std::max(v, min_value_), max_value_);
    const float f = Fraction(value_);
    if (button_) {
        // The track is centred on the slider: at a width of 200, a fraction of 0.25 puts the knob
        // at 50 - 100 = -50.
        button_->SetPosition(f * track_width_ - track_width_ * 0.5f, button_->GetLocal().y, true);
        button_->UpdateWorld(true);
    }
    // The filled part grows from the left edge of the picture.
    foreground_->GetSprite().SetTextureRect(fg_x1_, fg_y1_, (fg_x2_ - fg_x1_) * f, fg_y2_ - fg_y1_, true);
    if (on_change_) on_change_(this, value_);
}

void Slider::OnFrame() {
    // Tested first, so the frame of the release no longer changes the value and the knob gets its
    // mouse step again.
    if (WasKeyReleased(HGEK_LBUTTON)) dragging_ = false;
    if (!dragging_) {
        // While dragging the knob is left alone, so it keeps its pressed look.
        if (button_) button_->HandleMouse();
        return;
    }
    float at = 0;  // the mouse along the track, 0 to 1; the left end for a track of no width
    if (track_width_ > 0) {
        const float half = track_width_ * 0.5f;
        // Past either end the knob stops there. With a track of 200 centred at x = 400, a mouse at
        // 450 gives dx = 50 and at = 150 / 200 = 0.75; a range of 0 to 20 then yields 15.
        const float dx = std::min(std::max(GetMousePos().x - GetWorld().x, -half), half);
        at = (dx + half) / track_width_;
    }
    const float span = static_cast<float>(max_value_) - static_cast<float>(min_value_);
    // Runs on each frame of a drag, so the change handler is called even while the mouse rests.
    SetValue(min_value_ + RoundToInt(at * span));
}

}  // namespace Gui
}  // namespace tern_engine
