// The lab scene: covers, ten lights, smoke, three gems, dust, a global ray
// and surfacing rays, with clouds behind. The same for every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class LabBackground : public BackgroundKind {
public:
    bool Build(int scenario) override;
    void Render() override;

private:
    Clouds clouds_;
    SurfacingGroup rays_;
    SceneNode back_, cover_[2], ray_global_, light_[10], gem_[3], dust_1_, smoke_1_;
};

extern LabBackground LabScene;

}  // namespace game
