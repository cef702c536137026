/*
 * Builds and frees a framebuffer with a single texture as its colour attachment. Make drops the
 * earlier pair first, and w and h are set only on success.
 */
#include "platform/render/screen_framebuffer.h"

// Must come before the GL headers, which declare the framebuffer functions only when it is
// defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace platform {
namespace render {

bool ScreenFramebuffer::Make(int width, int height, bool alpha) {
    Delete();
    GLuint tex = 0, framebuffer = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_RGBA8 : GL_RGB8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Stored before the result is acted on, so that Delete can free a failed attempt too.
    fbo = framebuffer, texture = tex;
    if (!complete) {
        Delete();
        return false;
    }
    w = width, h = height;
    return true;
}

// Forget zeroes the names, so a second call deletes nothing.
void ScreenFramebuffer::Delete() {
    GLuint framebuffer = fbo, tex = texture;
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (tex != 0) glDeleteTextures(1, &tex);
    Forget();
}

}  // namespace render
}  // namespace platform
