#include "platform/render/gl_renderer.h"

#include <algorithm>

#include "platform/render/flat_texels.h"
#include "platform/render/texel_for_pixel.h"

namespace platform {
namespace render {

namespace {

// At most the pixels they cover (they may overlap).
float AreaOf(const std::vector<RepaintRegion::Rect>& rects) {
    float area = 0;
    for (const RepaintRegion::Rect& r : rects) area += float(r.x1 - r.x0) * float(r.y1 - r.y0);
    return area;
}

}  // namespace

GlRenderer::GlRenderer(TextureStore& textures) : textures_(textures), compare_(textures) {}

void GlRenderer::SetupContext(SDL_Window* window) {
    replay_.Setup();
    batcher_.Drop();
    target_.Attach(window);
    layer_texture_.Attach(target_.FramebuffersAvailable());
    top_texture_.Attach(target_.FramebuffersAvailable());
    warmup_.Attach(target_.FramebuffersAvailable());
    layers_.Forget();
    fragments_.Forget();
    compare_.Forget();
}

void GlRenderer::ReleaseContext() {
    batcher_.Drop();
    replay_.Release();
    target_.Detach();
    layer_texture_.Detach();
    top_texture_.Detach();
    warmup_.Detach();
    layers_.Forget();
    fragments_.Forget();
    compare_.Forget();
}

void GlRenderer::BeginFrame(int drawable_w, int drawable_h, const ViewRect& view, int logical_w, int logical_h) {
    frame_repainted_ = 0;
    frame_ = FrameGeometry{drawable_w, drawable_h, view, logical_w, logical_h};
    batcher_.BeginFrame(logical_w, logical_h);
    stats_ = RenderStats{};
    stats_.frames = 1;
    // Frames the comparison pauses for go straight to the window: a kept
    // target would only add its copy. They are signed still where the cache
    // of still layers may serve them (a cover fading over a still screen).
    const bool compare = compare_.StartFrame();
    bool holds_last = false;
    const FrameTarget::Kind kind = target_.Begin(frame_, compare, &holds_last);
    if (!holds_last) compare_.Forget();
    const bool kept = kind != FrameTarget::Kind::kWindow;
    compare_.Sign(kept || (options_.compare_frames && LayerCacheMayServe(logical_w, logical_h)), kept);
    // Not in a context's first frame: the nearest texel and a quad of no
    // texture are other shader variants for the driver to compile before
    // anything is on screen, where the linear filter gives the same pixels
    // (driver_quirks.h).
    const bool other_variants = target_.AnyPresented() && view.w == logical_w && view.h == logical_h;
    nearest_when_exact_ = options_.nearest_when_exact && other_variants;
    plain_where_flat_ = options_.plain_where_flat && other_variants;
    if (target_.Attached() && options_.count_fragments) fragments_.Begin();
    // After the count begins: the driver builds other shaders for draws
    // that a count covers.
    warmup_.WarmNextIfDue(replay_, textures_, logical_w, logical_h);
}

void GlRenderer::Clear(uint32_t argb) {
    batcher_.Clear(argb);
    compare_.AddClear(argb, frame_.logical_w, frame_.logical_h);
}

void GlRenderer::AddQuad(const hgeQuad& quad, bool linear) {
    const int blend = quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND);  // z-write has no meaning here
    Box box{quad.v[0].x, quad.v[0].y, quad.v[0].x, quad.v[0].y};
    for (int i = 1; i < 4; ++i) {
        box.x0 = std::min(box.x0, quad.v[i].x);
        box.y0 = std::min(box.y0, quad.v[i].y);
        box.x1 = std::max(box.x1, quad.v[i].x);
        box.y1 = std::max(box.y1, quad.v[i].y);
    }
    const bool nearest_as_exact = linear && nearest_when_exact_ && LaysTexelForPixel(quad, textures_);
    stats_.quads_nearest += nearest_as_exact;
    if (!nearest_as_exact && linear && plain_where_flat_ && !(blend & BLEND_COLORADD) && AddSplitAtFlatTexels(quad, blend)) {
        ++stats_.quads_flat;
    } else {
        batcher_.AddQuad(quad, blend, linear, nearest_as_exact, box);
    }
    compare_.AddQuad(quad, blend, linear, box);
    ++stats_.quads;
}

bool GlRenderer::AddSplitAtFlatTexels(const hgeQuad& quad, int blend) {
    const FlatTexels* flat = textures_.Flat(quad.tex);
    if (!flat || flat->Empty()) return false;
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const hgeVertex& q = quad.v[i];
        v[i] = Vertex{q.x, q.y, q.tx, q.ty, {uint8_t(q.col >> 16), uint8_t(q.col >> 8), uint8_t(q.col), uint8_t(q.col >> 24)}};
    }
    if (!SplitAtFlatTexels(v, textures_.SurfaceWidth(quad.tex), textures_.SurfaceHeight(quad.tex), *flat, &split_)) {
        return false;
    }
    batcher_.AddQuad(split_.flat, 0, blend, false, false, false);
    for (int i = 0; i < split_.piece_count; ++i) batcher_.AddQuad(split_.pieces[i], quad.tex, blend, true, false, true);
    return true;
}

