// Where the cache of still layers (layer_cache.h) keeps its pictures: a
// texture of the logical size, RGB as a framebuffer target's (no blend
// reads the alpha drawn), with a framebuffer to draw its cells into
// (screen_framebuffer.h). Its rows run top to bottom as a framebuffer target's do (frame_target.h), so that every triangle
// is met and rounded as it is there. The top runs' picture is RGBA, of
// premultiplied alpha, cleared to transparent black.
#pragma once

#include <cstdint>

#include "platform/render/repaint_region.h"
#include "platform/render/screen_framebuffer.h"

namespace platform {
namespace render {

class LayerCacheTexture {
public:
    explicit LayerCacheTexture(bool premultiplied = false) : premultiplied_(premultiplied) {}
    bool Premultiplied() const { return premultiplied_; }
    // With a new context current, where framebuffers can be made.
    void Attach(bool framebuffers_available);
    // The context is going, and the texture with it.
    void Detach();
    // Whether it can be made at w x h (it is made only by Ready).
    bool MayServe(int w, int h) const { return !unavailable_ && w > 0 && h > 0; }
    // True when ready at w x h; *made when made anew (it holds nothing).
    bool Ready(int w, int h, bool* made);
    // Binds the framebuffer to draw the rows r into, cleared black as a
    // frame starts (transparent black, premultiplied), with the logical
    // screen's projection.
    void StartRows(const RepaintRegion::Rect& r);
    // The window's framebuffer bound again.
    void End();
    uint32_t Texture() const { return fb_.texture; }

private:
    bool premultiplied_;
    bool unavailable_ = true;
    ScreenFramebuffer fb_;
};

}  // namespace render
}  // namespace platform
