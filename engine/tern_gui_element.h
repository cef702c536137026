// The base of every GUI element: a scene node that knows its size and
// notices, once per frame when its owner calls HandleMouse, the mouse
// entering and leaving it and the left button going down and up over it.
// It answers with sounds, a cursor and the cover handlers screens bind;
// each class adds its own answers through the five GUI hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tern_math.h"
#include "engine/tern_node.h"

namespace tern_engine {

class TextNode;

namespace Gui {

// The `type` numbers of GUI descriptors.
enum ElementType {
    kButtonType = 1,
    kListType = 2,
    kSliderType = 3,
    kCheckBoxType = 4,
    kEditType = 5,
    kMenuType = 6,
    kTextType = 7,
};

class Element : public Node {
public:
    typedef std::function<void(Element*)> Handler;

    // Reads the node keys, then width, height, the four sounds, the cover
    // cursor and the name. Enabled once built.
    explicit Element(const Lua::StackValue& descriptor);
    ~Element() override;

    // The per-frame mouse step. The hit rectangle comes from the world
    // position of the previous call, so it follows a move one call late.
    void HandleMouse();

    void SetOnCover(const Handler& handler) { on_cover_ = handler; }
    void SetOnUncover(const Handler& handler) { on_uncover_ = handler; }
    bool IsCovered() const { return covered_; }
    const std::string& GetName() const { return name_; }
    // What a press and a release of the left button over it sound like.
    void PlayPressSounds() const;
    // Where it takes the mouse, as of its last mouse step; empty before the
    // first.
    const Rect& GetHitRect() const { return hit_rect_; }
    // The key of the GUI descriptor it was made from (the factory sets it);
    // the name above is the descriptor's own `name`, which many lack.
    const std::string& GetDescriptorName() const { return descriptor_name_; }
    void SetDescriptorName(const std::string& name) { descriptor_name_ = name; }
    // For tests and tools: called with each enabled element as it takes its
    // mouse step, so a check can find what a screen offers the player.
    static void SetMouseStepWatcher(const Handler& watcher);

protected:
    // Run in HandleMouse order: Cover and Uncover as the mouse crosses the
    // edge, Press and Release for the left button while covered, then
    // OnFrame last in every call.
    virtual void OnFrame() {}
    virtual void OnCover() {}
    virtual void OnUncover() {}
    virtual void OnPress() {}
    virtual void OnRelease() {}

private:
    void Cover();
    void Uncover();

    bool enabled_ = false;
    bool covered_ = false;
    float width_ = 0, height_ = 0;
    Rect hit_rect_;  // empty until the first HandleMouse
    std::string cover_sound_, uncover_sound_, down_sound_, up_sound_;
    std::string cover_cursor_;
    Handler on_cover_, on_uncover_;
    std::string name_;
    std::string descriptor_name_;
};

typedef std::shared_ptr<Element> ElementPtr;

}  // namespace Gui
}  // namespace tern_engine
