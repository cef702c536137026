// Makes the GUI elements described by name in the Lua table GUI, choosing
// the class by the descriptor's `type` (1 button ... 7 text). A name that is
// missing, a wrong type or an unknown type is logged and answered with an
// empty pointer. Also the flag that tells whether a button is under the
// mouse in this frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/tern_gui_element.h"

namespace tern_engine {

namespace Lua {
class StackValue;
}

namespace Gui {

class Button;

typedef std::function<ElementPtr(const Lua::StackValue&)> ElementCreatorFunc;

// Builds its class from a descriptor; the constructor does the loading.
template <class T>
struct ElementCreator {
    ElementPtr operator()(const Lua::StackValue& descriptor) const { return std::make_shared<T>(descriptor); }
};

// Set by every covered button in its frame step; the engine clears it
// before the game's frame, which reads it after the screens' input.
void SetButtonCovered(bool covered);
bool IsButtonCovered();

}  // namespace Gui

class GuiFactory {
public:
    // Made on first use with the seven element classes.
    static GuiFactory& Instance();

    // Empty, after a Critical line, for a type without a class.
    Gui::ElementPtr CreateByType(int type, const Lua::StackValue& descriptor);
    // GUI[name] as the class its type names; empty after an Error line
    // when there is no such table.
    Gui::ElementPtr CreateElement(const std::string& name);
    // As CreateElement, but only when the descriptor has exactly that type.
    Gui::ElementPtr CreateElementOfType(int type, const std::string& name);

private:
    GuiFactory();
    GuiFactory(const GuiFactory&) = delete;
    GuiFactory& operator=(const GuiFactory&) = delete;

    std::map<int, Gui::ElementCreatorFunc> creators_;
};

// The button GUI[name], empty when it is missing or not a button.
std::shared_ptr<Gui::Button> CreateButton(const std::string& name);

}  // namespace tern_engine
