// What the six disaster scenes share besides their end: telling an outbreak
// from a disaster already raging, making a scene node with its appear
// effect, sounds with numbered variants, and the points of `m_common`.
#pragma once

#include <string>

#include "engine/tern_math.h"
#include "engine/tern_node.h"

namespace game {

struct CrashSlot;

// True when the slot holds the scene's start command ("crash_N_start"), so
// the disaster breaks out; its work command shows it already raging.
bool IsOutbreak(const CrashSlot& slot, int scene);
// The name with its "%1%" replaced by n.
std::string Numbered(const char* format, int n);
// Makes the node and starts its appear effect: the name with "_app_s" for an
// outbreak, "_app_w" for a raging disaster.
tern_engine::NodePtr MakeSceneNode(const std::string& name, bool outbreak);
// Starts an effect on a node that may be missing.
void StartNodeFx(const tern_engine::NodePtr& node, const std::string& fx);
// Plays one of three variants of a sound, numbered 1 to 3.
void PlayVariant(const char* format);
// The length of the list `m_common[key]`, 0 when it is missing.
int CommonListLength(const char* key);
// Point `index` (from 1) of the list `m_common[key]`; a missing table or
// point is logged and reads (0, 0).
tern_engine::hgeVector CommonPoint(const char* key, int index);

}  // namespace game
