/*
 * Loads a fixed set of nodes, two cloud effects and a scrolling layer, and paints them back to
 * front with the far fog behind the earth and the near fog over everything. Build has to run
 * before Render.
 */
#include "game/backgrounds/minotaur_background.h"

namespace game {

MinotaurBackground MinotaurScene;

bool MinotaurBackground::Build(int scenario) {
    StartBuild(scenario);
    CreateSceneNode(back_, "gb18_back");
    CreateSceneNode(earth_, "gb18_earth");
    CreateSceneNode(moun_, "gb18_moun");
    CreateSceneSeries(statues_, kStatues, "gb18_statue");
    CreateSceneSeries(lights_, kLights, "gb18_light");
    CreateSceneSeries(fires_, kFires, "gb18_fire");
    LoadSceneEffect(clouds_, "effectc_clouds");
    LoadSceneEffect(fog_far_, "effectw_fog_far");
    LoadSceneEffect(fog_near_, "effectc_fog_near");
    return true;
}

void MinotaurBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneEffect(clouds_, "effectc_clouds");
    DrawSceneNode(moun_);
    DrawSceneEffect(fog_far_, "effectw_fog_far");
    DrawSceneNode(earth_);
    // Statues 2 to 5 stand behind the lights and fires; statues 0 and 1 follow after them, in
    // front.
    DrawSceneNodes(statues_ + 2, kStatues - 2);
    DrawSceneNodes(lights_, kLights);
    DrawSceneNodes(fires_, kFires);
    DrawSceneNodes(statues_, 2);
    DrawSceneEffect(fog_near_, "effectc_fog_near");
}

}  // namespace game
