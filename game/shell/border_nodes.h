// What the frame draws above every screen: the wide-screen border nodes and,
// when switched on, the frame rate.
#pragma once

#include "engine/tern_node.h"

namespace game {

// Once at start-up: the two side borders (deep copies of their descriptors'
// nodes are the ones drawn), the upper and lower borders, and the text node
// "nt_global_fps".
void LoadBorderNodes();
// Left copy, right copy, upper, lower; nothing before LoadBorderNodes.
void RenderBorderNodes();
// Reads the frame rate, writes it into the text and draws it.
void RenderFrameRate();

int LastFrameRate();
const tern_engine::NodePtr& GetFrameRateNode();

}  // namespace game
