// The plain data the renderer's parts pass between them: a quad's vertices
// as they go to the vertex buffer, the bounds of quads, and rectangles of
// whole pixels. Everything is in logical pixels, y down.
#pragma once

#include <cstdint>

namespace platform {
namespace render {

// One corner of a quad as the driver reads it. A quad is four in a row:
// v[0] top left, v[1] top right, v[2] bottom right, v[3] bottom left when
// it is laid out as an upright rectangle.
struct Vertex {
    float x, y, u, v;
    uint8_t rgba[4];
};

// The bounds of quads.
struct Box {
    float x0, y0, x1, y1;
    // Touching counts: a shared edge may light a pixel of both.
    bool Overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    void Add(const Box& o) {
        x0 = x0 < o.x0 ? x0 : o.x0;
        y0 = y0 < o.y0 ? y0 : o.y0;
        x1 = x1 > o.x1 ? x1 : o.x1;
        y1 = y1 > o.y1 ? y1 : o.y1;
    }
};

// The bounds of four vertices.
inline Box BoundsOf(const Vertex* v) {
    Box box{v[0].x, v[0].y, v[0].x, v[0].y};
    for (int i = 1; i < 4; ++i) box.Add(Box{v[i].x, v[i].y, v[i].x, v[i].y});
    return box;
}

// A rectangle of whole pixels (a 1:1 view), x1 and y1 past the end.
struct PixelRect {
    float x0, y0, x1, y1;
};

// An upright rectangle with the texture laid the same way, of one colour.
bool IsPlainRect(const Vertex* v);

// The part of a plain rectangle v (IsPlainRect) that lies in p, as a quad
// of its own into out: the texture follows, and where p meets one of v's
// own edges that edge keeps its own coordinates.
void CutPiece(const Vertex* v, const PixelRect& p, Vertex* out);

}  // namespace render
}  // namespace platform
