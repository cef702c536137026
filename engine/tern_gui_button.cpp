/*
 * Builds a button from two subtrees, a main look whose four parts sit in effect holders and a
 * pressed look, and shows one of them at a time. Element::HandleMouse drives it: the cover,
 * uncover, press and release hooks run first and OnFrame runs last in the same step. They share
 * released_, which is false while a press is pending, and cover_fx_active_, which tells OnFrame
 * that the uncover effects are still to be played.
 */
#include "engine/tern_gui_button.h"

#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"

namespace tern_engine {
namespace Gui {

namespace {
// Depths inside the looks: pictures under texts, cover over normal.
const float kNormalVisualZ = 0.0f;
const float kCoverVisualZ = 0.01f;
const float kNormalTextZ = 0.02f;
const float kCoverTextZ = 0.03f;
const float kPressedVisualZ = 0.04f;
const float kPressedTextZ = 0.05f;
const float kDescriptorCoord = FX::kDescriptorCoord;

NodePtr MakeHolder(float z, const NodePtr& parent) {
    NodePtr holder = NodeFactory::Instance().CreateByType(kPlainNodeType);
    holder->SetZ(z);
    parent->AddChild(holder, true);
    return holder;
}

// Loads into the effect the holder already has instead of calling StartFX. Reset has called
// StartFX on all four holders by then, because the constructor ends with it.
void RestartEffect(const NodePtr& holder, const std::string& name) {
    holder->GetFX()->Load(name, kDescriptorCoord, kDescriptorCoord, kDescriptorCoord, kDescriptorCoord);
}
}  // namespace

Button::Button(const Lua::StackValue& d) : Element(d) {
    NodeFactory& nodes = NodeFactory::Instance();
    main_node_ = nodes.CreatePlainNode();
    pressed_node_ = nodes.CreatePlainNode();
    normal_visual_holder_ = MakeHolder(kNormalVisualZ, main_node_);
    normal_text_holder_ = MakeHolder(kNormalTextZ, main_node_);
    cover_visual_holder_ = MakeHolder(kCoverVisualZ, main_node_);
    cover_text_holder_ = MakeHolder(kCoverTextZ, main_node_);

    // Attached to the button itself, not to main_node_, so it stays in view when the main and
    // pressed looks are swapped.
    const std::string constant = d["constant_node"].ToString();
    if (!constant.empty()) AddChild(nodes.CreateNode(constant), true);

    normal_visual_holder_->AddChild(nodes.CreateNode(d["normal_visual"].ToString()), true);
    cover_visual_holder_->AddChild(nodes.CreateNode(d["cover_visual"].ToString()), true);
    normal_text_node_ = CreateTextNode(d["normal_text"].ToString());
    normal_text_holder_->AddChild(normal_text_node_, true);
    cover_text_node_ = CreateTextNode(d["cover_text"].ToString());
    cover_text_holder_->AddChild(cover_text_node_, true);

    // The pressed parts need no holders, since no effect is played on them; their depths are set
    // on the nodes directly.
    NodePtr pressed_visual = nodes.CreateNode(d["pressed_visual"].ToString());
    pressed_visual->SetZ(kPressedVisualZ);
    pressed_node_->AddChild(pressed_visual, true);
    pressed_text_node_ = CreateTextNode(d["pressed_text"].ToString());
    pressed_text_node_->SetZ(kPressedTextZ);
    pressed_node_->AddChild(pressed_text_node_, true);

    fx_normal_cover_ = d["fx_normal_cover"].ToString();
    fx_txt_normal_cover_ = d["fx_txt_normal_cover"].ToString();
    fx_cover_cover_ = d["fx_cover_cover"].ToString();
    fx_txt_cover_cover_ = d["fx_txt_cover_cover"].ToString();
    fx_normal_uncover_ = d["fx_normal_uncover"].ToString();
    fx_txt_normal_uncover_ = d["fx_txt_normal_uncover"].ToString();
    fx_cover_uncover_ = d["fx_cover_uncover"].ToString();
    fx_txt_cover_uncover_ = d["fx_txt_cover_uncover"].ToString();

    // Always set, so the button's own text replaces what the text nodes'
    // descriptors say.
    SetText(d["text"].ToString());

    AddChild(pressed_node_, true);
    AddChild(main_node_, true);
    // Must come last: it uses the holders, the effect names and both look nodes.
    Reset();
}

void Button::SetText(const std::string& utf8) {
    normal_text_node_->SetText(utf8);
    cover_text_node_->SetText(utf8);
    pressed_text_node_->SetText(utf8);
}

void Button::Reset() {
    // The cover effects stopped at their start give the idle look.
    normal_visual_holder_->StartFX(fx_normal_cover_);
    normal_text_holder_->StartFX(fx_txt_normal_cover_);
    cover_visual_holder_->StartFX(fx_cover_cover_);
    cover_text_holder_->StartFX(fx_txt_cover_cover_);
    normal_visual_holder_->GetFX()->Stop();
    normal_text_holder_->GetFX()->Stop();
    cover_visual_holder_->GetFX()->Stop();
    cover_text_holder_->GetFX()->Stop();
    // Forgets a pending press, so a later release clicks nothing, and a pending uncover, so
    // OnFrame does not play uncover effects over the idle look.
    released_ = true;
    cover_fx_active_ = false;
    pressed_node_->SetVisible(false);
    main_node_->SetVisible(true);
}

void Button::LoadHolderEffects(bool uncover) {
    RestartEffect(normal_visual_holder_, uncover ? fx_normal_uncover_ : fx_normal_cover_);
    RestartEffect(normal_text_holder_, uncover ? fx_txt_normal_uncover_ : fx_txt_normal_cover_);
    RestartEffect(cover_visual_holder_, uncover ? fx_cover_uncover_ : fx_cover_cover_);
    RestartEffect(cover_text_holder_, uncover ? fx_txt_cover_uncover_ : fx_txt_cover_cover_);
}

// Only the cover effects start here; the flag makes OnFrame start their counterparts once the
// mouse has left.
void Button::OnCover() {
    LoadHolderEffects(false);
    cover_fx_active_ = true;
}

void Button::OnUncover() {
    // Leaving a held button gives up the press: no click follows.
    if (!released_) {
        main_node_->SetVisible(true);
        pressed_node_->SetVisible(false);
    }
    released_ = true;
}

// The handler runs before the swap, so the pressed look is shown whatever visibility the handler
// gave the two looks.
void Button::OnPress() {
    released_ = false;
    if (on_press_) on_press_(this);
    pressed_node_->SetVisible(true);
    main_node_->SetVisible(false);
}

void Button::OnRelease() {
    // A press that began outside the button clicks nothing.
    if (released_) return;
    // State and look are restored before the handler runs, so changes it makes to the button, such
    // as a Reset, are not overwritten here.
    released_ = true;
    pressed_node_->SetVisible(false);
    main_node_->SetVisible(true);
    if (on_click_) on_click_(this);
}

// Leaves released_ and both looks alone and does not call the press handler.
void Button::Click() {
    PlayPressSounds();
    if (on_click_) on_click_(this);
}

// When the mouse leaves, HandleMouse calls OnUncover, clears covered_ and then gets here: the
// uncover effects load once and the flag drops, so later frames do not restart them.
void Button::OnFrame() {
    if (!IsCovered() && cover_fx_active_) {
        LoadHolderEffects(true);
        cover_fx_active_ = false;
    }
    if (IsCovered()) SetButtonCovered(true);
}

}  // namespace Gui
}  // namespace tern_engine
