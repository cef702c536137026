#include "game/backgrounds/poseidon_background.h"

namespace game {

PoseidonBackground PoseidonScene;

namespace {

// The table of each group, in the order they are held.
const char* const kGroupTables[PoseidonBackground::kGroups] = {
    "effect_surf_wave1_1", "effect_surf_wave1_2", "effect_surf_wave1_2", "effect_surf_wave2_1",
    "effect_surf_wave2_2", "effect_surf_wave2_2", "effect_surf_ray1l_1", "effect_surf_ray1r_1",
    "effect_surf_ray2l_1", "effect_surf_ray2r_1",
};
// The waves and the far rays, behind the second cover.
const int kBackGroups[] = {0, 1, 2, 3, 4, 5, 8, 9};
// The near rays, in front of the bubbles and the blinking light.
const int kFrontGroups[] = {6, 7};

}  // namespace

bool PoseidonBackground::Build(int scenario) {
    StartBuild(scenario);
    for (int i = 0; i < kGroups; ++i) LoadSceneEffect(groups_[i], kGroupTables[i]);
    CreateSceneNode(back_, "gb11_back");
    CreateSceneNode(cover_1_, "gb11_cover_1");
    CreateSceneNode(cover_2_, "gb11_cover_2");
    CreateSceneSeries(cover_3_, 3, "gb11_cover_3");
    CreateSceneSeries(alga_, 3, "gb11_alga");
    CreateSceneSeries(bubble_, 3, "gb11_bubble");
    CreateSceneNode(blink_1_, "gb11_blink_1");
    return true;
}

void PoseidonBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneNode(cover_1_);
    for (int i : kBackGroups) DrawSceneEffect(groups_[i], kGroupTables[i]);
    DrawSceneNode(cover_2_);
    DrawSceneNodes(bubble_, 3);
    DrawSceneNode(blink_1_);
    for (int i : kFrontGroups) DrawSceneEffect(groups_[i], kGroupTables[i]);
    DrawSceneNode(alga_[0]);
    DrawSceneNode(alga_[2]);
    DrawSceneNodes(cover_3_, 3);
    DrawSceneNode(alga_[1]);
}

}  // namespace game
