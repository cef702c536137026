// The mouse pointer, shown either as a custom cursor (a scene node at layer
// 10000 that follows the mouse, the system pointer hidden) or as a system
// pointer chosen by name. Cursors are named entries of the Lua table CURSOR;
// the shown ones form a stack whose top is the current cursor.
#pragma once

#include <cstddef>
#include <string>

#include "engine/tern_node.h"

namespace tern_engine {

// Windows' IDC_ARROW, the pointer of unknown names and of an empty stack.
const int kArrowCursorId = 32512;

// Start-up: the cursor root, an empty stack and the fourteen system pointer names.
void InitCursors();
// A name already present keeps its first id, with a Warning.
void RegisterSystemCursorIcon(const std::string& name, int id);
// Makes CURSOR[name] the current cursor; a missing entry changes nothing.
void PushCursor(const std::string& name);
void PushCursorEntry(const NodePtr& node, bool force_custom, int id);
// Returns to the previous cursor; the last entry always stays.
void PopCursor();
// Every frame: the root follows the mouse, is registered again after a
// registry clear, and the system pointer keeps its shape.
void UpdateCursor();
// Switches between the two forms; with store the choice goes into the
// engine configuration.
void SetSystemCursor(bool use_system, bool store, int id);
bool UsesSystemCursor();

// The plain node whose only child is the current cursor node.
const NodePtr& GetCursorRoot();
size_t GetCursorStackDepth();

}  // namespace tern_engine
