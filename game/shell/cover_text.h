// Hover texts: up to 100 labels, each bound to a named hit shape. When the
// mouse rests on one shape long enough, its label comes up beside the
// cursor (left or right by the screen half) and follows it; when the mouse
// leaves or moves to another shape, the label goes with an effect. One label
// at a time. Styling comes from covertext.lua.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_lua.h"
#include "engine/tern_node.h"
#include "engine/tern_text_node.h"

namespace game {

// The interpreter covertext.lua runs in.
extern tern_engine::Lua::State CoverTextScript;

// Runs <shared_config_dir>covertext.lua once at start-up; a failure is
// logged and start-up goes on.
void LoadCoverTexts();

class CoverText {
public:
    static constexpr int kMaxEntries = 100;

    CoverText() = default;

    // Takes covertext[group] (which must exist, else Lua::Error), makes its
    // frame node and drops every entry.
    void Load(const std::string& group);
    // Adds the group's entry of that key; entries without a hit shape or
    // text, and entries beyond 100, are not kept.
    void LoadEntries(const std::string& key);
    // Once a frame.
    void Update();
    // Called by Update for the entry under the mouse; brings the label up
    // when its rest time has passed.
    void Show(int index);
    // Once a frame; the frame and label are drawn here, not by the scene
    // registry.
    void Render();
    // The label goes at once, without effect or sound; the entries stay.
    void Hide();
    // Drops every entry, then Hide.
    void Clear();

    int Count() const { return count_; }
    bool IsShown() const { return shown_; }
    bool IsVisible() const { return visible_; }
    bool IsReady() const { return ready_; }
    int GetHovered() const { return hovered_; }
    int GetHoverMs() const { return hover_ms_; }
    const std::shared_ptr<tern_engine::TextNode>& GetLabel() const { return label_; }
    const std::string& GetLabelDescriptor() const { return label_descriptor_; }

private:
    bool visible_ = false;
    std::string group_;
    std::string default_intersect_group_;
    std::string keys_[kMaxEntries];
    int rest_ms_[kMaxEntries] = {};
    std::string intersects_[kMaxEntries];
    std::string texts_[kMaxEntries];
    bool attached_ = false;
    tern_engine::NodePtr frame_;
    std::shared_ptr<tern_engine::TextNode> label_;
    std::string label_descriptor_;
    int hovered_ = -1;
    int previous_ = -1;
    int hover_ms_ = 0;
    bool shown_ = false;
    bool ready_ = false;
    int count_ = 0;
    std::string sound_app_name_, sound_dis_name_;
};

}  // namespace game
