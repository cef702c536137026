// The vortex scene: a vortex behind a mountain, haze and three fogs, and a
// rock in front of them all; seven plain nodes moved by their own effects.
// It holds the same record as the olimp scene. The same for every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/olimp_background.h"

namespace game {

class VortexBackground : public BackgroundKind {
public:
    // The handles, in the order they are created.
    enum { kMoun, kRock, kVortex, kFogStatic, kFog1, kFog2, kHaze1 };

    bool Build(int scenario) override;
    void Render() override;

private:
    SevenNodeRecord record_;
};

extern VortexBackground VortexScene;

}  // namespace game
