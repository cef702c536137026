/*
 * Builds one fixed scene from named nodes and two effects, then paints it back to front. Build
 * passes the scenario number only to StartBuild and has to run before Render, which draws the
 * members it filled. The order of the calls in Render is what layers the picture.
 */
#include "game/backgrounds/lab_background.h"

namespace game {

LabBackground LabScene;

bool LabBackground::Build(int scenario) {
    StartBuild(scenario);
    LoadSceneEffect(clouds_, "effect_cloud_cloud_up");
    LoadSceneEffect(rays_, "effect_surf_ray_1");
    CreateSceneNode(back_, "gb10_back");
    CreateSceneSeries(cover_, 2, "gb10_cover");
    CreateSceneSeries(light_, 10, "gb10_light");
    CreateSceneNode(smoke_1_, "gb10_smoke_1");
    CreateSceneSeries(gem_, 3, "gb10_gem");
    CreateSceneNode(dust_1_, "gb10_dust_1");
    CreateSceneNode(ray_global_, "gb10_ray_global");
    return true;
}

void LabBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneEffect(clouds_, "effect_cloud_cloud_up");
    DrawSceneNode(cover_[0]);
    DrawSceneNode(smoke_1_);
    DrawSceneNodes(gem_, 3);
    DrawSceneNode(dust_1_);
    DrawSceneNodes(light_, 10);
    DrawSceneNode(ray_global_);
    DrawSceneEffect(rays_, "effect_surf_ray_1");
    // The second cover goes on last, over the lights and rays, while the first lies right above
    // the clouds.
    DrawSceneNode(cover_[1]);
}

}  // namespace game
