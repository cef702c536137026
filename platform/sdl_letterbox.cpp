#include "platform/sdl_letterbox.h"

#include <algorithm>
#include <cstdint>

namespace platform {

ViewRect FitLetterbox(int window_w, int window_h, int logical_w, int logical_h) {
    ViewRect r;
    if (window_w <= 0 || window_h <= 0 || logical_w <= 0 || logical_h <= 0) return r;
    // Compare window_w / window_h with logical_w / logical_h in integers so
    // that an exact fit gets no one-pixel bar from rounding.
    int64_t wide = int64_t(window_w) * logical_h;
    int64_t tall = int64_t(window_h) * logical_w;
    if (wide > tall) {  // window wider than the picture: bars left and right
        r.h = window_h;
        r.w = int(tall / logical_h);
    } else {
        r.w = window_w;
        r.h = int(wide / logical_w);
    }
    r.x = (window_w - r.w) / 2;
    r.y = (window_h - r.h) / 2;
    return r;
}

void WindowToLogical(const ViewRect& view, int logical_w, int logical_h, float window_x,
                     float window_y, float* x, float* y) {
    float lx = 0, ly = 0;
    if (view.w > 0 && view.h > 0) {
        lx = (window_x - view.x) * logical_w / view.w;
        ly = (window_y - view.y) * logical_h / view.h;
    }
    lx = std::clamp(lx, 0.0f, float(std::max(logical_w - 1, 0)));
    ly = std::clamp(ly, 0.0f, float(std::max(logical_h - 1, 0)));
    if (x) *x = lx;
    if (y) *y = ly;
}

}  // namespace platform
