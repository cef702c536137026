/*
 * Turns a laid-out recording into fixed-function OpenGL calls. Setup must have made the buffers
 * before Upload fills them, points the vertex arrays at them and sees that the index buffer is
 * long enough. Replay or ReplaySteps then walks the batches, binds each texture, lets ApplyState
 * change only what differs from the batch before, and draws through DrawBatch or, under a clip,
 * DrawBatchIn. One upload can serve several replays. gl_blend_ and gl_textured_ mirror the
 * context, so code here that changes that state directly must update them or set them to -1.
 */
#include "platform/render/batch_replay.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstddef>

#include "platform/render/driver_quirks.h"

namespace platform {
namespace render {

void BatchReplay::Setup() {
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
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    vertex_buffer_ = buffers[0];
    index_buffer_ = buffers[1];
    indexed_quads_ = 0;
    // -1 stands for "not known": ApplyState computes only 0 or 1 for texturing, so the first batch
    // on a new context is sure to set it.
    gl_blend_ = -1;
    gl_textured_ = -1;
}

void BatchReplay::Release() {
    vertex_buffer_ = 0;
    index_buffer_ = 0;
    // With no quads covered, the next CoverQuads has to fill the new context's index buffer
    // instead of trusting the old count.
    indexed_quads_ = 0;
}

void BatchReplay::Upload(const Recording& frame) {
    // Without vertices there are no quads to draw, so the array pointers and the indices are not
    // needed.
    if (frame.vertices.empty()) return;
    const GLsizeiptr bytes = GLsizeiptr(frame.vertices.size() * sizeof(Vertex));
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, frame.vertices.data());
    const GLsizei stride = sizeof(Vertex);
    // While a buffer is bound to GL_ARRAY_BUFFER these pointers are byte offsets into it, so the
    // bind above has to come first.
    glVertexPointer(2, GL_FLOAT, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
    CoverQuads(frame.vertices.size() / 4);
}

// Blend is compared as a whole value, and a change sets both the texture environment and the blend
// function. Anything else that alters either one has to reset gl_blend_, or a batch with the same
// blend value would skip the calls it needs.
void BatchReplay::ApplyState(HTEXTURE tex, int blend) {
    const int textured = tex != 0;
    if (textured != gl_textured_) {
        if (textured) {
            glEnable(GL_TEXTURE_2D);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        gl_textured_ = textured;
    }
    if (blend != gl_blend_) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, (blend & BLEND_COLORADD) ? GL_COMBINE : GL_MODULATE);
        if (premultiplied_) {
            if (blend & BLEND_ALPHABLEND) {
                // Alpha gets its own factors so that it adds up as coverage: 0.5 laid over 0.5
                // gives 0.5 + 0.5 * (1 - 0.5) = 0.75, where the plain function below would give
                // 0.5 * 0.5 + 0.5 * 0.5 = 0.5.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            } else {
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            }
        } else if (blend & BLEND_ALPHABLEND) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        }
        gl_blend_ = blend;
    }
}

// The same blend value maps to other blend functions once this flag changes, so the remembered one
// is forgotten and the next ApplyState sets it afresh.
void BatchReplay::BlendPremultiplied(bool on) {
    premultiplied_ = on;
    gl_blend_ = -1;
}

