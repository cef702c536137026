// The open-sea scene of two kind names (the sea boats and their blue twin,
// which differ only in their files): two scrolling wave layers, thirteen
// surfacing effects of ripples, surf and dark surf, clouds and the boats of
// the scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/scrolling_layer.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class SeaBoatsBackground : public BackgroundKind {
public:
    static const int kMaxBoats = 10;
    static const int kSurfacing = 13;

    bool Build(int scenario) override;
    void Render() override;

    int BoatCount() const { return boat_count_; }

private:
    ScrollingLayer back_waves_, coast_waves_;
    SurfacingGroup surfacing_[kSurfacing];
    Clouds clouds_;
    int boat_count_ = 0;
    SceneNode boats_[kMaxBoats];
};

extern SeaBoatsBackground SeaBoatsScene;

}  // namespace game
