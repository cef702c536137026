/*
 * Assembles the spinner from child nodes and keeps text and index in step. A mouse step reaches
 * the buttons through OnFrame; a click there runs Next or Prev, and both go through SetIndex,
 * which changes the index, then the text, then calls the change handler. While there are captions,
 * the index stays within 0 and count - 1.
 */
#include "engine/tern_gui_list.h"

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"

namespace tern_engine {
namespace Gui {

namespace {
const float kBackgroundZ = -0.1f;
const float kTextZ = 0.0f;
const float kButtonZ = 0.1f;
}  // namespace

List::List(const Lua::StackValue& d) : Element(d) {
    const Lua::StackValue background = d["background"];
    if (background.IsTable()) {
        background_ = NodeFactory::Instance().CreateNode(background[1].ToString());
        background_->SetNodeData(ReadNodeTransform(background[2]));
    }
    const Lua::StackValue left = d["button_left"];
    const Lua::StackValue right = d["button_right"];
    button_left_ = CreateButton(left[1].ToString());
    button_right_ = CreateButton(right[1].ToString());
    // Read even without a button, so a broken part table is always reported.
    const NodeTransform left_transform = ReadNodeTransform(left[2]);
    const NodeTransform right_transform = ReadNodeTransform(right[2]);
    if (button_left_) button_left_->SetNodeData(left_transform);
    if (button_right_) button_right_->SetNodeData(right_transform);

    const Lua::StackValue text = d["text"];
    text_node_ = CreateTextNode(text[1].ToString());
    text_node_->SetNodeData(ReadNodeTransform(text[2]));

    // The buttons are handled only from this list's OnFrame, so their clicks
    // never outlive it.
    if (button_right_) button_right_->SetOnClick([this](Button*) { Next(); });
    if (button_left_) button_left_->SetOnClick([this](Button*) { Prev(); });

    const Lua::StackValue caption = d["caption"];
    // Without a caption table the count is 0: the text node keeps its own text and SetIndex does
    // nothing.
    const int count = caption.IsTable() ? caption.Length() : 0;
    for (int i = 1; i <= count; ++i) items_.push_back(caption[i].ToString());
    if (!items_.empty()) text_node_->SetText(items_[0]);

    // Set after the part transforms, so these layers stand whatever the transforms held.
    if (background_) background_->SetZ(kBackgroundZ);
    text_node_->SetZ(kTextZ);
    if (button_left_) button_left_->SetZ(kButtonZ);
    if (button_right_) button_right_->SetZ(kButtonZ);
    if (background_) AddChild(background_, true);
    AddChild(text_node_, true);
    if (button_left_) AddChild(button_left_, true);
    if (button_right_) AddChild(button_right_, true);
}

// With 3 captions, i = 3 gives 0, and i = -1 gives (-1 + 3) % 3 = 2. The handler also runs when
// the index stays the same, as with Next on a single caption.
void List::SetIndex(int i) {
    const int count = GetCount();
    if (count == 0) return;
    // Round the list also for negative numbers.
    index_ = (i % count + count) % count;
    text_node_->SetText(items_[static_cast<size_t>(index_)]);
    // Called last, so a handler that asks GetIndex already gets the new index.
    if (on_change_) on_change_(this, index_);
}

void List::Next() { SetIndex(index_ + 1); }

void List::Prev() { SetIndex(index_ - 1); }

void List::OnFrame() {
    if (button_right_) button_right_->HandleMouse();
    if (button_left_) button_left_->HandleMouse();
}

}  // namespace Gui
}  // namespace tern_engine
