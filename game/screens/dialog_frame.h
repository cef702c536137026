// The frame every dialog and window of the front end follows: open (screen
// on, nodes by name, menu, appear effect and sound, modal state saved),
// input that waits for the animations, closes on Escape and takes the
// menu's default button on Enter, a close animation, the update that
// notices its end, and the render (the shadow only when no other modal
// window was up).
//
// Data gaps must never leave a window up for good: a menu or button that is
// missing is not bound (the engine has logged it), and an effect whose
// descriptor is missing counts as finished at once.
//
// The screens folder is the floor above the mini-games: the front end's
// screens and windows. They use every floor below.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_edit.h"
#include "engine/tern_gui_menu.h"
#include "engine/tern_node.h"
#include "game/profiles/window_fx.h"
#include "game/shell/game_events.h"
#include "game/shell/screen_table.h"

namespace game {

// 1 while at least one modal window is open. Each dialog saves it when it
// opens and writes its copy back when it has closed.
extern unsigned char ModalState;

typedef std::shared_ptr<tern_engine::Gui::Menu> MenuPtr;
typedef std::shared_ptr<tern_engine::Gui::Button> ButtonPtr;
typedef std::shared_ptr<tern_engine::Gui::Edit> EditPtr;

// A fresh menu (GUI type 6) at every call; empty, with the engine's Error
// line, when the descriptor is missing or of another type.
MenuPtr FindGuiMenu(const std::string& name);
// The menu's element of that name (the last of several); empty when none.
ButtonPtr GetMenuButton(const MenuPtr& menu, const std::string& name);
EditPtr GetMenuEdit(const MenuPtr& menu, const std::string& name);

// Enter was released this frame and the menu has a default button: it is
// clicked, and true.
bool TakeDefaultOnEnter(const MenuPtr& menu);

// Binding that skips an empty handle.
void BindClick(const ButtonPtr& button, const std::function<void(tern_engine::Gui::Button*)>& handler);
void BindCover(const ButtonPtr& button, const std::function<void(tern_engine::Gui::Element*)>& on_cover,
               const std::function<void(tern_engine::Gui::Element*)>& on_uncover);

// The window of the screen takes input from now on (Event::kWindowOpen).
void TellWindowOpen(Screen screen);

// The scroll windows (game help, hidden credits) unroll in two steps: the
// second starts once the first has finished, and `appearing` drops once the
// second has (the window of the screen then takes input). Their close takes
// the window, shadow and logo off together.
void StepScrollAppear(Screen screen, const tern_engine::NodePtr& window, bool& appearing, int& step);
void StartScrollClose(const tern_engine::NodePtr& window, const tern_engine::NodePtr& shadow,
                      const tern_engine::NodePtr& logo);

// The state one dialog module keeps, with the frame's steps.
struct DialogFrame {
    Screen screen = Screen();
    std::string group;  // resource group; empty for none
    tern_engine::NodePtr frame, content, shadow;
    MenuPtr menu;
    bool opening = false;
    bool closing = false;
    unsigned char saved_modal = 0;
    // Screen-blocking bytes: set while the window is up (from Show), cleared
    // when it goes (the end of its close, or CloseNow).
    std::vector<bool*> blocking;

    // Screen on, group loaded, the frame with the content as its child and
    // the shadow. An empty content name makes no content.
    void Begin(Screen screen_number, const std::string& resource_group, const std::string& frame_name,
               const std::string& content_name, const std::string& shadow_name);
    // The menu, to be bound by the caller and then added by Show.
    void MakeMenu(const std::string& name);
    // The menu as the frame's last child, the appear effect, the flags, the
    // modal state and the appear sound.
    void Show(const std::string& appear_fx, const std::string& appear_sound);
    // Escape runs `on_escape` (the no button); Enter clicks the menu's
    // default button; else the menu's mouse handling. Nothing while an
    // animation runs.
    void Input(const std::function<void()>& on_escape);
    void CloseAnimation(const std::string& frame_fx, const std::string& shadow_fx, const std::string& sound);
    // While an animation runs and the frame's effect has finished: ends the
    // opening, or ends the closing (group unloaded, modal state restored)
    // and returns true; the caller then runs its own steps and switches the
    // screen off.
    bool Update();
    // Takes the window off at once, as a transition does: group unloaded,
    // modal state restored, blocking bytes cleared. The caller switches
    // the screen off.
    void CloseNow();
    void Render();
};

}  // namespace game
