// The stix scene: water between two stones under two fog effects, crossed
// again and again by a boat. A crossing by one of five loaded boats (picked
// at random) is always followed by one of the empty boat, and that by a
// loaded one. Each crossing is a fresh copy of its template, so it replays
// the template's effect from the start; the end of that effect starts the
// next crossing. The same for every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"

namespace game {

class StixBackground : public BackgroundKind {
public:
    static const int kLoadedBoats = 5;

    bool Build(int scenario) override;
    void Render() override;
    // Starts the next crossing once the current one's effect has finished.
    // A boat without an effect never finishes: it stays (one log line).
    void Update() override;

    bool LoadedCrossing() const { return loaded_; }
    const SceneNode& CurrentBoat() const { return current_; }

private:
    void StartLoadedCrossing();

    SceneNode back_, stones_[2], water_;
    SceneNode current_;
    SceneNode empty_template_;
    SceneNode loaded_templates_[kLoadedBoats];
    bool loaded_ = false;
    bool stuck_logged_ = false;
    Clouds fog_1_, fog_2_;
};

extern StixBackground StixScene;

}  // namespace game
