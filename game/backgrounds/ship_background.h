// The ship scene: a back picture, a ship with its sail, a cover piece,
// three bubbles and a blink, with surfacing waves and two rays between
// them. The same for every scenario; the motion is the nodes' own.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class ShipBackground : public BackgroundKind {
public:
    bool Build(int scenario) override;
    void Render() override;

private:
    // Three copies of each wave table surface on their own.
    SurfacingGroup waves_1_[3], waves_2_[3];
    SurfacingGroup ray_1_, ray_2_;
    enum { kBack, kCover, kShip, kSail, kBubble1, kBubble2, kBubble3, kBlink, kNodeCount };
    SceneNode nodes_[kNodeCount];
};

extern ShipBackground ShipScene;

}  // namespace game
