// Where the logical screen sits in a window of another size: scaled to fit
// with its aspect kept and centred, the rest left as black bars.
#pragma once

namespace platform {

struct ViewRect {
    int x = 0, y = 0;  // window pixels, origin top-left
    int w = 0, h = 0;
};

// The largest rectangle of the logical aspect that fits the window.
ViewRect FitLetterbox(int window_w, int window_h, int logical_w, int logical_h);

// A window position in logical pixels, clamped to the logical screen (a
// pointer over a bar is at the picture's nearest edge).
void WindowToLogical(const ViewRect& view, int logical_w, int logical_h, float window_x,
                     float window_y, float* x, float* y);

}  // namespace platform
