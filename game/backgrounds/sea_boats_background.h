// The sea-boats scene (both "g_back_sea_boats" and "g_back_sea_boats_blue"), in its first form: it keeps the scenario it was built for and
// draws nothing yet. Its scene comes through the same kind interface.
#pragma once

#include "game/backgrounds/background_kind.h"

namespace game {

class SeaBoatsBackground : public BackgroundKind {
public:
    bool Build(int scenario) override {
        StartBuild(scenario);
        return true;
    }
    void Render() override {}
};

extern SeaBoatsBackground SeaBoatsScene;

}  // namespace game
