// The cyclop scene: two hills with clouds and two layers of fog, among which
// stand up to 20 trees, 20 trees of a second row and 20 cyclopes, each list
// named by the scenario table so one file can place its figures per
// scenario.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"

namespace game {

class CyclopBackground : public BackgroundKind {
public:
    static constexpr int kMaxPerList = 20;
    enum List { kTrees, kTrees2, kCyclops, kListCount };

    bool Build(int scenario) override;
    void Render() override;

    int Count(int list) const { return counts_[list]; }

private:
    SceneNode back_, hill_1_, hill_2_;
    SceneNode lists_[kListCount][kMaxPerList];
    int counts_[kListCount] = {};
    Clouds clouds_, fog_1_, fog_2_;
};

extern CyclopBackground CyclopScene;

}  // namespace game
