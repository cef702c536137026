#include "platform/render/outline.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace render {

bool OutlineQuad(const QuadShape& s, const TextureFacts& textures, std::vector<RepaintRegion::Signature>& parts) {
    if (s.tex == 0 || textures.Version(s.tex) != s.version) return false;
    // A parallelogram: both of the driver's triangles lay the texture by
    // one affine map. (NaN corners fail every test here.)
    const float ex = s.x[0] + s.x[2] - s.x[1] - s.x[3], ey = s.y[0] + s.y[2] - s.y[1] - s.y[3];
    if (!(std::fabs(ex) <= 0.01f && std::fabs(ey) <= 0.01f)) return false;
    // The texture laid as a rectangle within the picture, u along the top
    // edge and v down the left one.
    if (s.u[0] != s.u[3] || s.u[1] != s.u[2] || s.v[0] != s.v[1] || s.v[2] != s.v[3]) return false;
    if (s.u[0] == s.u[1] || s.v[0] == s.v[3]) return false;
    for (int i = 0; i < 4; ++i) {
        if (!(s.u[i] >= 0 && s.u[i] <= 1 && s.v[i] >= 0 && s.v[i] <= 1)) return false;
    }
    const float bw = std::max(std::max(s.x[0], s.x[1]), std::max(s.x[2], s.x[3])) -
                     std::min(std::min(s.x[0], s.x[1]), std::min(s.x[2], s.x[3]));
    const float bh = std::max(std::max(s.y[0], s.y[1]), std::max(s.y[2], s.y[3])) -
                     std::min(std::min(s.y[0], s.y[1]), std::min(s.y[2], s.y[3]));
    if (!(bw * bh >= kLeastOutlinedArea)) return false;
    const int tw = textures.SurfaceWidth(s.tex), th = textures.SurfaceHeight(s.tex);
    const CoverageMap* coverage = textures.Coverage(s.tex);
    if (tw <= 0 || th <= 0 || !coverage) return false;
    const float ua = std::min(s.u[0], s.u[1]) * float(tw), ub = std::max(s.u[0], s.u[1]) * float(tw);
    const float va = std::min(s.v[0], s.v[3]) * float(th), vb = std::max(s.v[0], s.v[3]) * float(th);
    const int col0 = int(std::floor(ua)), col1 = int(std::ceil(ub));
    const int row0 = int(std::floor(va)), row1 = int(std::ceil(vb));
    // Linear filtering reads a texel to either side, and the picture
    // repeats: at its edge, the far edge's texels may show.
    int first = 0, end = 0;
    auto lit = [&](int c0, int c1, int r0, int r1) {
        return !coverage->LitColumns(c0, c1, r0, r1, &first, &end) || first < end;
    };
    if ((col0 == 0 && lit(tw - 1, tw, row0 - 1, row1 + 1)) || (col1 == tw && lit(0, 1, row0 - 1, row1 + 1)) ||
        (row0 == 0 && lit(col0 - 1, col1 + 1, th - 1, th)) || (row1 == th && lit(col0 - 1, col1 + 1, 0, 1))) {
        return false;
    }
    // From texel coordinates to the screen, clamped to the quad.
    const float du = (s.u[1] - s.u[0]) * float(tw), dv = (s.v[3] - s.v[0]) * float(th);
    auto at = [&](float tx, float ty, float* x, float* y) {
        const float a = std::min(std::max((tx - s.u[0] * float(tw)) / du, 0.0f), 1.0f);
        const float b = std::min(std::max((ty - s.v[0] * float(th)) / dv, 0.0f), 1.0f);
        *x = s.x[0] + a * (s.x[1] - s.x[0]) + b * (s.x[3] - s.x[0]);
        *y = s.y[0] + a * (s.y[1] - s.y[0]) + b * (s.y[3] - s.y[0]);
    };
    const float height = std::hypot(s.x[3] - s.x[0], s.y[3] - s.y[0]);
    const int bands = std::min(std::max(int(std::ceil(height / kOutlineStep)), 1), kMostOutlineBands);
    for (int k = 0; k < bands; ++k) {
        const int r0 = row0 + (row1 - row0) * k / bands, r1 = row0 + (row1 - row0) * (k + 1) / bands;
        if (r1 <= r0) continue;
        // The pixels of texel rows [r0, r1) sample the rows either side.
        if (!coverage->LitColumns(col0 - 1, col1 + 1, r0 - 1, r1 + 1, &first, &end)) return false;
        if (first >= end) continue;
        // A pixel samples a texel within half a texel beyond it.
        const float tx0 = float(first) - 0.5f, tx1 = float(end) + 0.5f;
        float x[4], y[4];
        at(tx0, float(r0), &x[0], &y[0]);
        at(tx1, float(r0), &x[1], &y[1]);
        at(tx1, float(r1), &x[2], &y[2]);
        at(tx0, float(r1), &x[3], &y[3]);
        parts.push_back(RepaintRegion::Signature{0, std::min(std::min(x[0], x[1]), std::min(x[2], x[3])),
                                                 std::min(std::min(y[0], y[1]), std::min(y[2], y[3])),
                                                 std::max(std::max(x[0], x[1]), std::max(x[2], x[3])),
                                                 std::max(std::max(y[0], y[1]), std::max(y[2], y[3]))});
    }
    return true;
}

}  // namespace render
}  // namespace platform
