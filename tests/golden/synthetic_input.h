// Input made up by a test program for its own window, taking the paths real
// input takes: the pointer is moved and the left button pressed through the
// X server, so SDL sees them as it sees a user's; typed keys are queued as
// SDL's own key and text events.
#pragma once

// All act on the window of the current OpenGL context; false when there is
// none, or (for the button) when it is not an X11 window.
bool MoveMouse(int x, int y);
bool SetLeftButton(bool down);
// One key of the letters a..z typing `c` (upper case with shift), pressed
// and let go.
bool TypeLetter(char c);
