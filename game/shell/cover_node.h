// Hover hint windows. A hint watches a named hit shape; when the mouse has
// rested on it longer than the hint's rest time, a window comes up next to
// the cursor (its style picked by the screen quadrant of the mouse) and
// follows it, and it leaves with an effect when the mouse goes. The window's
// picture is drawn wider where its words need it (growing away from the
// mouse), and the window keeps whole on the screen. A set of up to 50 hints
// keeps at most one up: the lowest slot wins. Everything is described in
// covernode.lua.
#pragma once

#include <string>

#include "engine/tern_lua.h"
#include "engine/tern_node.h"

namespace game {

// The interpreter covernode.lua runs in.
extern tern_engine::Lua::State CoverNodeScript;

// Runs <shared_config_dir>covernode.lua once at start-up; a failure is
// logged and start-up goes on.
void LoadCoverNodes();

class CoverNode {
public:
    // The four window styles, by the quadrant of the mouse.
    enum Quadrant { kLeftUp, kRightUp, kRightDown, kLeftDown, kQuadrantCount };

    // Does nothing until loaded.
    CoverNode() = default;

    // Reads covernodes[group][entry] with the group's defaults and its window
    // style, and builds the hint's nodes. The group, the entry and the
    // style must exist (else Lua::Error). Afterwards enabled and hidden.
    void Load(const std::string& group, const std::string& entry);
    // Once a frame: true when enabled and the mouse is on the shape.
    bool Update();
    // Once a frame after the update; the tree is drawn here, not by the
    // scene registry.
    void Render();
    // On: up at once. Off: leaves with its effect and sound.
    void Show(bool on);
    // Gone at once, without effect or sound.
    void Hide();
    void SetIntersect(const std::string& name) { intersect_ = name; }

    const std::string& GetGroup() const { return group_; }
    const std::string& GetEntry() const { return entry_; }
    bool IsShown() const { return shown_; }
    bool IsEnabled() const { return enabled_; }
    bool IsHovering() const { return hovering_; }
    bool IsVisible() const { return visible_; }
    int GetHoverMs() const { return hover_ms_; }
    int GetRestTime() const { return ttime_; }
    const tern_engine::NodePtr& GetWindow() const { return window_; }
    const tern_engine::NodePtr& GetContent() const { return content_; }
    const tern_engine::NodePtr& GetRoot() const { return root_; }

private:
    friend class CoverNodeSet;

    void BeginLeaving();
    // Widens the window's picture to its widest line of words; sets the
    // window's place from the mouse and its half size.
    void FitWindowToWords(const tern_engine::hgeVector& hotspot);

    std::string group_, entry_;
    tern_engine::NodePtr content_;
    tern_engine::NodePtr spare_;
    bool shown_ = false;
    bool enabled_ = false;
    bool hovering_ = false;
    bool visible_ = false;  // stays set while the disappear effect runs
    std::string intersect_group_, intersect_;
    int ttime_ = 0;
    std::string win_, node_, fx_app_, fx_dis_;
    std::string window_names_[kQuadrantCount];
    tern_engine::hgeVector hotspots_[kQuadrantCount];
    tern_engine::NodePtr root_, holder_, window_;
    tern_engine::hgeVector window_offset_;  // from the mouse, before keeping on the screen
    float half_width_ = 0, half_height_ = 0;
    int hover_ms_ = 0;
    std::string sound_app_name_, sound_dis_name_;
};

class CoverNodeSet {
public:
    static constexpr int kSlotCount = 50;

    // Replaces the whole list by managers[list]: its pairs {group, entry}
    // from index 1, up to the first that is not a table, at most 50.
    void LoadManager(const std::string& list);
    // Into the lowest free slot; nothing when all are used.
    void Add(const std::string& group, const std::string& entry);
    void Update();
    void Render();
    // The lowest used slot with these names, or -1.
    int Find(const std::string& group, const std::string& entry) const;
    // Off also drops a hint that is up at once.
    void Enable(const std::string& group, const std::string& entry, bool on);
    void SetIntersect(const std::string& group, const std::string& entry, const std::string& name);
    void EnableAll(bool on);
    void HideAll();
    void ShowAll(bool on);

    bool IsUsed(int slot) const { return used_[slot]; }
    const CoverNode& Slot(int slot) const { return slots_[slot]; }
    int UsedCount() const;

private:
    static void SetEnabled(CoverNode& node, bool on);

    CoverNode slots_[kSlotCount];
    bool used_[kSlotCount] = {};
};

}  // namespace game
