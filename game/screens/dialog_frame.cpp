/*
 * Carries out the steps that dialogs share: finding menus and their buttons, and taking a window
 * from opening to closing. A dialog calls Begin, then MakeMenu if it has a menu, binds its buttons
 * and calls Show. After that Input, Update and Render run each frame until CloseAnimation is
 * called and Update returns true. ModalState links the windows: each saves the value it finds and
 * writes it back.
 */
#include "game/screens/dialog_frame.h"

#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

// Nested windows must close in reverse order. The first saves 0 and the second saves 1; closing
// the second writes 1 and closing the first writes 0.
unsigned char ModalState = 0;

MenuPtr FindGuiMenu(const std::string& name) {
    return std::dynamic_pointer_cast<Gui::Menu>(GuiFactory::Instance().CreateElementOfType(Gui::kMenuType, name));
}

// An element of that name which is not a button also gives an empty pointer, through the cast.
ButtonPtr GetMenuButton(const MenuPtr& menu, const std::string& name) {
    if (!menu) return ButtonPtr();
    return std::dynamic_pointer_cast<Gui::Button>(menu->GetElement(name));
}

EditPtr GetMenuEdit(const MenuPtr& menu, const std::string& name) {
    if (!menu) return EditPtr();
    return std::dynamic_pointer_cast<Gui::Edit>(menu->GetElement(name));
}

// False also when the default element is not a button, so the caller goes on to its mouse
// handling.
bool TakeDefaultOnEnter(const MenuPtr& menu) {
    if (!menu || !KeyEnter.WasReleased()) return false;
    ButtonPtr button = std::dynamic_pointer_cast<Gui::Button>(menu->GetDefault());
    if (!button) return false;
    button->Click();
    return true;
}

void BindClick(const ButtonPtr& button, const std::function<void(Gui::Button*)>& handler) {
    if (button) button->SetOnClick(handler);
}

void BindCover(const ButtonPtr& button, const std::function<void(Gui::Element*)>& on_cover,
               const std::function<void(Gui::Element*)>& on_uncover) {
    if (!button) return;
    button->SetOnCover(on_cover);
    button->SetOnUncover(on_uncover);
}

void DialogFrame::Begin(Screen screen_number, const std::string& resource_group, const std::string& frame_name,
                        const std::string& content_name, const std::string& shadow_name) {
    screen = screen_number;
    group = resource_group;
    ScreenOn(screen);
    if (!group.empty()) LoadResourceGroup(group);
    NodeFactory& factory = NodeFactory::Instance();
    frame = factory.CreateNode(frame_name);
    content = content_name.empty() ? NodePtr() : factory.CreateNode(content_name);
    if (content) frame->AddChild(content, false);
    shadow = shadow_name.empty() ? NodePtr() : factory.CreateNode(shadow_name);
    // Drops the menu of an earlier opening, so a dialog that makes none does not add the old one
    // in Show.
    menu.reset();
}

void DialogFrame::MakeMenu(const std::string& name) { menu = FindGuiMenu(name); }

// Call once per opening: a second call would save the 1 written here, and the close would then
// leave ModalState at 1.
void DialogFrame::Show(const std::string& appear_fx, const std::string& appear_sound) {
    if (menu) frame->AddChild(menu, false);
    StartWindowFx(frame, appear_fx);
    opening = true;
    closing = false;
    saved_modal = ModalState;
    ModalState = 1;
    for (bool* byte : blocking) *byte = true;
    if (!appear_sound.empty()) PlaySound(appear_sound, -1000);  // some windows sound later
}

void DialogFrame::Input(const std::function<void()>& on_escape) {
    if (opening || closing) return;
    if (KeyEscape.WasReleased()) {
        on_escape();
        return;
    }
    if (TakeDefaultOnEnter(menu)) return;
    if (menu) menu->HandleMouse();
}

void DialogFrame::CloseAnimation(const std::string& frame_fx, const std::string& shadow_fx, const std::string& sound) {
    closing = true;
    StartWindowFx(frame, frame_fx);
    StartWindowFx(shadow, shadow_fx);
    if (!sound.empty()) PlaySound(sound, -1000);  // some windows close silently
}

void TellWindowOpen(Screen screen) { TellEvent(Event::kWindowOpen, {ScreenName(screen)}); }

// Returns true exactly when this call ends a close; the end of an opening returns false. A close
// begun during the opening skips the open event.
bool DialogFrame::Update() {
    if (!opening && !closing) return false;
    if (!WindowFxDone(frame)) return false;
    if (opening && !closing) TellWindowOpen(screen);
    opening = false;
    if (!closing) return false;
    CloseNow();
    return true;
}

// The nodes are kept, so Render would still draw them; the caller has to stop it by switching the
// screen off.
void DialogFrame::CloseNow() {
    opening = false;
    closing = false;
    if (!group.empty()) UnloadResourceGroup(group);
    ModalState = saved_modal;
    for (bool* byte : blocking) *byte = false;
}

void DialogFrame::Render() {
    if (saved_modal == 0 && shadow) UpdateAndRenderNode(shadow);
    if (frame) UpdateAndRenderNode(frame);
}

// The caller starts the first effect with `appearing` true and `step` 0. When it ends, step
// becomes 1 and the second effect starts; when that ends, `appearing` drops. `step` stays 1, so it
// must be set back to 0 before the next opening.
void StepScrollAppear(Screen screen, const NodePtr& window, bool& appearing, int& step) {
    if (!appearing || !WindowFxDone(window)) return;
    if (step == 0) {
        step = 1;
        StartWindowFx(window, "win_scrool_app2_norm");
    } else {
        appearing = false;
        TellWindowOpen(screen);
    }
}

void StartScrollClose(const NodePtr& window, const NodePtr& shadow, const NodePtr& logo) {
    StartWindowFx(window, "win_scrool_dis_norm");
    StartWindowFx(shadow, "windows_shadow_disappear_normal");
    PlaySound("win_scrool_dis", -1000);
    StartWindowFx(logo, "a35_logo_dis");
}

}  // namespace game
