// Where a stretched picture shows one colour, drawn there without its
// texture. A panel stretched over the screen (the clouds and fades that
// cover it between screens, the panels of dialogs) is mostly the one
// colour of its inside; a software renderer filters a texel for every
// pixel of it, and fills a quad of one colour in about half the time.
//
// The algorithm:
//  1. At each upload, a picture's flat texels: from the texel at its
//     centre, the run of that texel's colour along its row, grown up and
//     down over the rows whose texels under the run all hold it. One
//     rectangle, found in a pass over it; not always the largest.
//  2. A plain quad (quad_geometry.h) drawn with the linear filter and its
//     colour modulated, whose pixels read flat texels alone over an area
//     of at least kLeastArea, is drawn as that rectangle of whole pixels,
//     untextured in the colour the texel modulated by the quad's colour
//     gives (rounded as the driver rounds the product of two 8-bit
//     values), and the pieces of the quad around it (CutPiece: their
//     coordinates interpolated afresh at the new edges may put a pixel
//     beside one a rounding step away, as culling's pieces may). A linear
//     sample reads the texels either side of its point, so the rectangle
//     takes the pixels whose points lie a margin inside the flat texels'
//     centres.
#pragma once

#include <cstdint>

#include "platform/render/quad_geometry.h"

namespace platform {
namespace render {

// A rectangle of texels of one colour, x1 and y1 past the end.
struct FlatTexels {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    uint32_t argb = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// Of w x h pixels 0xAARRGGBB, rows w apart (step 1).
FlatTexels FindFlatTexels(const uint32_t* argb, int w, int h);

// A quad split at its flat texels: the untextured rectangle and up to four
// pieces of the quad that keep the texture.
struct FlatSplit {
    // Splitting costs pieces and draw calls: effects' sprites, many and
    // overlapping, would break into batches of a quad or two each. Panels
    // and covers have far more than this.
    static constexpr float kLeastArea = 256 * 256;

    Vertex flat[4];
    Vertex pieces[4][4];
    int piece_count = 0;
};

// Step 2 for the plain quad v on a texture of tex_w x tex_h texels with
// flat texels f; false when it is not to be split.
bool SplitAtFlatTexels(const Vertex* v, int tex_w, int tex_h, const FlatTexels& f, FlatSplit* out);

}  // namespace render
}  // namespace platform
