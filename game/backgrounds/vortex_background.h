// The vortex scene, in its first form: it keeps the scenario it was built
// for and draws nothing yet. It holds the same record as the olimp scene.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/olimp_background.h"

namespace game {

class VortexBackground : public BackgroundKind {
public:
    bool Build(int scenario) override {
        StartBuild(scenario);
        return true;
    }
    void Render() override {}

private:
    SevenNodeRecord record_;
};

extern VortexBackground VortexScene;

}  // namespace game
