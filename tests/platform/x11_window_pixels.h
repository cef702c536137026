// What the X server shows in a window, for tests of what reaches the
// screen. Kept apart so that Xlib's macros stay out of the tests' headers.
#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// The top-left w x h pixels of an SDL window on X11 as RGB rows; false for
// a window of another video driver or a failed read.
bool ReadShownPixels(SDL_Window* window, int w, int h, std::vector<unsigned char>* rgb);

// Whether the X server has the window as large as its screen; false for a
// window of another video driver.
bool CoversItsScreen(SDL_Window* window);

}  // namespace platform
