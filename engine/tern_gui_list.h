// A spinner (GUI type 2): one text shows the current caption of a fixed
// list, and a left and a right button step backwards and forwards through
// it, wrapping at both ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_gui_element.h"

namespace tern_engine {

class TextNode;

namespace Gui {

class Button;

class List : public Element {
public:
    typedef std::function<void(List*, int)> ChangeHandler;

    // Parts: an optional background, the two buttons and the text, each a
    // {name, transform} table; the captions. A missing part table raises
    // Lua::Error; a button the factory cannot make is left out.
    explicit List(const Lua::StackValue& descriptor);

    // Selects caption i, counted round the list in both directions, shows it
    // and notifies. A list without captions has nothing to select.
    void SetIndex(int i);
    void Next();
    void Prev();
    int GetIndex() const { return index_; }
    int GetCount() const { return static_cast<int>(items_.size()); }
    void SetOnChange(const ChangeHandler& handler) { on_change_ = handler; }

protected:
    void OnFrame() override;

private:
    std::shared_ptr<Button> button_right_;
    std::shared_ptr<Button> button_left_;
    NodePtr background_;
    std::shared_ptr<TextNode> text_node_;
    std::vector<std::string> items_;
    int index_ = 0;
    ChangeHandler on_change_;
};

}  // namespace Gui
}  // namespace tern_engine
