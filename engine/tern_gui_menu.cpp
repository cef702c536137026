/*
 * Builds the listed elements and holds them twice: as child nodes, and in elements_ for the mouse
 * steps and the lookup by name.
 */
#include "engine/tern_gui_menu.h"

#include "engine/tern_gui_factory.h"
#include "engine/tern_lua.h"

namespace tern_engine {
namespace Gui {

Menu::Menu(const Lua::StackValue& d) : Element(d) {
    default_name_ = d["default"].ToString();
    const int n = d.Length();
    for (int i = 1; i <= n; ++i) {
        ElementPtr element = GuiFactory::Instance().CreateElement(d[i].ToString());
        // Keeps empty pointers out of elements_, whose entries are used without a test.
        if (!element) continue;
        elements_.push_back(element);
        AddChild(element, true);
    }
}

ElementPtr Menu::GetElement(const std::string& name) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if ((*it)->GetName() == name) return *it;
    }
    return ElementPtr();
}

void Menu::OnFrame() {
    for (const ElementPtr& element : elements_) element->HandleMouse();
}

}  // namespace Gui
}  // namespace tern_engine
