// The real size of the drawable the current OpenGL context renders to.
#pragma once

namespace platform {

// Asks GLX for the current drawable's size; false when no GLX context is
// current (Wayland, EGL) and the window system's own figure must do.
// Needed because without a window manager (a bare X server such as Xvfb)
// SDL reports a full-screen window as the desktop size while the X window
// keeps its old size.
bool QueryGlxDrawableSize(int* width, int* height);

}  // namespace platform
