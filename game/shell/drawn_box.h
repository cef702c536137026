// Where a node tree's pictures stand on the screen, from the places they
// were last drawn at: the box round every picture's turned corners. Text
// nodes take no room of their own (their panel's picture holds them).
#pragma once

#include "engine/tern_node.h"
#include "game/shell/scene_rect.h"

namespace game {

// False, and the box left alone, when the tree holds no picture.
bool DrawnBox(const tern_engine::NodePtr& root, SceneRect* box);

bool Overlap(const SceneRect& a, const SceneRect& b);

}  // namespace game
