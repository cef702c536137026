/*
 * Tests whether four vertices form an upright rectangle of one colour, and cuts smaller quads out
 * of such a rectangle. The test comes first: the cut divides by the width and height it proves to
 * be above zero.
 */
#include "platform/render/quad_geometry.h"

namespace platform {
namespace render {

bool IsPlainRect(const Vertex* v) {
    if (!(v[0].x < v[1].x && v[0].y < v[3].y)) return false;
    if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[3].x || v[1].x != v[2].x) return false;
    if (v[0].v != v[1].v || v[2].v != v[3].v || v[0].u != v[3].u || v[1].u != v[2].u) return false;
    for (int i = 1; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            if (v[i].rgba[k] != v[0].rgba[k]) return false;
        }
    }
    return true;
}

void CutPiece(const Vertex* v, const PixelRect& p, Vertex* out) {
    const float su = (v[1].u - v[0].u) / (v[1].x - v[0].x), sv = (v[3].v - v[0].v) / (v[3].y - v[0].y);
    // Copying first carries the colour over. out must not be v, whose corners are still read
    // below.
    for (int i = 0; i < 4; ++i) out[i] = v[i];
    out[0].x = out[3].x = p.x0, out[1].x = out[2].x = p.x1;
    out[0].y = out[1].y = p.y0, out[2].y = out[3].y = p.y1;
    // With x from 0 to 100 and u from 0 to 0.5, a piece starting at x = 20 gets u = 0.1.
    out[0].u = out[3].u = p.x0 == v[0].x ? v[0].u : v[0].u + (p.x0 - v[0].x) * su;
    out[1].u = out[2].u = p.x1 == v[1].x ? v[1].u : v[0].u + (p.x1 - v[0].x) * su;
    out[0].v = out[1].v = p.y0 == v[0].y ? v[0].v : v[0].v + (p.y0 - v[0].y) * sv;
    out[2].v = out[3].v = p.y1 == v[3].y ? v[3].v : v[0].v + (p.y1 - v[0].y) * sv;
}

}  // namespace render
}  // namespace platform
