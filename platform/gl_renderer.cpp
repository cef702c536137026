#include "platform/gl_renderer.h"

#include <GL/gl.h>

namespace platform {

void GlRenderer::SetupContext() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Colour add: rgb = texel + vertex, alpha = texel * vertex. Only the
    // environment mode switches between this and plain modulate.
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_ADD);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_ALPHA);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    batch_.clear();
    batch_.reserve(kMaxBatchQuads * 4);
    gl_blend_ = -1;
    gl_textured_ = -1;
    has_context_ = true;
}

void GlRenderer::ReleaseContext() {
    batch_.clear();
    has_context_ = false;
}

void GlRenderer::BeginFrame(int drawable_w, int drawable_h, const ViewRect& view, int logical_w,
                            int logical_h) {
    batch_.clear();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable_w, drawable_h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL counts rows from the bottom.
    int gl_y = drawable_h - view.y - view.h;
    glViewport(view.x, gl_y, view.w, view.h);
    glScissor(view.x, gl_y, view.w, view.h);
    glEnable(GL_SCISSOR_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, logical_w, logical_h, 0, -1, 1);  // y down, origin top-left
    glMatrixMode(GL_MODELVIEW);
}

void GlRenderer::Clear(uint32_t argb) {
    Flush();
    glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f,
                 (argb & 0xFF) / 255.0f, (argb >> 24) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::AddQuad(const hgeQuad& quad, bool linear) {
    if (!has_context_) return;
    int blend = quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND);  // z-write has no meaning here
    if (!batch_.empty() &&
        (quad.tex != batch_tex_ || blend != batch_blend_ || linear != batch_linear_ ||
         batch_.size() >= kMaxBatchQuads * 4)) {
        Flush();
    }
    batch_tex_ = quad.tex;
    batch_blend_ = blend;
    batch_linear_ = linear;
    for (const hgeVertex& v : quad.v) {
        Vertex out;
        out.x = v.x;
        out.y = v.y;
        out.u = v.tx;
        out.v = v.ty;
        out.rgba[0] = uint8_t(v.col >> 16);
        out.rgba[1] = uint8_t(v.col >> 8);
        out.rgba[2] = uint8_t(v.col);
        out.rgba[3] = uint8_t(v.col >> 24);
        batch_.push_back(out);
    }
}

void GlRenderer::ApplyState() {
    int textured = batch_tex_ != 0;
    if (textured != gl_textured_) {
        if (textured) {
            glEnable(GL_TEXTURE_2D);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        gl_textured_ = textured;
    }
    if (batch_blend_ != gl_blend_) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE,
                  (batch_blend_ & BLEND_COLORADD) ? GL_COMBINE : GL_MODULATE);
        if (batch_blend_ & BLEND_ALPHABLEND) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        }
        gl_blend_ = batch_blend_;
    }
}

void GlRenderer::Flush() {
    if (batch_.empty() || !has_context_) return;
    // A texture freed or never made draws nothing rather than a solid block.
    if (batch_tex_ == 0 || textures_.Bind(batch_tex_, batch_linear_)) {
        ApplyState();
        const GLsizei stride = sizeof(Vertex);
        glVertexPointer(2, GL_FLOAT, stride, &batch_[0].x);
        glTexCoordPointer(2, GL_FLOAT, stride, &batch_[0].u);
        glColorPointer(4, GL_UNSIGNED_BYTE, stride, batch_[0].rgba);
        glDrawArrays(GL_QUADS, 0, GLsizei(batch_.size()));
    }
    batch_.clear();
}

}  // namespace platform
