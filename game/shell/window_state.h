// What the window tells the game: whether it may run in a window, and
// whether it has the focus. The entry and the window's callbacks set them.
#pragma once

namespace game {

// The desktop's work area for full-screen windows is at least 1024 x 768;
// otherwise the game always runs full screen.
extern bool WindowedModePossible;
// The window has lost the focus.
extern bool AppInactive;

}  // namespace game
