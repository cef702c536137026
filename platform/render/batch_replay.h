// Hands a laid-out recording to OpenGL 2.1's fixed-function pipeline: all
// its vertices at once into one freshly orphaned buffer object, then its
// steps in order (the frame's start, clears, a draw call a batch), whole or
// again for each rectangle of a repaint region.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gl_textures.h"
#include "platform/render/batcher.h"
#include "platform/render/frame_target.h"
#include "platform/render/render_stats.h"
#include "platform/render/repaint_region.h"

namespace platform {
namespace render {

class BatchReplay {
public:
    // Sets the state that never changes and makes the buffers; call once
    // with a new context.
    void Setup();
    // The context is going, and its buffers with it.
    void Release();
    // Orphaned, then filled: the driver may still be reading the last copy,
    // and it hands over fresh storage rather than waiting for it. The upload
    // comes before the frame's clear and draws (see driver_quirks.h).
    void Upload(const Recording& frame);
    // Replays the steps, only inside clip when there is one; the frame's
    // start is the target's.
    void Replay(const Recording& frame, const RepaintRegion::Rect* clip, int logical_w, int logical_h,
                FrameTarget& target, TextureStore& textures, RenderStats* stats);

    // Replays the clears and quads whose steps (batcher.h) lie in [from,
    // to), inside clip when there is one, over what the target holds; the
    // caller has started the frame and set the scissor.
    void ReplaySteps(const Recording& frame, const RepaintRegion::Rect* clip, uint32_t from, uint32_t to,
                     int logical_w, int logical_h, TextureStore& textures, RenderStats* stats);
    // Copies a texture of the logical size onto each rectangle, pixel for
    // pixel, its rows taken top to bottom: one draw call. A premultiplied
    // one is laid over what is there (GL_ONE, GL_ONE_MINUS_SRC_ALPHA).
    void DrawCopy(uint32_t gl_texture, const std::vector<RepaintRegion::Rect>& rects, int logical_w, int logical_h,
                  RenderStats* stats, bool premultiplied = false);
    // Quads replayed from now on blend into a target of premultiplied alpha
    // (the top picture of the layer cache): the colour as usual, the alpha
    // as coverage, an added colour leaving it as it was. Off again before
    // drawing into a frame.
    void BlendPremultiplied(bool on);

private:
    // A batch drawn again for one rectangle: of a long batch, only its quads
    // that reach into it (the driver sets up every triangle it is given,
    // however little of it the scissor lets through). Shorter ones go whole.
    static constexpr uint32_t kLeastQuadsPicked = 8;

    void ApplyState(HTEXTURE tex, int blend);
    // Binds the index buffer, grown to cover this many quads in both splits.
    void CoverQuads(size_t quads);
    void DrawBatch(const Batch& b, int logical_w, int logical_h, RenderStats* stats);
    void DrawBatchIn(const Recording& frame, const Batch& b, const RepaintRegion::Rect& clip, int logical_w,
                     int logical_h, RenderStats* stats);

    uint32_t vertex_buffer_ = 0;
    uint32_t index_buffer_ = 0;
    size_t indexed_quads_ = 0;  // quads the index buffer covers
    std::vector<uint32_t> picked_;
    // The state last set on the context, to skip redundant calls.
    int gl_blend_ = -1;
    int gl_textured_ = -1;
    bool premultiplied_ = false;
};

}  // namespace render
}  // namespace platform
