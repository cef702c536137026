#include "engine/tern_gui_checkbox.h"

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"

namespace tern_engine {
namespace Gui {

CheckBox::CheckBox(const Lua::StackValue& d) : Element(d) {
    const Lua::StackValue checked = d["button_checked"];
    const Lua::StackValue unchecked = d["button_unchecked"];
    button_checked_ = CreateButton(checked[1].ToString());
    button_unchecked_ = CreateButton(unchecked[1].ToString());
    // Read even without a button, so a broken part table is always reported.
    const NodeTransform checked_transform = ReadNodeTransform(checked[2]);
    const NodeTransform unchecked_transform = ReadNodeTransform(unchecked[2]);
    if (button_checked_) button_checked_->SetNodeData(checked_transform);
    if (button_unchecked_) button_unchecked_->SetNodeData(unchecked_transform);

    const Lua::StackValue text = d["text"];
    text_node_ = CreateTextNode(text[1].ToString());
    text_node_->SetNodeData(ReadNodeTransform(text[2]));

    // The buttons are handled only from this box's OnFrame, so their clicks
    // never outlive it.
    if (button_checked_) button_checked_->SetOnClick([this](Button*) { SetChecked(false); });
    if (button_unchecked_) button_unchecked_->SetOnClick([this](Button*) { SetChecked(true); });

    if (button_checked_) AddChild(button_checked_, true);
    if (button_unchecked_) AddChild(button_unchecked_, true);
    checked_ = false;
    if (button_checked_) button_checked_->SetVisible(false);
    if (button_unchecked_) button_unchecked_->SetVisible(true);
    AddChild(text_node_, true);
}

void CheckBox::SetChecked(bool checked) {
    checked_ = checked;
    if (button_checked_) button_checked_->SetVisible(checked);
    if (button_unchecked_) button_unchecked_->SetVisible(!checked);
    if (on_change_) on_change_(this, checked);
}

void CheckBox::OnFrame() {
    const std::shared_ptr<Button>& shown = checked_ ? button_checked_ : button_unchecked_;
    if (!shown) return;
    // The box has no size of its own: what the player clicks is its shown
    // button, so that button goes by the box's descriptor (the factory names
    // the box once it is built) rather than by the look every box shares.
    if (shown->GetDescriptorName() != GetDescriptorName()) shown->SetDescriptorName(GetDescriptorName());
    shown->HandleMouse();
}

}  // namespace Gui
}  // namespace tern_engine