void GlRenderer::Draw(bool frame_end, bool show) {
    compare_.TexturesMayChange();
    if (!target_.Attached()) {  // no context: nothing can be drawn
        batcher_.Drop();
        return;
    }
    Recording& frame = batcher_.recording();
    if (frame.batches.empty()) {
        if (frame_end) compare_.EndFrame();
        return;
    }
    const int w = frame_.logical_w, h = frame_.logical_h;
    // A frame drawn in one flush over the one before needs painting only
    // where the two differ; one drawn in parts is painted whole, as each
    // part may paint over what the last one left.
    const bool from_start = frame.batches.front().kind == Batch::kFrameStart;
    const bool in_one = frame_end && from_start && options_.compare_frames;
    const std::vector<RepaintRegion::Rect>* rects = in_one ? compare_.Find(w, h) : nullptr;
    frame_repainted_ = std::max(frame_repainted_, rects ? AreaOf(*rects) / (float(w) * float(h)) : 1.0f);
    // The cache is drawn over the frame's first clears: a clear after a
    // quad would wipe it.
    clears_first_ = 0;
    bool clear_after_quad = false;
    for (const Batch& b : frame.batches) {
        if (b.kind != Batch::kClear) continue;
        if (b.step == clears_first_) {
            ++clears_first_;
        } else {
            clear_after_quad = true;
        }
    }
    const bool cached = in_one && !clear_after_quad && compare_.Signing() && LayerCacheMayServe(w, h);
    if (!cached) layers_.Skip();
    if (cached) {
        // The cache is drawn from the quads uncut: what hides a part of
        // one may move away while the cache still holds it.
        uncut_.vertices = frame.vertices;
        uncut_.batches = frame.batches;
        uncut_.quad_batch = frame.quad_batch;
        uncut_.quad_step = frame.quad_step;
        uncut_.joined_back = frame.joined_back;
    }
    if (!frame.vertices.empty() && options_.cull && target_.OneToOne()) cull_.Apply(frame, textures_, w, h, &stats_);
    if (cached) {
        UpdateLayerCache(frame, w, h);
        layers_.LeaveOutCached(frame);
    }
    if (!frame.vertices.empty()) {
        batcher_.LayOut();
        replay_.Upload(frame);
    }
    if (!from_start) target_.Resume();
    if (rects) {
        for (const RepaintRegion::Rect& r : *rects) {
            if (cached) {
                ReplayOverCache(frame, r, false, w, h);
            } else {
                replay_.Replay(frame, &r, w, h, target_, textures_, &stats_);
            }
            target_.Drew(r);
        }
        stats_.rects_repainted += rects->size();
    } else {
        if (cached) {
            ReplayOverCache(frame, RepaintRegion::Rect{0, 0, w, h}, true, w, h);
        } else {
            replay_.Replay(frame, nullptr, w, h, target_, textures_, &stats_);
        }
        target_.DrewWhole();
        stats_.frames_painted_whole = 1;
    }
    target_.Flushed(show);
    batcher_.Drop();
    if (frame_end) compare_.EndFrame();
}

bool GlRenderer::LayerCacheMayServe(int w, int h) const {
    return target_.OneToOne() && layer_texture_.MayServe(w, h);
}

