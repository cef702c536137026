/*
 * Builds a scene of plain nodes and draws them from back to front, with fog layers slipped between
 * the planes and the figure behind most of them.
 */
#include "game/backgrounds/ehidna_background.h"

namespace game {

EhidnaBackground EhidnaScene;

bool EhidnaBackground::Build(int scenario) {
    StartBuild(scenario);
    CreateSceneNode(back_0_, "gb23_back_0");
    CreateSceneNode(back_back_, "gb23_back_back");
    CreateSceneSeries(back_, 6, "gb23_back");
    CreateSceneNode(ehidna_, "gb23_ehidna");
    CreateSceneSeries(fog_, 4, "gb23_fog");
    return true;
}

void EhidnaBackground::Render() {
    DrawSceneNode(back_back_);
    DrawSceneNode(back_0_);
    DrawSceneNode(fog_[0]);
    DrawSceneNode(back_[0]);
    DrawSceneNode(ehidna_);
    // Draws back_[1] and back_[2], that is gb23_back_2 and gb23_back_3. They follow the figure and
    // so lie over it.
    DrawSceneNodes(back_ + 1, 2);
    DrawSceneNode(fog_[1]);
    DrawSceneNode(back_[3]);
    DrawSceneNode(fog_[2]);
    DrawSceneNode(back_[4]);
    DrawSceneNode(fog_[3]);
    DrawSceneNode(back_[5]);
}

}  // namespace game
