/*
 * Groups a frame's quads into batches of equal texture and state, to be drawn with fewer calls.
 * BeginFrame starts a recording, Clear and AddQuad append to it in painting order, and Record may
 * put a quad into an earlier batch when nothing between them is in its way. Vertices stay in order
 * of arrival until LayOut gathers each batch's quads into one run, which drawing by first and
 * count depends on.
 */
#include "platform/render/batcher.h"

#include <algorithm>

namespace platform {
namespace render {

void Batcher::Drop() {
    recording_.vertices.clear();
    recording_.batches.clear();
    recording_.quad_batch.clear();
    recording_.quad_step.clear();
    recording_.joined_back = false;
    steps_ = 0;
}

// The frame start is itself a batch, so a recording is never without one, and Record's search
// stops there.
void Batcher::BeginFrame(int logical_w, int logical_h) {
    Drop();
    grid_.Resize(logical_w, logical_h);
    Batch start{};
    start.kind = Batch::kFrameStart;
    recording_.batches.push_back(start);
}

// A clear takes a step of its own and is not a quad batch, so no later quad can join a batch from
// before it.
void Batcher::Clear(uint32_t argb) {
    Batch c{};
    c.kind = Batch::kClear;
    c.argb = argb;
    c.step = steps_++;
    recording_.batches.push_back(c);
}

// Works out a batch's cells only when a box overlap first calls for them. The batch must be an
// element of recording_.batches, since its index comes from its address, and the vertices must
// still be in order of arrival.
void Batcher::ReadyCells(Batch& batch) {
    if (batch.cells_ready) return;
    const uint32_t index = uint32_t(&batch - recording_.batches.data());
    for (size_t q = batch.first_quad; q < recording_.quad_batch.size(); ++q) {
        if (recording_.quad_batch[q] != index) continue;
        batch.cells.Add(grid_.MaskOf(BoundsOf(&recording_.vertices[q * 4])));
    }
    batch.cells_ready = true;
}

void Batcher::AddQuad(const hgeQuad& quad, int blend, bool linear, bool nearest_as_exact, const Box& box) {
    // The pointer leads into the vertex array and holds only until the next Record, which may move
    // that array.
    Vertex* out = Record(quad.tex, blend, linear, nearest_as_exact, box, steps_++);
    for (const hgeVertex& v : quad.v) {
        out->x = v.x;
        out->y = v.y;
        out->u = v.tx;
        out->v = v.ty;
        // From packed ARGB to bytes in RGBA order: 0x80FF4020 becomes FF, 40, 20, 80.
        out->rgba[0] = uint8_t(v.col >> 16);
        out->rgba[1] = uint8_t(v.col >> 8);
        out->rgba[2] = uint8_t(v.col);
        out->rgba[3] = uint8_t(v.col >> 24);
        ++out;
    }
}

void Batcher::AddQuad(const Vertex* v, HTEXTURE tex, int blend, bool linear, bool nearest_as_exact,
                      bool piece_of_last) {
    // Pieces of one quad share its step, so a replay of a range of steps takes them all or none.
    const uint32_t step = piece_of_last && steps_ > 0 ? steps_ - 1 : steps_++;
    std::copy_n(v, 4, Record(tex, blend, linear, nearest_as_exact, BoundsOf(v), step));
}

Vertex* Batcher::Record(HTEXTURE tex, int blend, bool linear, bool nearest_as_exact, const Box& box, uint32_t step) {
    std::vector<Batch>& batches = recording_.batches;
    CellGrid::Mask cells;
    bool have_cells = false;
    auto quad_cells = [&]() -> const CellGrid::Mask& {
        if (!have_cells) cells = grid_.MaskOf(box), have_cells = true;
        return cells;
    };
    // A batch's box and its cells each hold all its quads cover, so missing
    // either one is enough.
    size_t at = batches.size();
    for (size_t back = 0; back < kBatchesLookedBack && back < batches.size(); ++back) {
        Batch& b = batches[batches.size() - 1 - back];
        if (b.kind != Batch::kQuads) break;
        // Tested before the overlap: a joining quad goes after the batch's own quads, so covering
        // them does no harm.
        if (b.tex == tex && b.blend == blend && b.linear == linear && b.nearest_as_exact == nearest_as_exact) {
            at = batches.size() - 1 - back;
            break;
        }
        // Going further back would paint the quad beneath this batch, so a real overlap ends the
        // search and a new batch is begun.
        if (b.box.Overlaps(box)) {
            ReadyCells(b);
            if (b.cells.Overlaps(quad_cells())) break;
        }
    }
    if (at == batches.size()) {
        Batch b{};
        b.kind = Batch::kQuads;
        b.tex = tex;
        b.blend = blend;
        b.linear = linear;
        b.nearest_as_exact = nearest_as_exact;
        b.box = box;
        b.first_quad = uint32_t(recording_.quad_batch.size());
        batches.push_back(b);
    } else {
        Batch& b = batches[at];
        b.box.Add(box);
        // Cells not yet worked out need nothing here: ReadyCells will find this quad through
        // quad_batch.
        if (b.cells_ready) b.cells.Add(quad_cells());
        if (at + 1 != batches.size()) recording_.joined_back = true;
    }
    ++batches[at].count;
    recording_.quad_batch.push_back(uint32_t(at));
    recording_.quad_step.push_back(step);
    const size_t first = recording_.vertices.size();
    recording_.vertices.resize(first + 4);
    return &recording_.vertices[first];
}

// Gives each batch its first quad by summing the counts, then moves the quads there, keeping their
// order within a batch. Quads arriving for batches 1, 2, 1 get firsts 0 and 2 and go to slots 0,
// 2, 1. quad_batch stays in order of arrival, so lay out a recording only once.
void Batcher::LayOut(Recording& recording) {
    std::vector<Batch>& batches = recording.batches;
    uint32_t first = 0;
    for (Batch& b : batches) {
        if (b.kind != Batch::kQuads) continue;
        b.first = first;
        first += b.count;
    }
    // Without a join further back, the order of arrival is already the order of the batches.
    if (!recording.joined_back) return;
    laid_out_.resize(recording.vertices.size());
    laid_out_steps_.resize(recording.quad_step.size());
    const bool steps = recording.quad_step.size() == recording.quad_batch.size();
    next_slot_.assign(batches.size(), 0);
    for (size_t i = 0; i < batches.size(); ++i) next_slot_[i] = batches[i].first;
    for (size_t q = 0; q < recording.quad_batch.size(); ++q) {
        const uint32_t slot = next_slot_[recording.quad_batch[q]]++;
        std::copy_n(&recording.vertices[q * 4], 4, &laid_out_[size_t(slot) * 4]);
        if (steps) laid_out_steps_[slot] = recording.quad_step[q];
    }
    // Swapping leaves the old storage as scratch space for the next layout.
    recording.vertices.swap(laid_out_);
    if (steps) recording.quad_step.swap(laid_out_steps_);
}

}  // namespace render
}  // namespace platform
