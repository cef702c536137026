/*
 * Runs a pool of short-lived nodes. Load calls Setup, which resets everything, and then sets the
 * areas and the optional parent; setting an area is what makes the group active. Each Update moves
 * the parent, frees finished slots, may place new nodes through PlaceOne, and redraws the cap and
 * the odds when their timers run out. Render calls Update itself, so an owner that calls both in
 * one frame advances the group twice.
 */
#include "game/backgrounds/surfacing_group.h"

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_node_factory.h"
#include "game/shell/random_geometry.h"

namespace game {

using tern_engine::hgeVector;
using tern_engine::Lua::StackValue;

namespace {

const float kFromDescriptor = tern_engine::FX::kDescriptorCoord;

SceneCircle ReadCircle(const StackValue& t) {
    SceneCircle c;
    c.x = t.GetIndex(1).ToInt();
    c.y = t.GetIndex(2).ToInt();
    c.r = t.GetIndex(3).ToInt();
    return c;
}

}  // namespace

// The pool gets its full size once, and slots are reused through their in_use flag.
SurfacingGroup::SurfacingGroup() : slots_(kSlots) {}

// Numbers the names from 1: base "leaf" with count 3 gives leaf_1, leaf_2 and leaf_3. A count of
// 20 or more becomes 19; zero or less gives an empty list.
std::vector<std::string> SurfacingGroup::Variants(const std::string& base, int count) {
    if (count >= 20) count = kMaxVariants;
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back((boost::format("%1%_%2%") % base % i).str());
    return names;
}

void SurfacingGroup::Load(const StackValue& t) {
    // Has to come first, because it clears active_ and has_parent_, which the calls below set
    // again.
    Setup(t.GetField("node").ToString(), t.GetField("num_nodes").ToInt(), t.GetField("fx").ToString(),
          t.GetField("num_fx").ToInt(), t.GetField("min_surfs").ToInt(), t.GetField("max_surfs").ToInt(),
          t.GetField("min_surfs_time").ToInt(), t.GetField("max_surfs_time").ToInt(),
          t.GetField("min_surfs_ver").ToInt(), t.GetField("max_surfs_ver").ToInt(),
          t.GetField("min_surfs_ver_time").ToInt(), t.GetField("max_surfs_ver_time").ToInt(),
          t.GetField("num_every_time").ToInt(), t.GetField("common_time").ToInt());
    const StackValue rect = t.GetField("intersect_rect");
    if (rect.IsTable()) {
        SceneRect start, end;
        ReadLuaRect(start, rect.GetField("start"));
        ReadLuaRect(end, rect.GetField("endd"));
        SetArea(start, end);
    } else {
        const StackValue col = t.GetField("intersect_col");
        const SceneCircle start = ReadCircle(col.GetField("start"));
        const SceneCircle end = ReadCircle(col.GetField("endd"));
        SetCircles(start, end);
    }
    if (t.GetField("is_parent").ToBool()) SetParent(t.GetField("parent_name").ToString(), t.GetField("parent_num").ToInt());
}

void SurfacingGroup::Setup(const std::string& node_base, int node_count, const std::string& fx_base, int fx_count,
                           int min_surfs, int max_surfs, int min_surfs_time, int max_surfs_time, int min_surfs_ver,
                           int max_surfs_ver, int min_surfs_ver_time, int max_surfs_ver_time, int num_every_time,
                           int common_time) {
    node_names_ = Variants(node_base, node_count);
    fx_names_ = Variants(fx_base, fx_count);
    // Only the flag is cleared; a slot holds its old node until PlaceOne replaces it.
    for (Slot& slot : slots_) slot.in_use = false;
    min_surfs_ = min_surfs, max_surfs_ = max_surfs;
    min_surfs_time_ = min_surfs_time, max_surfs_time_ = max_surfs_time;
    min_surfs_ver_ = min_surfs_ver, max_surfs_ver_ = max_surfs_ver;
    min_surfs_ver_time_ = min_surfs_ver_time, max_surfs_ver_time_ = max_surfs_ver_time;
    cap_ = RandomInRange(min_surfs_, max_surfs_);
    cap_period_ = RandomInRange(min_surfs_time_, max_surfs_time_);
    odds_ = RandomInRange(min_surfs_ver_, max_surfs_ver_);
    odds_period_ = RandomInRange(min_surfs_ver_time_, max_surfs_ver_time_);
    per_spawn_ = num_every_time;
    common_time_ = common_time;
    common_elapsed_ = 0;
    cap_timer_ = 0;
    odds_timer_ = 0;
    live_count_ = 0;
    // Without a parent this motion is not updated, yet PlaceOne still adds its position to both
    // points.
    own_fx_.Load("nofx", kFromDescriptor, kFromDescriptor, kFromDescriptor, kFromDescriptor);
    active_ = false;
    has_parent_ = false;
}

void SurfacingGroup::SetArea(const SceneRect& start, const SceneRect& end) {
    start_rect_ = start;
    end_rect_ = end;
    area_mode_ = 0;
    active_ = true;
}

void SurfacingGroup::SetCircles(const SceneCircle& start, const SceneCircle& end) {
    start_circle_ = start;
    end_circle_ = end;
    area_mode_ = 1;
    active_ = true;
}

void SurfacingGroup::SetParent(const std::string& parent_name, int variant_count) {
    parent_name_ = parent_name;
    parent_count_ = variant_count;
    has_parent_ = true;
}

int SurfacingGroup::InUseCount() const {
    int n = 0;
    for (const Slot& slot : slots_) n += slot.in_use ? 1 : 0;
    return n;
}

// Every variant is equally likely; a group without variants places nothing.
bool SurfacingGroup::PlaceOne() {
    if (node_names_.empty() || fx_names_.empty()) return false;
    Slot* free_slot = nullptr;
    for (Slot& slot : slots_) {
        if (!slot.in_use) {
            free_slot = &slot;
            break;
        }
    }
    // With all 200 slots taken nothing is placed, and the false result ends the caller's batch.
    if (!free_slot) return false;
    const int node_index = RandomInRange(0, static_cast<int>(node_names_.size()));
    free_slot->node = tern_engine::NodeFactory::Instance().CreateNode(node_names_[node_index]);
    const int fx_index = RandomInRange(0, static_cast<int>(fx_names_.size()));
    free_slot->node->StartFX(fx_names_[fx_index]);
    hgeVector start, end;
    if (area_mode_ == 0) {
        start = RandomPointInSceneRect(start_rect_);
        end = RandomPointInSceneRect(end_rect_);
    } else {
        start = RandomPointInCircle(start_circle_.x, start_circle_.y, start_circle_.r);
        end = RandomPointInCircle(end_circle_.x, end_circle_.y, end_circle_.r);
    }
    // Taken once per node, at placement: with an offset of (10, 0) a start of (100, 50) becomes
    // (110, 50). Later movement of the parent affects new nodes, not the path already given to
    // this one.
    const hgeVector offset = own_fx_.GetPosition();
    start = start + offset;
    end = end + offset;
    free_slot->node->GetFX()->Restart(start.x, start.y, end.x, end.y);
    free_slot->in_use = true;
    // Counted at once, so that the loop in Update sees the cap being reached within a batch.
    ++live_count_;
    return true;
}

void SurfacingGroup::Update() {
    if (!active_) return;
    if (has_parent_) {
        own_fx_.Update(-1);
        if (own_fx_.IsFinished()) {
            // Variant names start at 1, hence the added one: a parent_count_ of 3 gives 1 to 3.
            // Each time the motion ends, another variant is drawn, possibly the same one.
            const int k = RandomInRange(0, parent_count_) + 1;
            own_fx_.Load((boost::format("%1%_%2%") % parent_name_ % k).str(), kFromDescriptor, kFromDescriptor,
                         kFromDescriptor, kFromDescriptor);
        }
    }
    // Counted afresh each frame. A slot is freed when its node has no FX, the FX has finished or
    // the node is no longer alive, so the places are open again for the spawning below.
    live_count_ = 0;
    for (Slot& slot : slots_) {
        if (!slot.in_use) continue;
        const std::shared_ptr<tern_engine::FX>& fx = slot.node->GetFX();
        if (fx && !fx->IsFinished() && slot.node->IsAlive()) {
            ++live_count_;
        } else {
            slot.in_use = false;
        }
    }
    const int frame_ms = tern_engine::GetFrameDeltaMs();
    // A positive common_time_ limits how long the group spawns; zero or less means no limit. With
    // 1000 and frames of 16 ms, the 63rd frame brings the sum to 1008 and returns here. From then
    // on nothing new is placed and the sum stops growing, while nodes under way still finish and
    // are drawn.
    if (common_time_ > 0) {
        if (common_elapsed_ <= common_time_) common_elapsed_ += frame_ms;
        if (common_elapsed_ > common_time_) return;
    }
    // The odds are rolled once for the whole batch, not for each node. With a cap of 5, 3 live
    // nodes and per_spawn_ of 4, a successful roll places 2.
    if (live_count_ < cap_ && TickChance(odds_, 0)) {
        for (int i = 0; i < per_spawn_ && live_count_ < cap_; ++i) {
            if (!PlaceOne()) break;
        }
    }
    cap_timer_ += frame_ms;
    // A lower new cap removes no nodes; it holds back spawning until enough have finished. The
    // timer restarts from zero, so time past the period is dropped.
    if (cap_timer_ > cap_period_) {
        cap_ = RandomInRange(min_surfs_, max_surfs_);
        cap_period_ = RandomInRange(min_surfs_time_, max_surfs_time_);
        cap_timer_ = 0;
    }
    odds_timer_ += frame_ms;
    if (odds_timer_ > odds_period_) {
        odds_ = RandomInRange(min_surfs_ver_, max_surfs_ver_);
        odds_period_ = RandomInRange(min_surfs_ver_time_, max_surfs_ver_time_);
        odds_timer_ = 0;
    }
}

void SurfacingGroup::Render() {
    if (!active_) return;
    Update();
    for (Slot& slot : slots_) {
        if (slot.in_use) tern_engine::UpdateAndRenderNode(slot.node);
    }
}

}  // namespace game
