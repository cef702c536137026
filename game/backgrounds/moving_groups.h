// The moving groups of the serene and stimf scenes: up to ten groups whose
// members are copies of two template nodes. A member appears at the left
// or right edge, 400 pixels off screen, and crosses to the other side,
// carried by a horizontal and a vertical effect on two "empty" carriers.
// Each group has ten places (slot 10 × group + place); a place is free
// again once its horizontal effect has ended.
//
// Members spawn only on the 33 ms tick, and move only while their group's
// drawing layer is drawn, since drawing is what advances their effects.
#pragma once

#include <string>

#include "engine/tern_lua.h"
#include "game/backgrounds/background_kind.h"

namespace game {

struct MovingGroup {
    int chance_divisor = 0;
    int member_limit = 0;
    int scale_min = 0, scale_max = 0;  // hundredths
    std::string fx_v, fx_h;            // effect stems; "<stem>_1" is started
    int y_min = 0, y_max = 0;
    int drift_min = 0, drift_max = 0;  // how much lower the path ends
    SceneNode right_template, left_template;
    int layer = 0;
    bool drawn = false;
};

struct GroupSlot {
    bool active = false;
    SceneNode member, vertical, horizontal;
};

class MovingGroups {
public:
    static const int kMaxGroups = 10;
    static const int kPlaces = 10;
    static constexpr float kLeftX = -400.0f, kRightX = 1424.0f;

    // Reads "num" and the tables "group_<k>" of `groups`. The drawing layer
    // comes from `layer_key`; with_drift also reads "dy". A count above ten
    // is held to ten with a log line; a negative one is 0.
    void Read(const tern_engine::Lua::StackValue& groups, const char* layer_key, bool with_drift);
    // Spawning on tick frames, then freeing of finished crossings.
    void Update();
    // Before the first RenderLayer of a frame.
    void ClearDrawn();
    // Draws each group of this layer not yet drawn in this frame.
    void RenderLayer(int layer);

    int Count() const { return count_; }
    const MovingGroup& Group(int g) const { return groups_[g]; }
    const GroupSlot& Slot(int g, int place) const { return slots_[g * kPlaces + place]; }
    int ActiveMembers(int g) const;

private:
    void Spawn(int g);

    int count_ = 0;
    MovingGroup groups_[kMaxGroups];
    GroupSlot slots_[kMaxGroups * kPlaces];
};

}  // namespace game
