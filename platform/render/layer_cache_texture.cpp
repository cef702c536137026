/*
 * Holds one off-screen picture, made on first need, and points GL at it for drawing. Attach allows
 * it, Ready makes it at the size asked for, StartRows binds and clears part of it, and End goes
 * back to framebuffer 0.
 */
#include "platform/render/layer_cache_texture.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace platform {
namespace render {

void LayerCacheTexture::Attach(bool framebuffers_available) {
    unavailable_ = !framebuffers_available;
    fb_.Forget();
}

void LayerCacheTexture::Detach() {
    // The names go with the context.
    unavailable_ = true;
    fb_.Forget();
}

bool LayerCacheTexture::Ready(int w, int h, bool* made) {
    if (unavailable_ || w <= 0 || h <= 0) return false;
    if (fb_.Holds(w, h)) return true;
    *made = true;
    // A failed make shuts the cache off until the next Attach, so Ready does not try again each
    // frame.
    if (!fb_.Make(w, h, premultiplied_)) unavailable_ = true;
    return !unavailable_;
}

void LayerCacheTexture::StartRows(const RepaintRegion::Rect& r) {
    glBindFramebuffer(GL_FRAMEBUFFER, fb_.fbo);
    glViewport(0, 0, fb_.w, fb_.h);
    glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, premultiplied_ ? 0 : 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, fb_.w, 0, fb_.h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
}

void LayerCacheTexture::End() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace render
}  // namespace platform
