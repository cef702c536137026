/*
 * Turns a frame's clears and quads into a list of signatures, with a parallel list of shapes, and
 * hands both frames' lists to the repaint region. EndFrame swaps the new lists into the place of
 * the old, so Find must come before it. Repeated frames without a partial result make StartFrame
 * report a pause.
 */
#include "platform/render/frame_compare.h"

#include <cstring>

namespace platform {
namespace render {

FrameCompare::FrameCompare(const TextureFacts& textures) : textures_(textures) {
    region_.SetOutline([this](bool now, size_t index, std::vector<RepaintRegion::Signature>& parts) {
        // The region asks by signature index, so each shape list must stay in step with its
        // signatures.
        const std::vector<QuadShape>& shapes = now ? shapes_ : last_shapes_;
        return index < shapes.size() && OutlineQuad(shapes[index], textures_, parts);
    });
}

bool FrameCompare::StartFrame() {
    signatures_.clear();
    shapes_.clear();
    version_tex_ = 0;
    if (frames_uncompared_ == 0) return true;
    --frames_uncompared_;
    return false;
}

void FrameCompare::AddClear(uint32_t argb, int w, int h) {
    if (!signing_) return;
    // The constant's low 32 bits are zero, so argb fills them unchanged and clears of different
    // colours hash differently.
    signatures_.push_back(RepaintRegion::Signature{0xC1EA400000000000ull ^ argb, 0, 0, float(w), float(h)});
    // An empty shape holds the clear's place, keeping later quads at their signatures' indices.
    shapes_.push_back(QuadShape{});
}

void FrameCompare::AddQuad(const hgeQuad& quad, int blend, bool linear, const Box& box) {
    if (!signing_) return;
    signatures_.push_back(RepaintRegion::Signature{QuadHash(quad, blend, linear), box.x0, box.y0, box.x1, box.y1});
    QuadShape shape{};
    if (quad.tex != 0) {
        shape.tex = quad.tex;
        shape.version = version_;  // QuadHash looked it up
        for (int i = 0; i < 4; ++i) {
            shape.x[i] = quad.v[i].x, shape.y[i] = quad.v[i].y;
            shape.u[i] = quad.v[i].tx, shape.v[i] = quad.v[i].ty;
        }
    }
    shapes_.push_back(shape);
}

uint64_t FrameCompare::QuadHash(const hgeQuad& quad, int blend, bool linear) {
    if (quad.tex != version_tex_) {
        version_tex_ = quad.tex;
        version_ = quad.tex != 0 ? textures_.Version(quad.tex) : 0;
    }
    uint64_t h = 0x8A5CD789635D2DFFull;
    // Multiplying between words makes their order count: the same vertices in another order hash
    // differently.
    auto mix = [&h](uint64_t word) {
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
    };
    auto bits = [](float f) {
        uint32_t b;
        std::memcpy(&b, &f, sizeof b);
        return uint64_t(b);
    };
    for (const hgeVertex& v : quad.v) {
        mix(bits(v.x) | bits(v.y) << 32);
        mix(bits(v.tx) | bits(v.ty) << 32);
    }
    mix(uint64_t(quad.v[0].col) | uint64_t(quad.v[1].col) << 32);
    mix(uint64_t(quad.v[2].col) | uint64_t(quad.v[3].col) << 32);
    mix(uint64_t(quad.tex) | uint64_t(uint32_t(blend)) << 32 | uint64_t(linear) << 48);
    // A texture rewritten under the same handle changes the hash through its version.
    mix(version_);
    return h;
}

const std::vector<RepaintRegion::Rect>* FrameCompare::Find(int w, int h) {
    if (!kept_ || !last_valid_) return nullptr;
    const bool in_parts = region_.Find(last_, signatures_, w, h);
    if (in_parts) {
        wholly_changed_in_a_row_ = 0;
        return &region_.Rects();
    }
    // The pause leaves the count standing, so after it a single wholly changed frame pauses again;
    // only a frame found in parts resets it.
    if (++wholly_changed_in_a_row_ >= kWhollyChangedBeforePause) frames_uncompared_ = kFramesUncompared;
    return nullptr;
}

void FrameCompare::EndFrame() {
    last_.swap(signatures_);
    signatures_.clear();
    last_shapes_.swap(shapes_);
    shapes_.clear();
    // A frame signed but not kept leaves nothing in a target to paint over, so the next Find
    // returns null.
    last_valid_ = kept_;
}

}  // namespace render
}  // namespace platform
