// The meadow scene: a cover, fog, grass, three plants, six petals and
// clouds, and the columns, placed where the scenario table says.
#pragma once

#include "engine/tern_math.h"
#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"

namespace game {

class MeadowBackground : public BackgroundKind {
public:
    bool Build(int scenario) override;
    void Render() override;

    const SceneNode& Columns() const { return columns_; }

private:
    Clouds clouds_;
    tern_engine::hgeVector columns_pos_;
    SceneNode back_, cover_, columns_, fog_, grass_, plant_[3], petal_[6];
};

extern MeadowBackground MeadowScene;

}  // namespace game
