// A check box (GUI type 4): one of two buttons is shown, one per state, and
// a click on the shown one switches the state.
#pragma once

#include <functional>
#include <memory>

#include "engine/tern_gui_element.h"

namespace tern_engine {

class TextNode;

namespace Gui {

class Button;

class CheckBox : public Element {
public:
    typedef std::function<void(CheckBox*, bool)> ChangeHandler;

    // Parts: button_checked, button_unchecked (GUI buttons) and text (a
    // label text node), each a {name, transform} table; a missing one
    // raises Lua::Error, a button the factory cannot make is left out.
    // Starts unchecked.
    explicit CheckBox(const Lua::StackValue& descriptor);

    // Shows the button of that state and notifies, also when the state
    // stays the same.
    void SetChecked(bool checked);
    bool IsChecked() const { return checked_; }
    void SetOnChange(const ChangeHandler& handler) { on_change_ = handler; }

protected:
    void OnFrame() override;

private:
    std::shared_ptr<Button> button_unchecked_;
    std::shared_ptr<Button> button_checked_;
    std::shared_ptr<TextNode> text_node_;
    bool checked_ = false;
    ChangeHandler on_change_;
};

}  // namespace Gui
}  // namespace tern_engine
