// Records a frame's clears and quads, in call order, as batches of quads
// that share texture, blend and filter: each batch is one draw call.
//
// A quad joins the latest batch of its kind among the last
// kBatchesLookedBack when it overlaps none of the batches recorded after
// that one: drawn earlier, it covers nothing they cover, so the picture is
// what drawing each quad in turn would give. Overlap is asked of a batch's
// bounds first and, only when those meet, of the grid cells its quads
// touch (many quads spread over the screen have bounds of nearly all of it
// but leave most cells free). A clear or the frame's start ends the search.
// Quads are never reordered otherwise.
//
// Until LayOut, vertices are in recording order and quad_batch says whose
// each quad is; LayOut puts each batch's quads together, in the order they
// came, and gives each batch its first quad.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/hge.h"
#include "platform/render/cell_grid.h"
#include "platform/render/quad_geometry.h"

namespace platform {
namespace render {

// One step of the replay: the frame's start, a clear, or a batch of quads.
struct Batch {
    enum Kind { kFrameStart, kClear, kQuads } kind;
    uint32_t argb;      // kClear
    uint32_t step;      // kClear: its place among the frame's clears and quads
    HTEXTURE tex;       // kQuads
    int blend;
    bool linear;        // the filter the game asked for
    // Asked for linear but drawn with the nearest texel, which gives the
    // same pixels (texel_for_pixel.h): culled as a linear quad is.
    bool nearest_as_exact;
    uint32_t first;     // the batch's first quad, once laid out
    uint32_t count;     // quads
    Box box;            // of the batch's quads
    // Of the batch's quads, once a later quad has had to pass over it;
    // kept up from then on. Most batches are never passed over.
    CellGrid::Mask cells;
    bool cells_ready;
    uint32_t first_quad;  // in recording order
};

// What the batcher recorded since the last drop: what culling rewrites and
// the replay draws.
struct Recording {
    std::vector<Vertex> vertices;       // four a quad
    std::vector<Batch> batches;
    std::vector<uint32_t> quad_batch;   // the batch of each quad, in recording order
    // Each quad's place among the clears and quads in the order they came
    // (a piece cut from a quad keeps the quad's); laid out with the vertices.
    std::vector<uint32_t> quad_step;
    bool joined_back = false;           // some quad joined a batch before the last
    size_t Quads() const { return quad_batch.size(); }
};

class Batcher {
public:
    // How many batches back a quad looks for one of its kind: enough for
    // the board's cells, whose tile, chip and mark pictures take turns, and
    // for sprites of a dozen or two pictures in turn. Looking further costs
    // a box test a batch for every quad that finds none.
    static constexpr size_t kBatchesLookedBack = 32;

    // A new frame on a logical screen of this size; what was recorded goes.
    void BeginFrame(int logical_w, int logical_h);
    void Clear(uint32_t argb);
    // blend as the quad's, less what has no meaning here (z-write); box is
    // the quad's bounds.
    void AddQuad(const hgeQuad& quad, int blend, bool linear, bool nearest_as_exact, const Box& box);
    // The same for a quad's vertices. A piece of the quad added last takes
    // its place in the order: the parts of one quad split before it is
    // recorded (flat_texels.h), drawn over nothing of each other.
    void AddQuad(const Vertex* v, HTEXTURE tex, int blend, bool linear, bool nearest_as_exact, bool piece_of_last);
    // Each batch's quads together, for the vertex buffer.
    void LayOut() { LayOut(recording_); }
    // The same for a copy of the recording.
    void LayOut(Recording& recording);
    void Drop();

    Recording& recording() { return recording_; }
    const Recording& recording() const { return recording_; }

private:
    // Fills in a batch's cells from its quads recorded so far.
    void ReadyCells(Batch& batch);
    // Puts the quad into a batch and returns its four vertices to fill in.
    Vertex* Record(HTEXTURE tex, int blend, bool linear, bool nearest_as_exact, const Box& box, uint32_t step);

    Recording recording_;
    CellGrid grid_;
    std::vector<Vertex> laid_out_;     // LayOut's work space, kept for its capacity
    std::vector<uint32_t> next_slot_;
    std::vector<uint32_t> laid_out_steps_;
    uint32_t steps_ = 0;  // clears and quads recorded since the drop
};

}  // namespace render
}  // namespace platform
