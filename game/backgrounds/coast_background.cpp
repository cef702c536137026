/*
 * Builds and draws a fixed scene from gb9 nodes, clouds, a scrolling layer and two sets of
 * surfacing waves. Render goes from back to front, so its order differs from that of Build.
 */
#include "game/backgrounds/coast_background.h"

namespace game {

CoastBackground CoastScene;

bool CoastBackground::Build(int scenario) {
    StartBuild(scenario);
    LoadSceneEffect(clouds_, "effect_cloud_cloud_up");
    LoadSceneEffect(cloud_wave_, "effect_wave_cloudbig");
    // Each group loads the table for itself, so the groups of a set share settings but not state.
    for (SurfacingGroup& group : waves_1_) LoadSceneEffect(group, "effect_surf_wave1_1");
    for (SurfacingGroup& group : waves_2_) LoadSceneEffect(group, "effect_surf_wave2_1");
    CreateSceneNode(back_, "gb9_back");
    CreateSceneNode(cover_1_, "gb9_cover_1");
    CreateSceneNode(sea_, "gb9_sea");
    CreateSceneNode(trees_, "gb9_trees");
    CreateSceneNode(stones_, "gb9_stones");
    CreateSceneSeries(shadow_, 2, "gb9_shadow");
    return true;
}

void CoastBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneNode(sea_);
    // The second set is drawn first and lies under the first. Both come after the sea and before
    // the shadows and stones.
    for (SurfacingGroup& group : waves_2_) DrawSceneEffect(group, "effect_surf_wave2_1");
    for (SurfacingGroup& group : waves_1_) DrawSceneEffect(group, "effect_surf_wave1_1");
    DrawSceneNodes(shadow_, 2);
    DrawSceneNode(stones_);
    DrawSceneEffect(cloud_wave_, "effect_wave_cloudbig");
    DrawSceneEffect(clouds_, "effect_cloud_cloud_up");
    DrawSceneNode(cover_1_);
    DrawSceneNode(trees_);
}

}  // namespace game
