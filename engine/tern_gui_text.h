// A passive element (GUI type 7) showing one text node, with the element's
// mouse behaviour (sounds, cover cursor, cover handlers) and nothing else.
#pragma once

#include <memory>

#include "engine/tern_gui_element.h"

namespace tern_engine {

class TextNode;

namespace Gui {

class Text : public Element {
public:
    // Keys: text_node (a NODES text node name) and text, which replaces the
    // node's own text when it is not empty.
    explicit Text(const Lua::StackValue& descriptor);

    // What the element shows changes through its text node.
    const std::shared_ptr<TextNode>& GetTextNode() const { return text_node_; }

private:
    std::shared_ptr<TextNode> text_node_;
};

}  // namespace Gui
}  // namespace tern_engine
