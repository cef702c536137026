// The poseidon scene: ten surfacing groups (six of waves, four of rays of
// light; some share a table), three covers, three cover parts, algae,
// bubbles and a blinking light. The same for every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class PoseidonBackground : public BackgroundKind {
public:
    static constexpr int kGroups = 10;

    bool Build(int scenario) override;
    void Render() override;

    SurfacingGroup& Group(int i) { return groups_[i]; }

private:
    SurfacingGroup groups_[kGroups];
    SceneNode back_, cover_1_, cover_2_, cover_3_[3], alga_[3], bubble_[3], blink_1_;
};

extern PoseidonBackground PoseidonScene;

}  // namespace game
