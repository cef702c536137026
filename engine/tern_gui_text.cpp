/*
 * Creates the text node and hangs it under the element as a child; the mouse step is left entirely
 * to Element.
 */
#include "engine/tern_gui_text.h"

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"

namespace tern_engine {
namespace Gui {

Text::Text(const Lua::StackValue& d) : Element(d) {
    text_node_ = CreateTextNode(d["text_node"].ToString());
    const std::string text = d["text"].ToString();
    if (!text.empty()) text_node_->SetText(text);
    AddChild(text_node_, true);
}

}  // namespace Gui
}  // namespace tern_engine
