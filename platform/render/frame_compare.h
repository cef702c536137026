// Compares a frame with the one before, for a target that keeps its pixels
// from frame to frame: each clear and quad is signed (a hash of all that
// decides its pixels, with its bounds and shape), and the repaint region
// of the two lists of signatures says where the new frame must be painted
// (repaint_region.h), outlines narrowing what a moved picture may light
// (outline.h).
//
// Frames whose comparison finds nearly everything changed twice in a row
// (thousands of moving sprites, a cover fading over the screen) stop the
// comparison for kFramesUncompared frames: it only costs them. One such
// frame alone is often a screen-wide layer that steps now and then (a band
// of waves drawn at whole pixels), and the frames after it change little.
// Frames the comparison pauses for may still be signed: the cache of still
// layers (layer_cache.h) goes by the signatures too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/hge.h"
#include "platform/render/outline.h"
#include "platform/render/quad_geometry.h"
#include "platform/render/repaint_region.h"
#include "platform/render/texture_facts.h"

namespace platform {
namespace render {

class FrameCompare {
public:
    // A longer pause saves more comparisons in a storm of sprites, and
    // paints more frames whole after it ends.
    static constexpr int kFramesUncompared = 15;
    // One frame that changed wholly is often a layer that stepped: pausing
    // after it would paint the still frames after it whole.
    static constexpr int kWhollyChangedBeforePause = 2;

    explicit FrameCompare(const TextureFacts& textures);

    // A new frame: false while the comparison pauses, and the frame is not
    // to be kept for it.
    bool StartFrame();
    // Whether this frame's clears and quads are signed and, kept (drawn
    // into a target that keeps it), whether it is the frame the next one
    // is compared with. A frame not kept is compared with none.
    void Sign(bool on, bool kept) {
        signing_ = on;
        kept_ = on && kept;
    }
    bool Signing() const { return signing_; }
    // This frame's signatures so far, in drawing order.
    const std::vector<RepaintRegion::Signature>& Signed() const { return signatures_; }
    void AddClear(uint32_t argb, int w, int h);
    void AddQuad(const hgeQuad& quad, int blend, bool linear, const Box& box);
    // A texture may be written before the next quad: its version is looked
    // up again.
    void TexturesMayChange() { version_tex_ = 0; }
    // The rectangles to paint again, for a frame drawn over the one before
    // in one flush on a w x h screen; null when it is to be painted whole.
    const std::vector<RepaintRegion::Rect>* Find(int w, int h);
    // The frame's signatures become those the next frame is compared with.
    void EndFrame();
    // The target no longer holds the last frame signed.
    void Forget() { last_valid_ = false; }

private:
    uint64_t QuadHash(const hgeQuad& quad, int blend, bool linear);

    const TextureFacts& textures_;
    RepaintRegion region_;
    std::vector<RepaintRegion::Signature> signatures_, last_;
    std::vector<QuadShape> shapes_, last_shapes_;
    bool signing_ = false;
    bool kept_ = false;
    bool last_valid_ = false;  // the target holds what last_ drew
    int frames_uncompared_ = 0;
    int wholly_changed_in_a_row_ = 0;
    // The version of the texture a quad used last, looked up once a batch
    // of quads of the same texture.
    HTEXTURE version_tex_ = 0;
    uint32_t version_ = 0;
};

}  // namespace render
}  // namespace platform
