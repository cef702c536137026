// Where a quad that moved, turned or grew can light pixels, closer than its
// bounds: a turning tree or a breathing figure changes every frame, and
// the cells under its bounds would be painted again with all that lies
// above and below; mostly clear, it lights far fewer.
//
// For a textured parallelogram whose texture is laid as an upright
// rectangle within the picture, the texel rows are taken in bands about
// kOutlineStep pixels high; each band's lit columns (coverage_map.h), widened by
// the half texel a sample reaches, are mapped to the screen by the quad's
// affine map, and the bounds of each mapped band go out as one rectangle.
// Anything else keeps its bounds: other shapes, small quads (not worth
// it), a picture written since the quad was signed, and a picture that
// shows texels at an edge where the repeat would bring in the far edge's.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hge.h"
#include "platform/render/repaint_region.h"
#include "platform/render/texture_facts.h"

namespace platform {
namespace render {

// A signed quad's corners, texture coordinates and picture, and the
// picture's version when it was signed.
struct QuadShape {
    HTEXTURE tex;  // 0: a clear, or a quad of no picture
    uint32_t version;
    float x[4], y[4], u[4], v[4];
};

// Bands of rows are this many pixels high: lower ones follow a shape more
// closely but each is a rectangle more for the repaint region to join.
constexpr float kOutlineStep = 16;
// A tall picture is taken in no more bands than this: each is a look
// along its rows, and a rectangle more to join.
constexpr int kMostOutlineBands = 48;
// Quads smaller than this keep their bounds: a few cells at most.
constexpr float kLeastOutlinedArea = 64 * 64;

// Puts rectangles that hold every pixel the quad may light into parts and
// returns true; false when its bounds stand.
bool OutlineQuad(const QuadShape& shape, const TextureFacts& textures, std::vector<RepaintRegion::Signature>& parts);

}  // namespace render
}  // namespace platform
