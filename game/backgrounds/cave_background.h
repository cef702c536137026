// The cave scene: covers, two fog layers, five trees, a fire, a dragon and a
// global light over all, behind them a scrolling cloud wave and clouds. The
// same for every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/scrolling_layer.h"

namespace game {

class CaveBackground : public BackgroundKind {
public:
    bool Build(int scenario) override;
    void Render() override;

private:
    Clouds clouds_;
    ScrollingLayer cloud_wave_;
    SceneNode back_, cover_[3], fog_[2], dragon_, light_global_, tree_[5], fire_, par_1_;
};

extern CaveBackground CaveScene;

}  // namespace game
