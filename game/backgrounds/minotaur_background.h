// The minotaur scene: a mountain and earth with six statues, five lights and
// eleven fires, clouds, a far fog that scrolls and a near fog. The same for
// every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/scrolling_layer.h"

namespace game {

class MinotaurBackground : public BackgroundKind {
public:
    static constexpr int kSeriesSize = 20;
    static constexpr int kStatues = 6, kLights = 5, kFires = 11;

    bool Build(int scenario) override;
    void Render() override;

    const SceneNode& Statue(int i) const { return statues_[i]; }

private:
    SceneNode back_, earth_, moun_;
    SceneNode statues_[kSeriesSize], lights_[kSeriesSize], fires_[kSeriesSize];
    Clouds clouds_;
    ScrollingLayer fog_far_;
    Clouds fog_near_;
};

extern MinotaurBackground MinotaurScene;

}  // namespace game
