/*
 * Keeps the frame's cursor wish, where a later call overwrites an earlier one.
 */
#include "game/shell/cursor_name.h"

namespace game {

std::string CursorWanted;
std::string CursorShown;

void SetCursorName(const std::string& name) { CursorWanted = name; }

}  // namespace game
