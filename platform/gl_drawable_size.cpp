#include "platform/gl_drawable_size.h"

#include <dlfcn.h>

namespace platform {
namespace {

// From GLX; looked up at run time so that nothing here needs Xlib.
using GlxDisplay = void;
using GlxDrawable = unsigned long;
using GetCurrentDisplayFn = GlxDisplay* (*)();
using GetCurrentDrawableFn = GlxDrawable (*)();
using QueryDrawableFn = void (*)(GlxDisplay*, GlxDrawable, int, unsigned int*);
constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;

// Kept once found; looked up again while missing, as the GL library may be
// loaded after the first call.
template <typename Fn>
Fn Lookup(Fn& cached, const char* name) {
    if (!cached) cached = reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
    return cached;
}

GetCurrentDisplayFn g_get_display = nullptr;
GetCurrentDrawableFn g_get_drawable = nullptr;
QueryDrawableFn g_query = nullptr;

}  // namespace

bool QueryGlxDrawableSize(int* width, int* height) {
    auto get_display = Lookup(g_get_display, "glXGetCurrentDisplay");
    auto get_drawable = Lookup(g_get_drawable, "glXGetCurrentDrawable");
    auto query = Lookup(g_query, "glXQueryDrawable");
    if (!get_display || !get_drawable || !query) return false;
    GlxDisplay* display = get_display();
    GlxDrawable drawable = display ? get_drawable() : 0;
    if (!drawable) return false;
    unsigned int w = 0, h = 0;
    query(display, drawable, kGlxWidth, &w);
    query(display, drawable, kGlxHeight, &h);
    if (w == 0 || h == 0) return false;
    *width = int(w);
    *height = int(h);
    return true;
}

}  // namespace platform
