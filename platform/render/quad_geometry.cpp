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

}  // namespace render
}  // namespace platform
