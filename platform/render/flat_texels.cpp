#include "platform/render/flat_texels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace platform {
namespace render {

namespace {

// Along one axis of a quad from a to b showing texel coordinates ta to tb
// (tb below ta when mirrored): the whole pixels [*first, *end) inside the
// quad whose linear samples read texels [t0, t1) alone. A pixel's centre c
// samples at s = ta + (c - a) * (tb - ta) / (b - a) - 0.5, reading texels
// floor(s) and floor(s) + 1.
bool FlatRange(float a, float b, float ta, float tb, int t0, int t1, float* first, float* end) {
    // Far above the sampler's rounding, far below a pixel's worth of texels.
    const float margin = 1.0f / 16;
    const float k = (tb - ta) / (b - a);
    const float s_lo = float(t0) + margin, s_hi = float(t1 - 1) - margin;
    if (k == 0 || s_hi < s_lo) return false;
    float c0 = a + (s_lo + 0.5f - ta) / k, c1 = a + (s_hi + 0.5f - ta) / k;
    if (c0 > c1) std::swap(c0, c1);
    *first = std::max(std::ceil(c0 - 0.5f), std::ceil(a));
    *end = std::min(std::floor(c1 - 0.5f) + 1, std::floor(b));
    return *end > *first;
}

}  // namespace

FlatTexels FindFlatTexels(const uint32_t* argb, int w, int h) {
    FlatTexels f;
    if (!argb || w <= 0 || h <= 0) return f;
    const int cx = w / 2, cy = h / 2;
    const uint32_t colour = argb[size_t(cy) * w + cx];
    const uint32_t* centre_row = argb + size_t(cy) * w;
    int x0 = cx, x1 = cx + 1;
    while (x0 > 0 && centre_row[x0 - 1] == colour) --x0;
    while (x1 < w && centre_row[x1] == colour) ++x1;
    auto holds = [&](int y) {
        const uint32_t* row = argb + size_t(y) * w;
        return std::all_of(row + x0, row + x1, [&](uint32_t texel) { return texel == colour; });
    };
    int y0 = cy, y1 = cy + 1;
    while (y0 > 0 && holds(y0 - 1)) --y0;
    while (y1 < h && holds(y1)) ++y1;
    f.x0 = x0, f.y0 = y0, f.x1 = x1, f.y1 = y1;
    f.argb = colour;
    return f;
}

bool SplitAtFlatTexels(const Vertex* v, int tex_w, int tex_h, const FlatTexels& f, FlatSplit* out) {
    // Clear texels are culling's to leave out.
    if (f.Empty() || (f.argb >> 24) == 0 || tex_w <= 0 || tex_h <= 0 || !IsPlainRect(v)) return false;
    PixelRect r{};
    if (!FlatRange(v[0].x, v[1].x, v[0].u * float(tex_w), v[1].u * float(tex_w), f.x0, f.x1, &r.x0, &r.x1) ||
        !FlatRange(v[0].y, v[3].y, v[0].v * float(tex_h), v[3].v * float(tex_h), f.y0, f.y1, &r.y0, &r.y1)) {
        return false;
    }
    if ((r.x1 - r.x0) * (r.y1 - r.y0) < FlatSplit::kLeastArea) return false;
    const uint8_t texel[4] = {uint8_t(f.argb >> 16), uint8_t(f.argb >> 8), uint8_t(f.argb), uint8_t(f.argb >> 24)};
    const float xs[4] = {r.x0, r.x1, r.x1, r.x0}, ys[4] = {r.y0, r.y0, r.y1, r.y1};
    for (int i = 0; i < 4; ++i) {
        Vertex& corner = out->flat[i];
        corner.x = xs[i], corner.y = ys[i], corner.u = 0, corner.v = 0;
        for (int k = 0; k < 4; ++k) corner.rgba[k] = uint8_t((texel[k] * v[0].rgba[k] + 127) / 255);
    }
    const float x0 = v[0].x, x1 = v[1].x, y0 = v[0].y, y1 = v[3].y;
    const PixelRect around[4] = {
        {x0, y0, x1, r.y0},    // above
        {x0, r.y0, r.x0, r.y1},  // left
        {r.x1, r.y0, x1, r.y1},  // right
        {x0, r.y1, x1, y1},    // below
    };
    out->piece_count = 0;
    for (const PixelRect& p : around) {
        if (p.x1 > p.x0 && p.y1 > p.y0) CutPiece(v, p, out->pieces[out->piece_count++]);
    }
    return true;
}

}  // namespace render
}  // namespace platform
