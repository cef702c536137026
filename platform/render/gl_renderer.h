// The renderer: draws the engine's quads with OpenGL 2.1 fixed-function
// state, in small parts that each do one job, run in this order.
//
//   batcher.h         records clears and quads as batches (a draw call each),
//                     those laid texel for pixel to be drawn with the
//                     nearest texel (texel_for_pixel.h), stretched ones
//                     untextured where they show one colour (flat_texels.h)
//   frame_compare.h   signs each clear and quad, and finds where a frame
//                     differs from the one before (repaint_region.h,
//                     outline.h)
//   occlusion_cull.h  leaves out what changes no pixel (coverage_map.h)
//   batch_replay.h    uploads the vertices and replays the batches, whole
//                     or in the repaint region's rectangles
//   layer_cache.h     keeps a picture of the layers that stay still, cell
//                     by cell, drawn under what changes in a repaint or
//                     a frame painted whole, and one of the still layers
//                     over it (layer_cache_texture.h)
//   frame_target.h    where the frame is drawn and when it is shown
//   driver_quirks.h   what is done for one driver (Mesa's llvmpipe)
//   draw_state_warmup.h  draws every state once ahead, while the screen
//                     holds still, for drivers that build shaders as
//                     states are first drawn
//
// Culling, the batcher, outlines, the repaint region and the layer cache's
// bookkeeping are plain functions of plain data, tested without GL.
//
// Words used here, and what they stood for in older code and history:
//   batch         a run of quads of one texture, blend and filter
//   cull rect     a rectangle of a quad's pixels that shows opaque texels
//                 only (an occluder) or clear ones only (empty): a "band"
//   piece         what is left of a quad cut around cull rects
//   signature     a clear's or quad's hash and bounds: a "mark"
//   render target the framebuffer or back buffer a frame is drawn into:
//                 the "picture"
//   evict         a texture gives up its GL copy: it "rests"
#pragma once

#include <cstdint>

#include "platform/gl_textures.h"
#include "platform/hge.h"
#include "platform/render/batch_replay.h"
#include "platform/render/batcher.h"
#include "platform/render/draw_state_warmup.h"
#include "platform/render/flat_texels.h"
#include "platform/render/fragment_counter.h"
#include "platform/render/frame_compare.h"
#include "platform/render/frame_target.h"
#include "platform/render/layer_cache.h"
#include "platform/render/layer_cache_texture.h"
#include "platform/render/occlusion_cull.h"
#include "platform/render/render_stats.h"
#include "platform/sdl_letterbox.h"

struct SDL_Window;

namespace platform {
namespace render {

class GlRenderer {
public:
    explicit GlRenderer(TextureStore& textures);

    void SetOptions(const RenderOptions& options) { options_ = options; }
    const RenderOptions& Options() const { return options_; }
    // Of the last frame presented.
    const RenderStats& LastFrameStats() const { return last_stats_; }

    // Sets the state that never changes and makes the buffers; call once
    // with a new context. Frames are presented in window, if any.
    void SetupContext(SDL_Window* window = nullptr);
    // The context is going (and its buffers with it): what is recorded is
    // dropped, nothing is drawn.
    void ReleaseContext();
    // Blacks the whole drawable (the letterbox bars) and maps the logical
    // screen onto the view; drawing and clearing stay inside the view.
    void BeginFrame(int drawable_w, int drawable_h, const ViewRect& view, int logical_w, int logical_h);
    void Clear(uint32_t argb);
    void AddQuad(const hgeQuad& quad, bool linear);
    // Draws what is recorded, into the window's back buffer too. Needed
    // before anything that reads the window or changes a texture the
    // recorded quads use.
    void Flush() { Draw(false, true); }
    // Draws the rest of the frame, which ends here. Unless shown, it is
    // only handed to the driver, and ResolveFrame (before the next frame
    // begins) puts it into the window's back buffer.
    void FinishFrame(bool show = true);

    bool FrameUnpresented() const { return target_.Unpresented(); }
    // The finished frame only handed to the driver is drawn by now.
    bool FrameDrawn() { return target_.DrawnByDriver(); }
    void ResolveFrame() { target_.Resolve(); }
    // Puts the finished frame on screen, in a window of this size.
    void Present(int window_w, int window_h);
    void ShowWholeNext() { target_.ShowWholeNext(); }
    bool AnyFramePresented() const { return target_.AnyPresented(); }

private:
    void Draw(bool frame_end, bool show);
    // Records the quad as its untextured flat part and the pieces around
    // it (flat_texels.h); false when it is not to be split.
    bool AddSplitAtFlatTexels(const hgeQuad& quad, int blend);
    // Whether the layer cache can serve a frame of w x h in this target; it
    // serves frames signed and drawn in one flush, whole or in parts.
    bool LayerCacheMayServe(int w, int h) const;
    // Decides what the cache holds from what culling left of the frame, and
    // draws the cells it is to hold anew from the quads uncut (uncut_).
    void UpdateLayerCache(const Recording& frame, int w, int h);
    // Draws the cells into the cache's picture: of the runs from the start,
    // or of the top runs.
    void RedrawCells(const std::vector<size_t>& cells, bool top, int w, int h);
    // Paints r (the whole screen when whole): the frame's first clears, the
    // cache where it serves, then the quads (cut around it), then the top
    // runs' picture where it serves.
    void ReplayOverCache(const Recording& frame, const RepaintRegion::Rect& r, bool whole, int w, int h);

    TextureStore& textures_;
    RenderOptions options_;
    Batcher batcher_;
    FrameCompare compare_;
    OcclusionCull cull_;
    BatchReplay replay_;
    FrameTarget target_;
    FragmentCounter fragments_;
    LayerCache layers_;
    LayerCacheTexture layer_texture_;
    LayerCacheTexture top_texture_{true};
    DrawStateWarmup warmup_;
    // The largest share of the screen a flush of this frame repainted.
    float frame_repainted_ = 0;
    // Work space, kept for its capacity.
    Recording uncut_;
    std::vector<LayerCache::Piece> pieces_;
    std::vector<LayerCache::Segment> segments_;
    std::vector<RepaintRegion::Rect> copies_;
    uint32_t clears_first_ = 0;  // the frame's clears before its first quad
    FrameGeometry frame_{};
    bool nearest_when_exact_ = false;  // for this frame
    bool plain_where_flat_ = false;    // for this frame
    FlatSplit split_;
    RenderStats stats_, finished_stats_, last_stats_;
};

}  // namespace render

using render::GlRenderer;

}  // namespace platform
