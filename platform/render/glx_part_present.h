// Shows a frame by copying part of the window's back buffer to the window
// (GLX_MESA_copy_sub_buffer), in place of a swap. The back buffer then
// keeps every frame drawn into it, so a frame drawn only where it differs
// from the one before can be drawn into the window itself: on a software
// renderer, copying a framebuffer of its own to the window each frame cost as
// much as painting a full screen of opaque pixels, and more than the
// changed parts of many frames.
#pragma once

namespace platform {
namespace render {

class GlxPartPresent {
public:
    // Readies it for the current GL context: true where GLX offers the copy
    // and the renderer is a software one (on a GPU a swap costs next to
    // nothing and keeps the display's timing).
    bool Attach();
    void Detach() { copy_ = nullptr; }
    bool Attached() const { return copy_ != nullptr; }
    // Copies the rectangle (GL's window coordinates, rows from the bottom)
    // to the window, after the driver has finished drawing it; an empty
    // one copies a single pixel.
    void Show(int x, int y, int w, int h) const;

private:
    using Copy = void (*)(void*, unsigned long, int, int, int, int);
    Copy copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

}  // namespace render
}  // namespace platform
