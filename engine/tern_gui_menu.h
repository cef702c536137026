// A group of GUI elements made from a list of GUI names (GUI type 6): its
// children, handled together, found by their element names. Screens
// describe each dialog as one menu and fetch its buttons from it; the key
// "default" names the element that Enter takes.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_gui_element.h"

namespace tern_engine {
namespace Gui {

class Menu : public Element {
public:
    // The descriptor's array part lists the GUI names. A name the factory
    // cannot make is left out after the factory's log line.
    explicit Menu(const Lua::StackValue& descriptor);

    // The last element of that name; empty when there is none.
    ElementPtr GetElement(const std::string& name) const;
    // The element the descriptor's "default" names; empty when none.
    ElementPtr GetDefault() const { return default_name_.empty() ? ElementPtr() : GetElement(default_name_); }

protected:
    // Every element's mouse step, in list order.
    void OnFrame() override;

private:
    std::vector<ElementPtr> elements_;
    std::string default_name_;
};

}  // namespace Gui
}  // namespace tern_engine
