#include "platform/render/glx_part_present.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

#include <GL/gl.h>

#include "platform/render/driver_quirks.h"

namespace platform {
namespace render {
namespace {

// From GLX and Xlib, looked up at run time so that nothing here needs
// their headers (SDL has loaded both when it made a GLX context).
using GetCurrentDisplayFn = void* (*)();
using GetCurrentDrawableFn = unsigned long (*)();
using QueryExtensionsFn = const char* (*)(void*, int);
using DefaultScreenFn = int (*)(void*);

bool HasWord(const char* list, const char* word) {
    const size_t n = std::strlen(word);
    for (const char* at = list; at && (at = std::strstr(at, word)) != nullptr; at += n) {
        const bool starts = at == list || at[-1] == ' ';
        if (starts && (at[n] == ' ' || at[n] == '\0')) return true;
    }
    return false;
}

}  // namespace

bool GlxPartPresent::Attach() {
    Detach();
    auto get_display = reinterpret_cast<GetCurrentDisplayFn>(dlsym(RTLD_DEFAULT, "glXGetCurrentDisplay"));
    auto get_drawable = reinterpret_cast<GetCurrentDrawableFn>(dlsym(RTLD_DEFAULT, "glXGetCurrentDrawable"));
    auto extensions = reinterpret_cast<QueryExtensionsFn>(dlsym(RTLD_DEFAULT, "glXQueryExtensionsString"));
    auto default_screen = reinterpret_cast<DefaultScreenFn>(dlsym(RTLD_DEFAULT, "XDefaultScreen"));
    if (!get_display || !get_drawable || !extensions || !default_screen) return false;
    void* display = get_display();
    const unsigned long drawable = display ? get_drawable() : 0;
    if (!drawable || !IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))) return false;
    if (!HasWord(extensions(display, default_screen(display)), "GLX_MESA_copy_sub_buffer")) return false;
    // Through SDL, as the rest of GL's later functions are found.
    copy_ = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = display;
    drawable_ = drawable;
    return copy_ != nullptr;
}

void GlxPartPresent::Show(int x, int y, int w, int h) const {
    if (!copy_) return;
    // A frame that changed nothing still goes out, as one pixel: the copy
    // waits for the driver to finish the frame, as a swap would.
    if (w <= 0 || h <= 0) x = y = 0, w = h = 1;
    copy_(display_, drawable_, x, y, w, h);
}

}  // namespace render
}  // namespace platform
