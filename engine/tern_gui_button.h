// The clickable element of every screen (GUI type 1). A normal look and a
// cover look blended in and out by effects as the mouse enters and leaves,
// a pressed look that replaces both while the left button is held, and a
// click when the button is released over it after a press over it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tern_gui_element.h"

namespace tern_engine {

class TextNode;

namespace Gui {

class Button : public Element {
public:
    typedef std::function<void(Button*)> ButtonHandler;

    // Builds the looks from the descriptor's node names and ends idle.
    explicit Button(const Lua::StackValue& descriptor);

    void SetOnClick(const ButtonHandler& handler) { on_click_ = handler; }
    void SetOnPress(const ButtonHandler& handler) { on_press_ = handler; }
    // The same text on the normal, cover and pressed text nodes.
    void SetText(const std::string& utf8);
    // The idle look: cover effects at their start, main look shown.
    void Reset();
    // A click from the keyboard: the press sounds and the click handler,
    // as a click of the mouse over it.
    void Click();

protected:
    void OnFrame() override;
    void OnCover() override;
    void OnUncover() override;
    void OnPress() override;
    void OnRelease() override;

private:
    // The cover effects, or with uncover the uncover ones, started again on
    // their holders.
    void LoadHolderEffects(bool uncover);

    bool released_ = true;  // false from a press over the button to its release or uncover
    bool cover_fx_active_ = false;
    NodePtr main_node_;     // the normal and cover looks
    NodePtr pressed_node_;  // the pressed look
    // One holder per animated part, each carrying the effect of that part.
    NodePtr normal_visual_holder_, normal_text_holder_, cover_visual_holder_, cover_text_holder_;
    std::shared_ptr<TextNode> normal_text_node_, cover_text_node_, pressed_text_node_;
    std::string fx_normal_cover_, fx_txt_normal_cover_, fx_cover_cover_, fx_txt_cover_cover_;
    std::string fx_normal_uncover_, fx_txt_normal_uncover_, fx_cover_uncover_, fx_txt_cover_uncover_;
    ButtonHandler on_press_;
    ButtonHandler on_click_;
};

}  // namespace Gui
}  // namespace tern_engine
