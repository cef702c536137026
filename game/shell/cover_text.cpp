/*
 * Shows one label at a time from a list of hover texts, using a frame node that follows the mouse.
 * Load chooses the group and empties the list, LoadEntries fills it key by key, and Update and
 * Render then run each frame. Update finds the entry under the mouse and counts its rest time;
 * when that is over it sets ready_, and the Show call in the following Update builds the label.
 */
#include "game/shell/cover_text.h"

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_input.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/keep_on_screen.h"

namespace game {

using namespace tern_engine;

Lua::State CoverTextScript;

namespace {

Lua::StackValue GroupTable(const std::string& group) { return CoverTextScript.GetGlobal("covertext")[group]; }

}  // namespace

void LoadCoverTexts() {
    const std::string dir = Lua::GetEngineState()->GetGlobal("shared_config_dir").ToString();
    CoverTextScript.DoFile(dir + "covertext.lua");
}

void CoverText::Load(const std::string& group) {
    group_ = group;
    Lua::StackValue g = GroupTable(group);
    frame_ = NodeFactory::Instance().CreateNode(g["default_node"].ToString());
    default_intersect_group_ = g["default_intersect_group"].ToString();
    sound_app_name_ = g["sound_app_name"].ToString();
    sound_dis_name_ = g["sound_dis_name"].ToString();
    hovered_ = previous_ = -1;
    hover_ms_ = 0;
    shown_ = ready_ = attached_ = visible_ = false;
    count_ = 0;
}

void CoverText::LoadEntries(const std::string& key) {
    if (count_ >= kMaxEntries || key.empty()) return;
    Lua::StackValue g = GroupTable(group_);
    Lua::StackValue entry = g[key];
    keys_[count_] = key;
    Lua::StackValue ttime = entry["ttime"];
    rest_ms_[count_] = ttime.IsNil() ? g["default_time_wait"].ToInt() : ttime.ToInt();
    intersects_[count_] = entry["intersect"].ToString();
    // count_ grows only after both checks, so a rejected entry's values stay in a slot that the
    // next call overwrites.
    if (intersects_[count_].empty()) return;
    texts_[count_] = entry["text"].ToString();
    if (!texts_[count_].empty()) ++count_;
}

void CoverText::Update() {
    hovered_ = -1;
    for (int i = 0; i < count_; ++i) {
        if (IsMouseInShape(default_intersect_group_, intersects_[i], kNoPlacement, kNoPlacement)) {
            Show(i);
            // Where shapes overlap, the entry added first wins.
            break;
        }
    }
    // Cleared after the loop, so Show has seen the value set in the previous frame and builds the
    // label only once.
    ready_ = false;
    const bool changed = hovered_ == -1 || hovered_ != previous_;
    if (!shown_) {
        hover_ms_ += GetFrameDeltaMs();
        if (changed) {
            hover_ms_ = 0;
        } else if (hover_ms_ > rest_ms_[hovered_]) {
            ready_ = true;  // the label comes up in the next frame
        }
        const std::shared_ptr<FX>& fx = label_ ? label_->GetFX() : nullptr;
        // A label that is visible but not shown is on its way out. When its effect ends, the hover
        // state is cleared too, so an entry under the mouse starts its wait again.
        if (visible_ && (!fx || fx->IsFinished())) {
            visible_ = shown_ = ready_ = false;
            hovered_ = previous_ = -1;
            hover_ms_ = 0;
        }
    } else if (changed) {
        shown_ = false;
        hover_ms_ = 0;
        if (visible_) {
            PlaySound(sound_dis_name_, -1000);
            if (label_) label_->StartFX(GroupTable(group_)["default_fx_disappear"].ToString());
        }
    }
    previous_ = hovered_;
}

void CoverText::Show(int index) {
    hovered_ = index;
    if (!ready_ || !frame_) return;
    const hgeVector mouse = GetMousePos();
    Lua::StackValue g = GroupTable(group_);
    label_descriptor_ =
        g[mouse.x < static_cast<float>(EngineConfig.screen_width / 2) ? "default_node_left" : "default_node_right"]
            .ToString();
    // The frame is reused, so the previous label has to come off before the new one is added.
    if (attached_ && label_) frame_->RemoveChild(label_, false);
    label_ = CreateTextNode(label_descriptor_);
    label_->SetText(texts_[index]);
    label_->StartFX(g["default_fx_appear"].ToString());
    frame_->AddChild(label_, false);
    frame_->SetPosition(mouse.x, mouse.y, true);
    PlaySound(sound_app_name_, -1000);
    shown_ = attached_ = visible_ = true;
}

void CoverText::Render() {
    if (!visible_ || !frame_) return;
    const hgeVector mouse = GetMousePos();
    float x = mouse.x;
    if (label_) {
        // The label's line from its own origin, by its alignment.
        const float width = label_->GetTextWidth(), at = label_->GetPosition().x;
        const int align = label_->GetHorizontalAlign();
        // With a width of 100 and an origin at 10, the left edge is 10 for align 0, -40 for align
        // 1 and -90 otherwise.
        const float left = align == 0 ? at : align == 1 ? at - width / 2 : at - width;
        x = KeepOnScreen(x, left, left + width, static_cast<float>(EngineConfig.screen_width));
    }
    // Only x is corrected for the screen edge. This runs for a leaving label too, so it follows
    // the mouse until its effect ends.
    frame_->SetPosition(x, mouse.y, true);
    UpdateAndRenderNode(frame_);
}

void CoverText::Hide() {
    // The old label stays attached to the frame, undrawn, until the next Show removes it.
    visible_ = shown_ = ready_ = false;
    hovered_ = previous_ = -1;
    hover_ms_ = 0;
}

void CoverText::Clear() {
    count_ = 0;
    Hide();
}

}  // namespace game
