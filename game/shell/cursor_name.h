// The cursor of the frame. Screens ask for one by name while they handle
// the frame; the frame function applies the last wish once, at its end, and
// only when it differs from the cursor shown.
#pragma once

#include <string>

namespace game {

// Reset to "cursor_menu" at the start of every frame.
extern std::string CursorWanted;
// The cursor last made current.
extern std::string CursorShown;

void SetCursorName(const std::string& name);

}  // namespace game
