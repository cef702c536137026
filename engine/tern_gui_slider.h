// A horizontal slider (GUI type 3) choosing a whole number between a
// minimum and a maximum: a knob button dragged along a track, and a
// foreground picture cropped to show the filled part.
#pragma once

#include <functional>
#include <memory>

#include "engine/tern_gui_element.h"

namespace tern_engine {

class ImageNode;

namespace Gui {

class Button;

class Slider : public Element {
public:
    typedef std::function<void(Slider*, int)> ChangeHandler;

    // Keys: button (a GUI button), background and foreground (image nodes),
    // width (the track, also the hit width), min_value, max_value. Starts
    // at the minimum.
    explicit Slider(const Lua::StackValue& descriptor);

    // Clamps v into the range, moves the knob, crops the foreground and
    // notifies, also when the value stays the same.
    void SetValue(int v);
    int GetValue() const { return value_; }
    void SetOnChange(const ChangeHandler& handler) { on_change_ = handler; }
    // The knob's press handler: the value follows the mouse until the left
    // button is released anywhere.
    void StartDrag() { dragging_ = true; }

protected:
    void OnFrame() override;

private:
    // Where value lies in the range, 0 to 1; 0 for a range of no width.
    float Fraction(int value) const;

    std::shared_ptr<ImageNode> background_;
    std::shared_ptr<ImageNode> foreground_;
    float fg_x1_ = 0, fg_y1_ = 0, fg_x2_ = 0, fg_y2_ = 0;  // the foreground's texture rectangle as loaded
    std::shared_ptr<Button> button_;
    int min_value_ = 0, max_value_ = 0;
    int value_ = 0;
    float track_width_ = 0;
    bool dragging_ = false;
    ChangeHandler on_change_;
};

}  // namespace Gui
}  // namespace tern_engine
