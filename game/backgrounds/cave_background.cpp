/*
 * Builds a fixed scene from gb8 nodes, one cloud stream and one scrolling layer, then draws it
 * from back to front. Each effect is drawn with the table name it was loaded with, so a changed
 * name must be changed in both methods.
 */
#include "game/backgrounds/cave_background.h"

namespace game {

CaveBackground CaveScene;

bool CaveBackground::Build(int scenario) {
    StartBuild(scenario);
    LoadSceneEffect(clouds_, "effect_cloud_cloud_up");
    LoadSceneEffect(cloud_wave_, "effect_wave_cloudbig");
    CreateSceneNode(back_, "gb8_back");
    CreateSceneSeries(cover_, 3, "gb8_cover");
    CreateSceneSeries(fog_, 2, "gb8_fog");
    CreateSceneNode(dragon_, "gb8_dragon");
    CreateSceneNode(light_global_, "gb8_light_global");
    CreateSceneSeries(tree_, 5, "gb8_tree");
    CreateSceneNode(fire_, "gb8_fire");
    CreateSceneNode(par_1_, "gb8_par_1");
    return true;
}

void CaveBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneEffect(cloud_wave_, "effect_wave_cloudbig");
    DrawSceneEffect(clouds_, "effect_cloud_cloud_up");
    // Covers and fog are drawn one by one because they interleave: cover 0, fog 0, the trees,
    // cover 1, fog 1, cover 2.
    DrawSceneNode(cover_[0]);
    DrawSceneNode(fog_[0]);
    DrawSceneNodes(tree_, 5);
    DrawSceneNode(cover_[1]);
    DrawSceneNode(fog_[1]);
    DrawSceneNode(cover_[2]);
    DrawSceneNode(fire_);
    DrawSceneNode(par_1_);
    DrawSceneNode(dragon_);
    DrawSceneNode(light_global_);
}

}  // namespace game
