// The effects a window waits on: its appearing and closing, and the trophy
// popup's.
#pragma once

#include <string>

#include "engine/tern_node.h"

namespace game {

// Starts the effect on the node. An effect whose descriptor is missing is
// logged by the engine and stopped, so whoever waits for it goes on.
void StartWindowFx(const tern_engine::NodePtr& node, const std::string& fx);
// True when the node has no effect or its effect has finished.
bool WindowFxDone(const tern_engine::NodePtr& node);
// Whether the effect descriptor exists.
bool HasFxDescriptor(const std::string& fx);

}  // namespace game
