/*
 * Runs the mouse step of a GUI element. HandleMouse tests the mouse against a stored rectangle,
 * turns a change into Cover or Uncover, passes left-button edges to the press and release hooks
 * while covered, and finally calls OnFrame. Each sound is started before the handler or hook that
 * goes with it.
 */
#include "engine/tern_gui_element.h"

#include "engine/tern_cursor.h"
#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "platform/hge.h"

namespace tern_engine {
namespace Gui {

namespace {
// Sounds of the GUI start with the sound service's default fade.
const int kDefaultFade = -1000;

void Play(const std::string& sound) {
    if (!sound.empty()) PlaySound(sound, kDefaultFade);
}

// A local static is built on first use, so the watcher can be set even during static
// initialization; all elements share it.
Element::Handler& MouseStepWatcher() {
    static Element::Handler watcher;
    return watcher;
}
}  // namespace

void Element::SetMouseStepWatcher(const Handler& watcher) { MouseStepWatcher() = watcher; }

Element::Element(const Lua::StackValue& d) {
    Load(d);
    width_ = static_cast<float>(d["width"].ToFloat());
    height_ = static_cast<float>(d["height"].ToFloat());
    cover_sound_ = d["cover_sound"].ToString();
    uncover_sound_ = d["uncover_sound"].ToString();
    down_sound_ = d["down_sound"].ToString();
    up_sound_ = d["up_sound"].ToString();
    cover_cursor_ = d["cover_cursor"].ToString();
    name_ = d["name"].ToString();
    enabled_ = true;
}

Element::~Element() = default;

void Element::PlayPressSounds() const {
    Play(down_sound_);
    Play(up_sound_);
}

void Element::HandleMouse() {
    if (!enabled_) return;
    if (MouseStepWatcher()) MouseStepWatcher()(this);
    const hgeVector mouse = GetMousePos();
    // This is the rectangle stored by the previous call; it is refreshed only after the button
    // edges are handled.
    if (hit_rect_.TestPoint(mouse.x, mouse.y)) {
        if (!covered_) Cover();
        covered_ = true;
    } else {
        if (covered_) Uncover();
        covered_ = false;
    }
    if (covered_) {
        // Both edges may fall in one frame: the press comes first.
        if (WasKeyPressed(HGEK_LBUTTON)) {
            Play(down_sound_);
            OnPress();
        }
        if (WasKeyReleased(HGEK_LBUTTON)) {
            Play(up_sound_);
            OnRelease();
        }
    }
    const NodeTransform& world = GetWorld();
    // Centred on the world position: width 100 at x 400 spans 350 to 450. Members are still used
    // after the handlers above, so a handler must not destroy the element.
    hit_rect_ = Rect(world.x - width_ * 0.5f, world.y - height_ * 0.5f, world.x + width_ * 0.5f,
                     world.y + height_ * 0.5f);
    OnFrame();
}

void Element::Cover() {
    Play(cover_sound_);
    // HandleMouse alternates Cover and Uncover through covered_, so each push is matched by one
    // pop.
    if (!cover_cursor_.empty()) PushCursor(cover_cursor_);
    if (on_cover_) on_cover_(this);
    OnCover();
}

void Element::Uncover() {
    Play(uncover_sound_);
    if (!cover_cursor_.empty()) PopCursor();
    if (on_uncover_) on_uncover_(this);
    OnUncover();
}


}  // namespace Gui
}  // namespace tern_engine
