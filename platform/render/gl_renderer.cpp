#include "platform/render/gl_renderer.h"

#include <algorithm>

#include "platform/render/texel_for_pixel.h"

namespace platform {
namespace render {

GlRenderer::GlRenderer(TextureStore& textures) : textures_(textures), compare_(textures) {}

void GlRenderer::SetupContext(SDL_Window* window) {
    replay_.Setup();
    batcher_.Drop();
    target_.Attach(window);
    fragments_.Forget();
    compare_.Forget();
}

void GlRenderer::ReleaseContext() {
    batcher_.Drop();
    replay_.Release();
    target_.Detach();
    fragments_.Forget();
    compare_.Forget();
}

void GlRenderer::BeginFrame(int drawable_w, int drawable_h, const ViewRect& view, int logical_w, int logical_h) {
    frame_ = FrameGeometry{drawable_w, drawable_h, view, logical_w, logical_h};
    batcher_.BeginFrame(logical_w, logical_h);
    stats_ = RenderStats{};
    stats_.frames = 1;
    // Frames the comparison pauses for go straight to the window: a kept
    // target would only add its copy. Only frames in a kept one are signed.
    const bool compare = compare_.StartFrame();
    bool holds_last = false;
    const FrameTarget::Kind kind = target_.Begin(frame_, compare, &holds_last);
    if (!holds_last) compare_.Forget();
    compare_.Sign(kind != FrameTarget::Kind::kWindow);
    nearest_when_exact_ = options_.nearest_when_exact && view.w == logical_w && view.h == logical_h;
    if (target_.Attached() && options_.count_fragments) fragments_.Begin();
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
    batcher_.AddQuad(quad, blend, linear, nearest_as_exact, box);
    compare_.AddQuad(quad, blend, linear, box);
    ++stats_.quads;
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
    const std::vector<RepaintRegion::Rect>* rects =
        frame_end && from_start && options_.compare_frames ? compare_.Find(w, h) : nullptr;
    if (!frame.vertices.empty()) {
        if (options_.cull && target_.OneToOne()) cull_.Apply(frame, textures_, w, h, &stats_);
        batcher_.LayOut();
        replay_.Upload(frame);
    }
    if (!from_start) target_.Resume();
    if (rects) {
        for (const RepaintRegion::Rect& r : *rects) {
            replay_.Replay(frame, &r, w, h, target_, textures_, &stats_);
            target_.Drew(r);
        }
        stats_.rects_repainted += rects->size();
    } else {
        replay_.Replay(frame, nullptr, w, h, target_, textures_, &stats_);
        target_.DrewWhole();
        stats_.frames_painted_whole = 1;
    }
    target_.Flushed(show);
    batcher_.Drop();
    if (frame_end) compare_.EndFrame();
}

void GlRenderer::FinishFrame(bool show) {
    Draw(true, show);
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
