// The serene sea scene: a sky with clouds, a coast and water that either
// scroll endlessly or stand still, up to ten boats with moving groups drawn
// behind them or just in front of one, up to three ripple effects, three
// wave nodes and two foreground pieces.
#pragma once

#include <string>

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/moving_groups.h"
#include "game/backgrounds/scrolling_layer.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class SereneBackground : public BackgroundKind {
public:
    static const int kMaxBoats = 10;

    bool Build(int scenario) override;
    void Render() override;
    void Update() override { groups_.Update(); }
    // Draws the groups of one drawing layer: -1 behind every boat, b just in
    // front of boat b.
    void RenderGroups(int layer) { groups_.RenderLayer(layer); }

    const MovingGroups& Groups() const { return groups_; }
    int BoatCount() const { return boat_count_; }

private:
    std::string sky_name_;
    SceneNode sky_;
    bool water_moving_ = false;
    std::string water_name_;
    ScrollingLayer water_scroller_;
    SceneNode water_;
    bool coast_moving_ = false;
    std::string coast_fore_name_, coast_back_name_;
    ScrollingLayer coast_fore_scroller_, coast_back_scroller_;
    SceneNode coast_fore_, coast_back_;
    std::string clouds_name_;
    Clouds clouds_;
    int boat_count_ = 0;
    SceneNode boats_[kMaxBoats];
    std::string foreground_names_[2];
    SceneNode foreground_[2];
    bool ripple_present_[3] = {false, false, false};
    std::string ripple_names_[3];
    SurfacingGroup ripples_[3];
    MovingGroups groups_;
    SceneNode waves_[3];
};

extern SereneBackground SereneScene;

}  // namespace game