void GlRenderer::UpdateLayerCache(const Recording& frame, int w, int h) {
    // The frame's clears and pieces in drawing order, by their steps'
    // signatures.
    const std::vector<RepaintRegion::Signature>& signed_steps = compare_.Signed();
    pieces_.clear();
    auto add_clears_before = [&](uint32_t step, size_t* next_batch) {
        for (; *next_batch < frame.batches.size(); ++*next_batch) {
            const Batch& b = frame.batches[*next_batch];
            if (b.kind != Batch::kClear) continue;
            if (b.step >= step) return;
            if (b.step < signed_steps.size()) {
                pieces_.push_back(LayerCache::Piece{signed_steps[b.step].hash, b.step, 0, 0, float(w), float(h), true});
            }
        }
    };
    size_t next_batch = 0;
    for (size_t q = 0; q < frame.quad_step.size(); ++q) {
        const uint32_t step = frame.quad_step[q];
        add_clears_before(step, &next_batch);
        if (step >= signed_steps.size()) continue;
        const Vertex* v = &frame.vertices[q * 4];
        const Box box = BoundsOf(v);
        const bool added = !(frame.batches[frame.quad_batch[q]].blend & BLEND_ALPHABLEND);
        pieces_.push_back(
            LayerCache::Piece{signed_steps[step].hash, step, box.x0, box.y0, box.x1, box.y1, IsPlainRect(v), added});
    }
    add_clears_before(UINT32_MAX, &next_batch);
    layers_.Update(pieces_, w, h);
    const std::vector<size_t>& cells = layers_.Redraw();
    const std::vector<size_t>& top_cells = layers_.RedrawTop();
    if (cells.empty() && top_cells.empty()) return;
    // A texture is made for the first cells drawn into it, so that the
    // first frames, and screens that never hold still, need none. Made anew
    // it holds nothing, and nothing else is cached then: no cell is before
    // its first redraw, and a new size or context starts the cache afresh.
    bool made = false;
    if ((!cells.empty() && !layer_texture_.Ready(w, h, &made)) ||
        (!top_cells.empty() && !top_texture_.Ready(w, h, &made))) {
        layers_.Forget();  // the cells just decided have no picture
        return;
    }
    batcher_.LayOut(uncut_);
    replay_.Upload(uncut_);
    RedrawCells(cells, false, w, h);
    RedrawCells(top_cells, true, w, h);
    stats_.cells_redrawn += cells.size() + top_cells.size();
}

void GlRenderer::RedrawCells(const std::vector<size_t>& cells, bool top, int w, int h) {
    if (cells.empty()) return;
    LayerCacheTexture& texture = top ? top_texture_ : layer_texture_;
    replay_.BlendPremultiplied(top);
    // Each replay sets up every triangle of the batches it draws, however
    // few pixels it keeps: cells of one run are drawn together.
    layers_.RedrawSegments(&segments_, top);
    for (const LayerCache::Segment& s : segments_) {
        texture.StartRows(s.r);
        if (top) {
            replay_.ReplaySteps(uncut_, &s.r, s.cached_until, UINT32_MAX, w, h, textures_, &stats_);
        } else {
            replay_.ReplaySteps(uncut_, &s.r, 0, s.cached_until, w, h, textures_, &stats_);
        }
    }
    replay_.BlendPremultiplied(false);
    texture.End();
}

void GlRenderer::ReplayOverCache(const Recording& frame, const RepaintRegion::Rect& r, bool whole, int w, int h) {
    const RepaintRegion::Rect* clip = whole ? nullptr : &r;
    layers_.Segments(r, &segments_);
    copies_.clear();
    for (const LayerCache::Segment& s : segments_) {
        if (s.cached_until > 0) copies_.push_back(s.r);
    }
    // The frame's clears come before its quads, and before the cache. A
    // clear of part of the target is drawn by the driver as a quad: the
    // parts the cache's picture replaces get none, nor the black a frame
    // starts from where the frame's own clear replaces it.
    if (!clip) {
        target_.StartFrame(nullptr);
        replay_.ReplaySteps(frame, nullptr, 0, clears_first_, w, h, textures_, &stats_);
    } else {
        target_.StartFrame(&r, false);
        auto clear = [&](const RepaintRegion::Rect& part) {
            if (clears_first_ == 0) {
                target_.ClearBlack(part);
            } else {
                target_.Limit(part);
            }
            replay_.ReplaySteps(frame, &part, 0, clears_first_, w, h, textures_, &stats_);
        };
        if (copies_.empty()) {
            clear(r);  // in one rather than a part at a time
        } else {
            for (const LayerCache::Segment& s : segments_) {
                if (s.cached_until == 0) clear(s.r);
            }
        }
        target_.Limit(r);
    }
    replay_.DrawCopy(layer_texture_.Texture(), copies_, w, h, &stats_);
    stats_.parts_from_cache += copies_.size();
    replay_.ReplaySteps(frame, clip, clears_first_, UINT32_MAX, w, h, textures_, &stats_);
    layers_.TopSegments(r, &segments_);
    copies_.clear();
    for (const LayerCache::Segment& s : segments_) {
        if (s.cached_until != LayerCache::kNoTop) copies_.push_back(s.r);
    }
    replay_.DrawCopy(top_texture_.Texture(), copies_, w, h, &stats_, true);
    stats_.parts_from_cache += copies_.size();
}

void GlRenderer::FinishFrame(bool show) {
    Draw(true, show);
    warmup_.FrameShown(frame_repainted_);
    fragments_.End();
    target_.Finished(show);
    finished_stats_ = stats_;
}

void GlRenderer::Present(int window_w, int window_h) {
    target_.Present(window_w, window_h);
    finished_stats_.fragments = fragments_.Take();
    last_stats_ = finished_stats_;
}

}  // namespace render
}  // namespace platform
