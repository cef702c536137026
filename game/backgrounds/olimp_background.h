// The olimp scene: a mountain, two rock groups and three cloud layers
// between them, all plain nodes. The same for every scenario.
//
// Its record (seven node handles beside the scenario and its table name) is
// shared with the vortex scene, which holds the same layout.
#pragma once

#include "game/backgrounds/background_kind.h"

namespace game {

struct SevenNodeRecord {
    SceneNode nodes[7];
};

class OlimpBackground : public BackgroundKind {
public:
    // The handles, in the order they are created.
    enum { kBack, kMoun, kRocks1, kRocks2, kClouds1, kClouds2, kClouds3 };

    bool Build(int scenario) override;
    void Render() override;

protected:
    SevenNodeRecord record_;
};

extern OlimpBackground OlimpScene;

}  // namespace game
