// The bonus scene: a city with buildings, lit windows and sixty flashing
// lights, water, trees and leaves, cloud streams above and three wide fog
// bands. The same for every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/scrolling_layer.h"

namespace game {

class BonusBackground : public BackgroundKind {
public:
    static constexpr int kFlashes = 60;
    bool Build(int scenario) override;
    void Render() override;

private:
    Clouds cloud_up_, cloud_down_, fog_;
    ScrollingLayer fog_big_[3];
    SceneNode back_, cover_, build_[3], tree_[2], leaf_[2], water_[2], window_[6];
    SceneNode flash_[kFlashes];
};

extern BonusBackground BonusScene;

}  // namespace game
