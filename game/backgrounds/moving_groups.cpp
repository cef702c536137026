/*
 * Sends copies of template nodes across the screen, group by group. Read fills the groups from a
 * Lua table and frees their places; Update then spawns members by chance and frees those whose
 * crossing has ended. For drawing, ClearDrawn comes first in a frame and RenderLayer follows for
 * each layer, with a flag per group keeping it from being drawn twice.
 */
#include "game/backgrounds/moving_groups.h"

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "game/shell/random_geometry.h"

namespace game {

using tern_engine::Lua::StackValue;

void MovingGroups::Read(const StackValue& groups, const char* layer_key, bool with_drift) {
    count_ = CountWithin(groups.GetField("num").ToInt(), kMaxGroups, "moving groups");
    for (int g = 0; g < count_; ++g) {
        // The table counts groups from 1, so group 0 is read from "group_1".
        const StackValue t = groups.GetField((boost::format("group_%1%") % (g + 1)).str());
        MovingGroup& group = groups_[g];
        group.chance_divisor = t.GetField("ver").ToInt();
        group.member_limit = t.GetField("max").ToInt();
        const StackValue scale = t.GetField("scale");
        // Kept as whole hundredths for the integer random draw in Spawn; the cast drops the rest,
        // so 0.755 becomes 75.
        group.scale_min = static_cast<int>(scale.GetIndex(1).ToFloat() * 100);
        group.scale_max = static_cast<int>(scale.GetIndex(2).ToFloat() * 100);
        group.fx_v = t.GetField("fx_v").ToString();
        group.fx_h = t.GetField("fx_h").ToString();
        const StackValue y = t.GetField("y");
        group.y_min = y.GetIndex(1).ToInt();
        group.y_max = y.GetIndex(2).ToInt();
        CreateSceneNode(group.left_template, t.GetField("node_left").ToString());
        CreateSceneNode(group.right_template, t.GetField("node_right").ToString());
        group.layer = t.GetField(layer_key).ToInt();
        // Cleared first, so that a read without drift does not keep the range of an earlier one.
        group.drift_min = group.drift_max = 0;
        if (with_drift) {
            const StackValue dy = t.GetField("dy");
            group.drift_min = dy.GetIndex(1).ToInt();
            group.drift_max = dy.GetIndex(2).ToInt();
        }
        // Members left from an earlier Read must not go on under the new settings.
        for (int p = 0; p < kPlaces; ++p) slots_[g * kPlaces + p].active = false;
    }
}

int MovingGroups::ActiveMembers(int g) const {
    int active = 0;
    for (int p = 0; p < kPlaces; ++p) active += slots_[g * kPlaces + p].active ? 1 : 0;
    return active;
}

// Fills one place of the group with a fresh copy, hung in two carriers, and starts it on its way.
void MovingGroups::Spawn(int g) {
    const MovingGroup& group = groups_[g];
    int place = 0;
    while (place < kPlaces && slots_[g * kPlaces + place].active) ++place;
    // With all ten places taken, the member in place 0 is replaced in mid-crossing. Update gets
    // here only when the group's limit is above ten.
    if (place == kPlaces) place = 0;
    GroupSlot& slot = slots_[g * kPlaces + place];
    slot.active = true;

    const bool from_left = RandomInRange(0, 2) == 0;
    // The templates are named for the direction of travel: a member starting at the left edge
    // moves right and uses the right template.
    const SceneNode& source = from_left ? group.right_template : group.left_template;
    slot.member.name = source.name;
    // A copy, since several members of one group can be under way at once, each with its own scale
    // and carriers.
    slot.member.node = source.node->CloneTree(true);
    const float start_x = from_left ? kLeftX : kRightX;
    const float end_x = from_left ? kRightX : kLeftX;
    const std::string fx_v = (boost::format("%1%_%2%") % group.fx_v % 1).str();
    const std::string fx_h = (boost::format("%1%_%2%") % group.fx_h % 1).str();
    slot.member.node->SetScale(RandomInRange(group.scale_min, group.scale_max) * 0.01f);
    CreateSceneNode(slot.vertical, "empty");
    CreateSceneNode(slot.horizontal, "empty");
    slot.horizontal.name = (boost::format("group_%1%") % (g + 1)).str();
    // The member hangs in the vertical carrier and that in the horizontal one, so the two effects
    // add up and drawing the horizontal carrier draws the whole member.
    slot.vertical.node->AddChild(slot.member.node, true);
    slot.horizontal.node->AddChild(slot.vertical.node, true);
    slot.vertical.node->StartFX(fx_v);
    slot.horizontal.node->StartFX(fx_h);
    const int y = RandomInRange(group.y_min, group.y_max);
    const int drift = RandomInRange(group.drift_min, group.drift_max);
    // The path can be set only after StartFX, as it belongs to the running effect. From the left
    // with y 300 and drift 40 it goes from (-400, 300) to (1424, 340).
    if (const auto& fx = slot.horizontal.node->GetFX()) {
        fx->Restart(start_x, static_cast<float>(y), end_x, static_cast<float>(y + drift));
    }
}

void MovingGroups::Update() {
    for (int g = 0; g < count_; ++g) {
        // The limit is tested first, so a full group makes no chance roll. A group gains at most
        // one member per call.
        if (ActiveMembers(g) < groups_[g].member_limit && TickChance(groups_[g].chance_divisor, 0)) Spawn(g);
    }
    for (int g = 0; g < count_; ++g) {
        for (int p = 0; p < kPlaces; ++p) {
            GroupSlot& slot = slots_[g * kPlaces + p];
            if (!slot.active) continue;
            const auto& fx = slot.horizontal.node ? slot.horizontal.node->GetFX() : nullptr;
            // Only the flag is cleared; the nodes stay in the slot until Spawn reuses the place.
            if (fx && fx->IsFinished()) slot.active = false;
        }
    }
}

void MovingGroups::ClearDrawn() {
    for (MovingGroup& group : groups_) group.drawn = false;
}

void MovingGroups::RenderLayer(int layer) {
    for (int g = 0; g < count_; ++g) {
        MovingGroup& group = groups_[g];
        if (group.drawn || group.layer != layer) continue;
        group.drawn = true;
        for (int p = 0; p < kPlaces; ++p) {
            const GroupSlot& slot = slots_[g * kPlaces + p];
            if (slot.active) DrawSceneNode(slot.horizontal);
        }
    }
}

}  // namespace game
