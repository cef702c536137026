// Leaves out the parts of a frame's quads that change no pixel, before the
// frame goes to the driver: what a later quad paints over with opaque
// texels, what shows clear texels only, black blended over black, quads of
// no alpha and quads outside the view. On a software renderer every
// blended pixel costs, and a level's background stacks planes that each
// run down to the screen's bottom edge, transparent above their ridges; a
// fade's black panel covers the whole screen, most of it still black.
//
// The algorithm, for a view of the logical size (everything here is in
// whole pixels):
//  0. A quad of no alpha, or wholly outside the view, is left out. In a
//     frame recorded from its start (which clears the target black), a
//     black quad (its colour's red, green and blue 0, alpha-blended, the
//     texture's colour not added) blends black over black where the
//     quads before it that are not black have not drawn (outside the
//     bounds of them all, to whole pixels; a clear that is not black
//     counts as drawing everywhere, a black one starts them afresh). Such
//     a quad wholly outside those bounds is left out; a plain one (below)
//     takes the part outside them as empty rects of its own, cut away in
//     step 3 like its clear texels.
//  1. Each plain quad (an upright rectangle of one colour, the texture laid
//     the same way) of at least kLeastArea finds its cull rects, slice by
//     slice kSliceWidth pixels wide, from its texture's coverage map: the
//     longest band of rows that shows clear texels only, then the longest
//     on either side of it; and, for an alpha-blended quad of full alpha,
//     the same for opaque texels (an occluder). A linear filter reads half
//     a texel beyond each pixel, so the rects keep that far from texels of
//     the other kind, and at a stretched picture's edges a pixel or two of
//     what lies beneath may show through: those stay.
//  2. A grid keeps, per cell, the latest quad with an occluder there: most
//     quads have none above them and skip step 3.
//  3. A quad that a later occluder or its own empty rects cover in part is
//     cut into pieces: the columns between the rects' side edges, in each
//     the rows no rect covers, neighbouring columns of the same rows joined.
//     A piece keeps its place in the order and its batch; its texture
//     coordinates are the quad's, interpolated at the piece's edges (the
//     quad's own edges keep theirs), so the pixels that stay are those
//     drawing the quad whole gives, bar a rounding step where a
//     coordinate is interpolated afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/batcher.h"
#include "platform/render/cell_grid.h"
#include "platform/render/quad_geometry.h"
#include "platform/render/render_stats.h"
#include "platform/render/texture_facts.h"

namespace platform {
namespace render {

class OcclusionCull {
public:
    // Quads smaller than this are not worth the search: few pixels to save.
    static constexpr float kLeastArea = 48 * 48;
    // Narrower slices follow a ridge closer, but every piece is two more
    // triangles for the driver to set up (bench/NOTES.md has the figures).
    static constexpr float kSliceWidth = 32;

    // A rectangle of one quad's pixels that show opaque texels only (an
    // occluder of earlier quads) or change nothing (empty): clear texels
    // only, or black over black.
    struct CullRect {
        size_t quad;
        bool clear;
        PixelRect r;
    };

    // Rewrites a recording not yet laid out, of a screen of w x h logical
    // pixels drawn 1:1, and counts what it did into stats.
    void Apply(Recording& frame, const TextureFacts& textures, int w, int h, RenderStats* stats);

    // Of the last Apply: the cull rects found, and for each quad it left
    // the quad it came from.
    const std::vector<CullRect>& CullRects() const { return rects_; }
    const std::vector<uint32_t>& Sources() const { return sources_; }

private:
    void AddCullRects(const Recording& frame, const TextureFacts& textures, size_t quad);
    // Empty rects of a plain black quad v where it lies outside drawn, the
    // bounds of what the quads before it drew (step 0).
    void AddBlackOverBlack(const Vertex* v, size_t quad, const Box& drawn);
    // The pieces of a plain quad that its own empty rects and the
    // occluders of later quads (from first_rect on) leave, into pieces_;
    // false when they take none of it.
    bool CutAround(const Vertex* v, size_t quad, size_t first_rect);

    CellGrid grid_;
    // Work space, kept for its capacity.
    std::vector<CullRect> rects_;
    std::vector<uint32_t> latest_occluder_;  // a cell's latest quad with one, plus one
    std::vector<uint8_t> left_out_;          // of each quad: it changes no pixel
    std::vector<PixelRect> over_, pieces_;
    std::vector<float> edges_;
    std::vector<std::pair<float, float>> spans_, rows_, last_rows_;
    std::vector<uint32_t> cut_batches_, sources_, cut_steps_;
    std::vector<Vertex> cut_vertices_;
};

}  // namespace render
}  // namespace platform
