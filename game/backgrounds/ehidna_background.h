// The ehidna scene: eight background planes with the figure and four fog
// layers between them, all plain nodes. The same for every scenario.
#pragma once

#include "game/backgrounds/background_kind.h"

namespace game {

class EhidnaBackground : public BackgroundKind {
public:
    bool Build(int scenario) override;
    void Render() override;

private:
    SceneNode back_0_, back_back_, back_[6], ehidna_, fog_[4];  // back_[i] is gb23_back_<i + 1>
};

extern EhidnaBackground EhidnaScene;

}  // namespace game
