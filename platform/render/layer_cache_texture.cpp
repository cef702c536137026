#include "platform/render/layer_cache_texture.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace platform {
namespace render {

void LayerCacheTexture::Attach(bool framebuffers_available) {
    unavailable_ = !framebuffers_available;
    fbo_ = texture_ = 0;
    w_ = h_ = 0;
}

void LayerCacheTexture::Detach() {
    // The names go with the context.
    unavailable_ = true;
    fbo_ = texture_ = 0;
    w_ = h_ = 0;
}

bool LayerCacheTexture::Ready(int w, int h, bool* made) {
    if (unavailable_ || w <= 0 || h <= 0) return false;
    if (fbo_ != 0 && w_ == w && h_ == h) return true;
    Delete();
    *made = true;
    GLuint texture = 0, fbo = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    fbo_ = fbo, texture_ = texture;
    if (!complete) {
        Delete();
        unavailable_ = true;
        return false;
    }
    w_ = w, h_ = h;
    return true;
}

void LayerCacheTexture::Delete() {
    GLuint fbo = fbo_, texture = texture_;
    if (fbo != 0) glDeleteFramebuffers(1, &fbo);
    if (texture != 0) glDeleteTextures(1, &texture);
    fbo_ = texture_ = 0;
    w_ = h_ = 0;
}

void LayerCacheTexture::StartRows(const RepaintRegion::Rect& r) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, w_, h_);
    glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w_, 0, h_, -1, 1);
    glMatrixMode(GL_MODELVIEW);
}

void LayerCacheTexture::End() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace render
}  // namespace platform
