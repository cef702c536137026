// Up to 200 small nodes that surface at random times and places and move
// off, such as falling leaves, rising bubbles or sparks. Each node is one of
// several named variants, carried by one of several named FX from a random
// point of a start area (rectangle or circle) to one of an end area, and
// goes when its FX finishes. How many may live at once (the cap) and how
// likely a new one is (the odds) are redrawn at random intervals, so the
// flow swells and thins. A group may follow a parent motion of its own that
// moves both areas. A plain value held by its owner (background kinds, the
// city map's water), who calls Render once a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_fx.h"
#include "engine/tern_lua.h"
#include "engine/tern_node.h"
#include "game/shell/scene_rect.h"

namespace game {

struct SceneCircle {
    int x = 0, y = 0, r = 0;
};

class SurfacingGroup {
public:
    static constexpr int kSlots = 200;
    static constexpr int kMaxVariants = 19;

    SurfacingGroup();

    // Reads the group's table, sets up, then sets the areas (intersect_rect
    // when it is a table, otherwise intersect_col) and the parent. Lua::Error
    // on an area that is not a table; the group then stays inactive.
    void Load(const tern_engine::Lua::StackValue& table);
    // Names the variants, frees every slot, draws cap and odds; inactive.
    void Setup(const std::string& node_base, int node_count, const std::string& fx_base, int fx_count,
               int min_surfs, int max_surfs, int min_surfs_time, int max_surfs_time, int min_surfs_ver,
               int max_surfs_ver, int min_surfs_ver_time, int max_surfs_ver_time, int num_every_time,
               int common_time);
    void SetArea(const SceneRect& start, const SceneRect& end);
    void SetCircles(const SceneCircle& start, const SceneCircle& end);
    void SetParent(const std::string& parent_name, int variant_count);
    // Update, then draw the nodes in slot order.
    void Render();
    void Update();

    bool IsActive() const { return active_; }
    int LiveCount() const { return live_count_; }
    int Cap() const { return cap_; }
    int Odds() const { return odds_; }
    int InUseCount() const;
    const std::vector<std::string>& NodeNames() const { return node_names_; }
    const tern_engine::NodePtr& SlotNode(int i) const { return slots_[i].node; }
    bool SlotInUse(int i) const { return slots_[i].in_use; }
    const tern_engine::FX& OwnFx() const { return own_fx_; }

private:
    struct Slot {
        bool in_use = false;
        tern_engine::NodePtr node;
    };

    static std::vector<std::string> Variants(const std::string& base, int count);
    // True when a node was placed.
    bool PlaceOne();

    bool active_ = false;
    int cap_timer_ = 0, odds_timer_ = 0;
    int min_surfs_ = 0, max_surfs_ = 0, min_surfs_time_ = 0, max_surfs_time_ = 0;
    int cap_ = 0, cap_period_ = 0;
    int live_count_ = 0;
    int min_surfs_ver_ = 0, max_surfs_ver_ = 0, min_surfs_ver_time_ = 0, max_surfs_ver_time_ = 0;
    int odds_ = 0, odds_period_ = 0;
    int per_spawn_ = 0;
    std::vector<std::string> node_names_, fx_names_;
    SceneRect start_rect_, end_rect_;
    SceneCircle start_circle_, end_circle_;
    int area_mode_ = 0;  // 0 rectangles, 1 circles
    std::vector<Slot> slots_;
    bool has_parent_ = false;
    tern_engine::FX own_fx_;
    std::string parent_name_;
    int parent_count_ = 0;
    int common_time_ = 0, common_elapsed_ = 0;
};

}  // namespace game
