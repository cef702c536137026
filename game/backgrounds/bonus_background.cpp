/*
 * Builds and draws a fixed scene from gb13 nodes and cloud and fog effects. Build has to run
 * before Render, which draws from back to front: what comes later in the list lies over what came
 * before.
 */
#include "game/backgrounds/bonus_background.h"

namespace game {

BonusBackground BonusScene;

namespace {

// Build and Render both take the band names from here, so the table loaded for a band and the one
// named when drawing it stay the same.
const char* const kFogBands[3] = {"effect_wave_fog_big_1", "effect_wave_fog_big_2", "effect_wave_fog_big_3"};

}  // namespace

bool BonusBackground::Build(int scenario) {
    StartBuild(scenario);
    LoadSceneEffect(cloud_up_, "effect_cloud_cloud_up");
    LoadSceneEffect(cloud_down_, "effect_cloud_cloud_down");
    LoadSceneEffect(fog_, "effect_cloud_fog_1");
    for (int i = 0; i < 3; ++i) LoadSceneEffect(fog_big_[i], kFogBands[i]);
    CreateSceneNode(back_, "gb13_back");
    CreateSceneNode(cover_, "gb13_cover");
    CreateSceneSeries(build_, 3, "gb13_build");
    CreateSceneSeries(tree_, 2, "gb13_tree");
    CreateSceneSeries(leaf_, 2, "gb13_leaf");
    CreateSceneSeries(water_, 2, "gb13_water");
    CreateSceneSeries(window_, 6, "gb13_window");
    CreateSceneSeries(flash_, kFlashes, "gb13_flash");
    return true;
}

void BonusBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneEffect(cloud_up_, "effect_cloud_cloud_up");
    DrawSceneNode(cover_);
    DrawSceneNodes(flash_, kFlashes);
    DrawSceneNodes(window_, 6);
    DrawSceneNodes(water_, 2);
    DrawSceneNodes(build_, 3);
    // The fog and the lower clouds come after the buildings and before the trees, which keeps the
    // trees and leaves clear of them.
    for (int i = 0; i < 3; ++i) DrawSceneEffect(fog_big_[i], kFogBands[i]);
    DrawSceneEffect(fog_, "effect_cloud_fog_1");
    DrawSceneEffect(cloud_down_, "effect_cloud_cloud_down");
    DrawSceneNodes(tree_, 2);
    DrawSceneNodes(leaf_, 2);
}

}  // namespace game
