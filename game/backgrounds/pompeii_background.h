// The pompeii scene: lava, smoke, a light, a cover, twelve windows and grass
// under three layers of clouds and a scrolling cloud layer. The same for
// every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/scrolling_layer.h"

namespace game {

class PompeiiBackground : public BackgroundKind {
public:
    static constexpr int kWindows = 12;

    bool Build(int scenario) override;
    void Render() override;

private:
    ScrollingLayer cloud_wave_;
    Clouds big_clouds_, clouds_, small_clouds_;
    SceneNode back_, lava_, smoke_, light_, cover_;
    SceneNode windows_[kWindows];
    SceneNode grass_all_;
};

extern PompeiiBackground PompeiiScene;

}  // namespace game
