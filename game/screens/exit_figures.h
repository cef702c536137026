// The figure of the exit questions that follows the pointer: a normal face,
// a glad one over "yes" and a sad one over "no". Exactly one is visible.
#pragma once

#include "engine/tern_node.h"

namespace game {

struct ExitFigures {
    tern_engine::NodePtr normal, yes, no;

    // Creates the three and adds them to `frame` in this order, the normal
    // one showing.
    void Build(const tern_engine::NodePtr& frame);
    // 0 normal, 1 yes, 2 no.
    void ShowOnly(int which);
};

}  // namespace game
