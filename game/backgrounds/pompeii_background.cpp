/*
 * Loads four cloud effects and a fixed set of nodes, then paints them back to front. Build has to
 * run before Render, and the scenario number goes only to StartBuild.
 */
#include "game/backgrounds/pompeii_background.h"

namespace game {

PompeiiBackground PompeiiScene;

bool PompeiiBackground::Build(int scenario) {
    StartBuild(scenario);
    LoadSceneEffect(cloud_wave_, "effect_wave_cloud_down");
    LoadSceneEffect(big_clouds_, "effect_cloud_cloud_big");
    LoadSceneEffect(clouds_, "effect_cloud_cloud_up");
    LoadSceneEffect(small_clouds_, "effect_cloud_cloud_small");
    CreateSceneNode(back_, "gb6_back");
    CreateSceneNode(light_, "gb6_light");
    CreateSceneNode(lava_, "gb6_lava");
    CreateSceneNode(cover_, "gb6_cover");
    CreateSceneNode(smoke_, "gb6_smoke");
    CreateSceneNode(grass_all_, "gb6_grass_all");
    CreateSceneSeries(windows_, kWindows, "gb6_window");
    return true;
}

void PompeiiBackground::Render() {
    DrawSceneNode(back_);
    // All four cloud effects come right after the back, so the light, cover, windows, lava, smoke
    // and grass are painted over them.
    DrawSceneEffect(cloud_wave_, "effect_wave_cloud_down");
    DrawSceneEffect(clouds_, "effect_cloud_cloud_up");
    DrawSceneEffect(big_clouds_, "effect_cloud_cloud_big");
    DrawSceneEffect(small_clouds_, "effect_cloud_cloud_small");
    DrawSceneNode(light_);
    DrawSceneNode(cover_);
    // kWindows also sizes the array and the series created in Build, so the three stay in step.
    DrawSceneNodes(windows_, kWindows);
    DrawSceneNode(lava_);
    DrawSceneNode(smoke_);
    DrawSceneNode(grass_all_);
}

}  // namespace game
