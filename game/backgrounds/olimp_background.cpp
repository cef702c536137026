/*
 * Creates seven nodes from a name table and draws them so that cloud layers alternate with rocks
 * and mountain. Build has to run before Render.
 */
#include "game/backgrounds/olimp_background.h"

namespace game {

OlimpBackground OlimpScene;

namespace {

// Must stay in the order of the handle enum in the class: Render picks nodes by those values, so
// entry 4 has to be the first clouds.
const char* const kNodeNames[7] = {"gb22_back",     "gb22_moun",     "gb22_rocks_1", "gb22_rocks_2",
                                   "gb22_clouds_1", "gb22_clouds_2", "gb22_clouds_3"};

}  // namespace

bool OlimpBackground::Build(int scenario) {
    StartBuild(scenario);
    for (int i = 0; i < 7; ++i) CreateSceneNode(record_.nodes[i], kNodeNames[i]);
    return true;
}

void OlimpBackground::Render() {
    const SceneNode* n = record_.nodes;
    DrawSceneNode(n[kBack]);
    DrawSceneNode(n[kClouds1]);
    DrawSceneNode(n[kRocks1]);
    DrawSceneNode(n[kClouds2]);
    DrawSceneNode(n[kMoun]);
    DrawSceneNode(n[kClouds3]);
    DrawSceneNode(n[kRocks2]);
}

}  // namespace game
