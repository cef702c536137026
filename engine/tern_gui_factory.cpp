/*
 * Turns a GUI name into a live element in two steps: the name picks a table out of the Lua global
 * GUI, and its `type` number picks a creator from a map. The map is filled once in the constructor
 * and only read afterwards. Both lookups by name end in CreateByType and then stamp the name on
 * the result, so a caller has to test just for an empty pointer. The covered flag of the buttons
 * is kept here too, apart from the factory.
 */
#include "engine/tern_gui_factory.h"

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_checkbox.h"
#include "engine/tern_gui_edit.h"
#include "engine/tern_gui_list.h"
#include "engine/tern_gui_menu.h"
#include "engine/tern_gui_slider.h"
#include "engine/tern_gui_text.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"

namespace tern_engine {

namespace Gui {
namespace {
// One flag shared by all buttons, not a count: the last write stands until the next one.
bool g_button_covered = false;
}
void SetButtonCovered(bool covered) { g_button_covered = covered; }
bool IsButtonCovered() { return g_button_covered; }
}  // namespace Gui

namespace {
const char* const kSource = "tern_gui_factory";
}

GuiFactory& GuiFactory::Instance() {
    static GuiFactory factory;
    return factory;
}

GuiFactory::GuiFactory() {
    creators_[Gui::kButtonType] = Gui::ElementCreator<Gui::Button>();
    creators_[Gui::kListType] = Gui::ElementCreator<Gui::List>();
    creators_[Gui::kSliderType] = Gui::ElementCreator<Gui::Slider>();
    creators_[Gui::kCheckBoxType] = Gui::ElementCreator<Gui::CheckBox>();
    creators_[Gui::kEditType] = Gui::ElementCreator<Gui::Edit>();
    creators_[Gui::kMenuType] = Gui::ElementCreator<Gui::Menu>();
    creators_[Gui::kTextType] = Gui::ElementCreator<Gui::Text>();
}

// Looked up with find, because operator[] would insert an empty function for an unknown type and
// calling that throws.
Gui::ElementPtr GuiFactory::CreateByType(int type, const Lua::StackValue& descriptor) {
    auto it = creators_.find(type);
    if (it == creators_.end()) {
        LogFormat(LOG_CRITICAL, kSource, __LINE__,
                  boost::format("gui element with id %1% not registered in factory") % type);
        return Gui::ElementPtr();
    }
    return it->second(descriptor);
}

// Building a menu calls this again for each name it lists, before the outer call has returned.
Gui::ElementPtr GuiFactory::CreateElement(const std::string& name) {
    Lua::StackValue d = Lua::GetEngineState()->GetGlobal("GUI")[name];
    if (!d.IsTable()) {
        LogFormat(LOG_ERROR, kSource, __LINE__, boost::format("gui element [%1%] not found") % name);
        return Gui::ElementPtr();
    }
    Gui::ElementPtr element = CreateByType(d["type"].ToInt(), d);
    // Set after construction, so an element's constructor still sees an empty descriptor name.
    if (element) element->SetDescriptorName(name);
    return element;
}

Gui::ElementPtr GuiFactory::CreateElementOfType(int type, const std::string& name) {
    Lua::StackValue d = Lua::GetEngineState()->GetGlobal("GUI")[name];
    if (!d.IsTable()) {
        LogFormat(LOG_ERROR, kSource, __LINE__, boost::format("gui element [%1%] not found") % name);
        return Gui::ElementPtr();
    }
    // Compared before anything is built, so a text (7) asked for as a button (1) loads nothing,
    // and the cast in CreateButton holds.
    const int described = d["type"].ToInt();
    if (described != type) {
        LogFormat(LOG_ERROR, kSource, __LINE__,
                  boost::format("gui element [%1%] has type %2%, required type %3%") % name % described % type);
        return Gui::ElementPtr();
    }
    Gui::ElementPtr element = CreateByType(type, d);
    if (element) element->SetDescriptorName(name);
    return element;
}

// The factory's creators cannot be replaced, so type 1 is always a button.
std::shared_ptr<Gui::Button> CreateButton(const std::string& name) {
    return std::static_pointer_cast<Gui::Button>(GuiFactory::Instance().CreateElementOfType(Gui::kButtonType, name));
}

}  // namespace tern_engine
