// The favn scene: a cover, the figure, rays, eight trees, a flying leaf,
// dust and surfacing notes, with clouds behind. The same for every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class FavnBackground : public BackgroundKind {
public:
    bool Build(int scenario) override;
    void Render() override;

private:
    SceneNode back_, cover_, favn_, dust_1_, flyleaf_1_, rays_1_, tree_[8];
    Clouds clouds_;
    SurfacingGroup notes_;
};

extern FavnBackground FavnScene;

}  // namespace game
