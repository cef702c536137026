// The coast scene: the sea with seven groups of surfacing waves (four share
// one table, three another, each drawing its own times and places), stones,
// two shadows, trees and a cover, a scrolling cloud wave and clouds. The
// same for every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/scrolling_layer.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class CoastBackground : public BackgroundKind {
public:
    bool Build(int scenario) override;
    void Render() override;

    const SurfacingGroup& FirstWave(int i) const { return waves_1_[i]; }

private:
    ScrollingLayer cloud_wave_;
    Clouds clouds_;
    SurfacingGroup waves_1_[4];
    SurfacingGroup waves_2_[3];
    SceneNode back_, cover_1_, sea_, trees_, stones_, shadow_[2];
};

extern CoastBackground CoastScene;

}  // namespace game
