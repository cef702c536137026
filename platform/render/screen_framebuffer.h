// A framebuffer that draws into a texture of the logical screen's size:
// RGB (no blend reads the alpha drawn) unless asked for alpha, read with
// the nearest texel. The
// frame target keeps its frames in one (frame_target.h), the cache of still
// layers its pictures (layer_cache_texture.h).
#pragma once

#include <cstdint>

namespace platform {
namespace render {

struct ScreenFramebuffer {
    uint32_t fbo = 0, texture = 0;
    int w = 0, h = 0;

    // Makes it anew at w x h, dropping what it held; false, with nothing
    // made, where the driver cannot draw into such a texture.
    bool Make(int w, int h, bool alpha = false);
    // Deletes its GL objects, with the context current.
    void Delete();
    // The context went, and its names with it: nothing to delete.
    void Forget() { *this = ScreenFramebuffer(); }
    bool Holds(int width, int height) const { return fbo != 0 && w == width && h == height; }
};

}  // namespace render
}  // namespace platform
