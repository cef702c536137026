/*
 * Reads a window's pixels and its size back through Xlib rather than through the renderer. Both
 * functions get the X11 display and window from SDL and return false on a null window or another
 * video driver. ReadShownPixels empties the output vector only after the image has arrived, so a
 * failed read leaves it as it was.
 */
#include "tests/platform/x11_window_pixels.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {

bool ReadShownPixels(SDL_Window* window, int w, int h, std::vector<unsigned char>* rgb) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    // Every request before, the game's copies among them, is served first.
    XSync(display, False);
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, w, h, AllPlanes, ZPixmap);
    if (!image) return false;
    rgb->clear();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // The shifts fit masks of 0xFF0000, 0xFF00 and 0xFF: pixel 0x204060 gives bytes 32, 64
            // and 96.
            rgb->push_back((p & image->red_mask) >> 16);
            rgb->push_back((p & image->green_mask) >> 8);
            rgb->push_back(p & image->blue_mask);
        }
    }
    XDestroyImage(image);
    return true;
}

bool CoversItsScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes a;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return false;
    return a.width >= WidthOfScreen(a.screen) && a.height >= HeightOfScreen(a.screen);
}

}  // namespace platform
