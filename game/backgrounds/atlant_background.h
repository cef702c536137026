// The atlant scene: a sky with a sun and drifting clouds, layered cloud
// banks, earth and bushes, falling leaves, a tree, the atlant figure and two
// bands of fog scrolling in front. The scenario table names the bushes, the
// sun and the tree.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/scrolling_layer.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class AtlantBackground : public BackgroundKind {
public:
    bool Build(int scenario) override;
    void Render() override;

private:
    Clouds clouds_;
    ScrollingLayer fog_1_, fog_2_;
    SurfacingGroup leaves_;
    SceneNode back_, atlant_, cloud_up_1_, cloud_up_2_, cloud_up_3_1_, cloud_up_3_2_, cloud_down_, earth_;
    SceneNode bush_down_[2], bush_up_[2], sun_, tree_;
};

extern AtlantBackground AtlantScene;

}  // namespace game
