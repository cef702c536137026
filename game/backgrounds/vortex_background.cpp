/*
 * Creates seven nodes by index and draws them in a different order, from the vortex at the back to
 * the rock in front.
 */
#include "game/backgrounds/vortex_background.h"

namespace game {

VortexBackground VortexScene;

namespace {

// Must keep the order of the header's enum, because Build fills the record by position and Render
// picks by enum name.
const char* const kNodeNames[7] = {"gb20_moun",       "gb20_rock", "gb20_vortex", "gb20_fog_static",
                                   "gb20_fog_1",      "gb20_fog_2", "gb20_haze_1"};

}  // namespace

bool VortexBackground::Build(int scenario) {
    StartBuild(scenario);
    for (int i = 0; i < 7; ++i) CreateSceneNode(record_.nodes[i], kNodeNames[i]);
    return true;
}

void VortexBackground::Render() {
    const SceneNode* n = record_.nodes;
    DrawSceneNode(n[kVortex]);
    DrawSceneNode(n[kMoun]);
    DrawSceneNode(n[kHaze1]);
    DrawSceneNode(n[kFogStatic]);
    DrawSceneNode(n[kFog1]);
    DrawSceneNode(n[kFog2]);
    DrawSceneNode(n[kRock]);
}

}  // namespace game