void BatchReplay::CoverQuads(size_t quads) {
    // The bind comes before the early return because DrawBatch passes offsets into whichever index
    // buffer is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    if (quads <= indexed_quads_) return;
    // At least doubling keeps refills rare as frames grow. From nothing, 300 quads make room for
    // 1024; a later frame of 1500 makes room for 2048, which is 2048 * 12 = 24576 indices.
    const size_t cover = std::max<size_t>(indexed_quads_ * 2, std::max<size_t>(quads, 1024));
    // Two triangles a quad, the fast path's split, then the clipping path's.
    std::vector<GLuint> indices(cover * 12);
    const QuadSplit splits[2] = {QuadSplit::kFastPath, QuadSplit::kClipPath};
    for (int s = 0; s < 2; ++s) {
        const uint32_t* split = SplitIndices(splits[s]);
        // The two splits lie one after the other, each cover * 6 indices long, so the second
        // starts at quad position cover. DrawBatch relies on this through indexed_quads_.
        GLuint* out = indices.data() + size_t(s) * cover * 6;
        for (size_t q = 0; q < cover; ++q) {
            for (int i = 0; i < 6; ++i) out[q * 6 + i] = GLuint(q * 4) + split[i];
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
    indexed_quads_ = cover;
}

// Expects the index buffer to be bound and to cover the frame's quads, as Upload leaves it.
// b.first and b.count are in quads: four vertices each for glDrawArrays, six indices each for
// glDrawElements.
void BatchReplay::DrawBatch(const Batch& b, int logical_w, int logical_h, RenderStats* stats) {
    ++stats->draw_calls;
    const QuadSplit split = SplitFor(b.box, logical_w, logical_h);
    if (split == QuadSplit::kDriverDecides) {
        glDrawArrays(GL_QUADS, GLint(b.first * 4), GLsizei(b.count * 4));
        return;
    }
    const size_t first_index = split == QuadSplit::kFastPath ? 0 : indexed_quads_;
    // A byte offset into the index buffer. With 2048 quads covered, a clip-path batch starting at
    // quad 10 begins at (2048 + 10) * 6 * 4 = 49392.
    const size_t offset = (first_index + b.first) * 6 * sizeof(GLuint);
    glDrawElements(GL_TRIANGLES, GLsizei(b.count * 6), GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
}

void BatchReplay::DrawBatchIn(const Recording& frame, const Batch& b, const RepaintRegion::Rect& clip,
                              int logical_w, int logical_h, RenderStats* stats) {
    const QuadSplit split = SplitFor(b.box, logical_w, logical_h);
    // A batch on the view's edge is left whole for the driver to split as
    // it does a whole frame's; so are short ones.
    if (split == QuadSplit::kDriverDecides || b.count < kLeastQuadsPicked) {
        DrawBatch(b, logical_w, logical_h, stats);
        return;
    }
    // The same split as a whole draw of the batch would use, so a quad is cut along the same
    // diagonal whether it is picked or not.
    const uint32_t* indices = SplitIndices(split);
    // One unit of slack on every side: for a clip starting at x = 100, a quad ending at 99.5 is
    // still kept and one ending at 98.5 is dropped. A quad too many costs only setup, as the
    // scissor bounds what is painted.
    const float x0 = float(clip.x0) - 1, y0 = float(clip.y0) - 1, x1 = float(clip.x1) + 1, y1 = float(clip.y1) + 1;
    picked_.clear();
    for (uint32_t q = b.first; q < b.first + b.count; ++q) {
        const Vertex* v = &frame.vertices[size_t(q) * 4];
        // The corners may come in any order, as in a turned or mirrored quad, so the bounds are
        // taken over all four.
        const float qx0 = std::min(std::min(v[0].x, v[1].x), std::min(v[2].x, v[3].x));
        const float qx1 = std::max(std::max(v[0].x, v[1].x), std::max(v[2].x, v[3].x));
        const float qy0 = std::min(std::min(v[0].y, v[1].y), std::min(v[2].y, v[3].y));
        const float qy1 = std::max(std::max(v[0].y, v[1].y), std::max(v[2].y, v[3].y));
        if (qx1 < x0 || qx0 > x1 || qy1 < y0 || qy0 > y1) continue;
        for (int i = 0; i < 6; ++i) picked_.push_back(q * 4 + indices[i]);
    }
    if (picked_.empty()) return;
    // Every quad reaches into the clip, so the indices already in the buffer serve and the picked
    // list need not be sent.
    if (picked_.size() == size_t(b.count) * 6) {
        DrawBatch(b, logical_w, logical_h, stats);
        return;
    }
    ++stats->draw_calls;
    // With no index buffer bound, the last argument of glDrawElements is an address in our own
    // memory rather than an offset. The buffer is bound again afterwards because the next
    // DrawBatch passes an offset.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDrawElements(GL_TRIANGLES, GLsizei(picked_.size()), GL_UNSIGNED_INT, picked_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
}

void BatchReplay::Replay(const Recording& frame, const RepaintRegion::Rect* clip, int logical_w, int logical_h,
                         FrameTarget& target, TextureStore& textures, RenderStats* stats) {
    for (const Batch& b : frame.batches) {
        switch (b.kind) {
        case Batch::kFrameStart:
            target.StartFrame(clip);
            break;
        case Batch::kClear:
            // The colour is packed as ARGB: 0xFF804000 clears to red 128/255, green 64/255, blue 0
            // and alpha 1.
            glClearColor(((b.argb >> 16) & 0xFF) / 255.0f, ((b.argb >> 8) & 0xFF) / 255.0f, (b.argb & 0xFF) / 255.0f,
                         (b.argb >> 24) / 255.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            break;
        case Batch::kQuads:
            if (b.count == 0) break;  // all painted over
            // Boxes that only touch the clip's edge are still drawn; the comparisons are strict.
            if (clip && (b.box.x1 < float(clip->x0) || b.box.x0 > float(clip->x1) || b.box.y1 < float(clip->y0) ||
                         b.box.y0 > float(clip->y1))) {
                break;
            }
            // A texture freed or never made draws nothing rather than a solid block.
            if (b.tex != 0 && !textures.Bind(b.tex, b.linear && !b.nearest_as_exact)) break;
            ApplyState(b.tex, b.blend);
            if (clip) {
                DrawBatchIn(frame, b, *clip, logical_w, logical_h, stats);
            } else {
                DrawBatch(b, logical_w, logical_h, stats);
            }
            break;
        }
    }
}

void BatchReplay::ReplaySteps(const Recording& frame, const RepaintRegion::Rect* clip, uint32_t from, uint32_t to,
                              int logical_w, int logical_h, TextureStore& textures, RenderStats* stats) {
    // The range is half open, so from == to holds no step.
    if (from >= to) return;
    for (const Batch& b : frame.batches) {
        if (b.kind == Batch::kClear) {
            if (b.step < from || b.step >= to) continue;
            glClearColor(((b.argb >> 16) & 0xFF) / 255.0f, ((b.argb >> 8) & 0xFF) / 255.0f, (b.argb & 0xFF) / 255.0f,
                         (b.argb >> 24) / 255.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        if (b.kind != Batch::kQuads || b.count == 0) continue;
        if (clip && (b.box.x1 < float(clip->x0) || b.box.x0 > float(clip->x1) || b.box.y1 < float(clip->y0) ||
                     b.box.y0 > float(clip->y1))) {
            continue;
        }
        // A batch's quads keep the order they came in: those in the range
        // lie together.
        const uint32_t* steps = frame.quad_step.data();
        // The searches need quad_step in the same order as the laid-out vertices and rising within
        // a batch; equal steps are fine. For a batch at quad 4 with steps 2, 3, 3, 7, 9 and the
        // range [3, 7), lo is 5 and hi is 7: two quads.
        const uint32_t lo = uint32_t(std::lower_bound(steps + b.first, steps + b.first + b.count, from) - steps);
        const uint32_t hi = uint32_t(std::lower_bound(steps + lo, steps + b.first + b.count, to) - steps);
        if (lo == hi) continue;
        if (b.tex != 0 && !textures.Bind(b.tex, b.linear && !b.nearest_as_exact)) continue;
        ApplyState(b.tex, b.blend);
        Batch part = b;  // its box kept: the split is the whole batch's
        part.first = lo;
        part.count = hi - lo;
        if (clip) {
            DrawBatchIn(frame, part, *clip, logical_w, logical_h, stats);
        } else {
            DrawBatch(part, logical_w, logical_h, stats);
        }
    }
}

// Draws outside the recorded batches, in immediate mode, and leaves the state so that ApplyState
// can carry on: blending enabled, texturing on and noted as such, the blend marked unknown.
void BatchReplay::DrawCopy(uint32_t gl_texture, const std::vector<RepaintRegion::Rect>& rects, int logical_w,
                           int logical_h, RenderStats* stats, bool premultiplied) {
    if (rects.empty()) return;
    ++stats->draw_calls;
    if (premultiplied) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (gl_textured_ != 1) glEnable(GL_TEXTURE_2D);
    gl_textured_ = 1;
    glBindTexture(GL_TEXTURE_2D, gl_texture);
    // GL_REPLACE keeps the current vertex colour out of the copy; array draws with a colour array
    // leave that colour undefined.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    gl_blend_ = -1;  // the environment and blend are set again for the next batch
    const float w = float(logical_w), h = float(logical_h);
    glBegin(GL_QUADS);
    for (const RepaintRegion::Rect& r : rects) {
        // Position and texture coordinate come from the same logical point: with a width of 800, a
        // rectangle from x = 200 to 400 samples 0.25 to 0.5.
        glTexCoord2f(r.x0 / w, r.y0 / h);
        glVertex2f(float(r.x0), float(r.y0));
        glTexCoord2f(r.x1 / w, r.y0 / h);
        glVertex2f(float(r.x1), float(r.y0));
        glTexCoord2f(r.x1 / w, r.y1 / h);
        glVertex2f(float(r.x1), float(r.y1));
        glTexCoord2f(r.x0 / w, r.y1 / h);
        glVertex2f(float(r.x0), float(r.y1));
    }
    glEnd();
    // Setup enables blending once and ApplyState never does, so it has to be on again before the
    // next batch.
    glEnable(GL_BLEND);
}

}  // namespace render
}  // namespace platform
