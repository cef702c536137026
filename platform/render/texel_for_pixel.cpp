#include "platform/render/texel_for_pixel.h"

#include <cmath>

namespace platform {
namespace render {

namespace {

// Whole, within a rounding error far below what a filter's weights resolve.
bool Whole(float value) {
    const float k = 1.0f / 4096;
    return std::fabs(value - std::nearbyint(value)) <= k;
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1.0f / 4096; }

}  // namespace

bool LaysTexelForPixel(const hgeQuad& q, const TextureFacts& textures) {
    if (q.tex == 0) return false;
    const hgeVertex* v = q.v;
    // Upright, corners in order: top left, top right, bottom right, bottom left.
    if (!(v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x)) return false;
    if (!(v[0].ty == v[1].ty && v[2].ty == v[3].ty && v[0].tx == v[3].tx && v[1].tx == v[2].tx)) return false;
    if (!(v[1].x > v[0].x && v[3].y > v[0].y)) return false;
    const int surface_w = textures.SurfaceWidth(q.tex), surface_h = textures.SurfaceHeight(q.tex);
    if (surface_w <= 0 || surface_h <= 0) return false;
    const float w = float(surface_w), h = float(surface_h);
    // Not stretched, not mirrored: a pixel a texel, the same way round.
    if (!Near(v[1].x - v[0].x, (v[1].tx - v[0].tx) * w) || !Near(v[3].y - v[0].y, (v[3].ty - v[0].ty) * h)) return false;
    return Whole(v[0].x) && Whole(v[0].y) && Whole(v[0].tx * w) && Whole(v[0].ty * h);
}

}  // namespace render
}  // namespace platform
