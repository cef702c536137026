// Which of a frame's layers a screen-sized cache holds, cell by cell, so
// that a repaint draws the cached picture instead of the still layers under
// what moves. A level's background stacks still planes with moving ones
// between them (fog drifting across the width, birds on slanting paths,
// the board over it all): the repaint region then covers most of the
// screen, and every still plane was painted again each frame.
//
// The screen is cut into cells of kCellWidth x kCellHeight. A cell's list
// is what the frame draws there, in drawing order: each clear and quad
// whose piece (what culling left of it, occlusion_cull.h) reaches into the
// cell, by its signature (repaint_region.h). What an opaque layer hides
// is in no list, so a moving layer under the board changes no list there.
// The cache holds, for each cell, the picture of a run from the start of
// its list (the frame's start, black, then each step in turn, drawn
// whole): only a run from the start gives a picture that stands for those
// layers whatever lies under them. It serves a frame whose list in the
// cell begins with the same signatures; the rest is drawn over it, the
// quads of the run cut away where their cells are drawn from the cache (as
// culling cuts what is hidden: a run ends before a quad that cannot be cut,
// one turned or of several colours).
//
// The run a cell caches:
//  - nothing, until a run of the list has stayed the same for kFramesHeld
//    frames and covers the cell at least kLeastLayers times over (the
//    cached picture costs a layer of its own to draw); kFramesHeldFirst
//    frames where the cell was not drawn again for kFramesHeld frames (a
//    screen first shown under a fade is served before the fade ends);
//  - when the list no longer begins with the cached run (something in it
//    changed), the run the list kept over the last two frames, drawn again
//    at once, unless the cell was drawn again less than kFramesHeld frames
//    ago (a layer that changes often then waits for the longer test);
//  - a cached run that stays the same for longer is drawn again longer once
//    it has held kFramesHeld frames and adds kLeastGrowth layers.
//
// A second picture, of premultiplied alpha (drawn from transparent black,
// laid over what is under it with GL_ONE, GL_ONE_MINUS_SRC_ALPHA), holds a
// cell's top run: the still layers at the end of its list, drawn over
// something that moves (the board and its panels over drifting fog). It is
// kept as the run from the start is, by the same tests, the list read from
// its end; it begins after something that is not in the run from the
// start. Blending the layers into the picture first and the picture over
// the rest then rounds anew: a pixel may differ by a step from drawing
// the layers in turn. A layer added to what is under it ends the top run
// below one blended over it: drawn in turn, what it adds is clamped at
// white before the layer over it darkens it; in the picture it would be
// darkened first, and a pixel could differ by far more than a step.
//
// A frame draws at most cells_a_frame cells into the pictures (of both
// runs): when a screen's background settles, most of its cells are to be
// drawn at once, on top of the frame's own drawing. The others keep the
// run they are to be drawn with and wait for a later frame, served
// meanwhile by the picture they hold if it is of a part of that run (a run
// that grew), else drawn plainly: the same pixels. Cells wait in the order
// of the screen, and a run that changes before it is drawn is dropped as a
// drawn one would be.
//
// A cell's run ends at a step (the place of a clear or quad among the
// frame's, in the order they came): steps before it are cached there. A
// run that holds the whole list ends at kWholeList, the same for every such
// cell (later steps draw nothing there), so that they join.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/batcher.h"
#include "platform/render/repaint_region.h"

namespace platform {
namespace render {

class LayerCache {
public:
    // Narrower cells keep more of the screen apart from a small thing that
    // moves, and cut a repaint into more parts to draw.
    static constexpr int kCellWidth = 64, kCellHeight = 32;
    static constexpr int kFramesHeld = 20;
    static constexpr int kFramesHeldFirst = 6;
    static constexpr float kLeastLayers = 2.0f;
    static constexpr float kLeastGrowth = 0.5f;
    static constexpr uint32_t kWholeList = UINT32_MAX;
    static constexpr uint32_t kNoTop = UINT32_MAX;
    // About a twelfth of a screen of 1024 x 768: a settled background is
    // drawn into the pictures over a few frames.
    static constexpr size_t kCellsRedrawnAFrame = 32;

    explicit LayerCache(size_t cells_a_frame = kCellsRedrawnAFrame) : cells_a_frame_(cells_a_frame) {}

    // Of a clear or quad, or a piece of one, in drawing order.
    struct Piece {
        uint64_t hash;  // its signature's
        uint32_t step;
        float x0, y0, x1, y1;  // bounds in logical pixels
        bool cuttable;         // an upright rectangle of one colour (or a clear)
        bool added = false;    // blended by adding to what is under it
    };
    // Part of a repaint rectangle whose cells' runs end at the same step
    // (0: nothing cached there); of TopSegments, whose top runs begin at
    // the same step (kNoTop: none there).
    struct Segment {
        RepaintRegion::Rect r;
        uint32_t cached_until;
    };

    // Decides for a frame of these pieces on a screen of w x h what the
    // cache holds; Redraw and RedrawTop list the cells to draw into it now.
    void Update(const std::vector<Piece>& pieces, int w, int h);
    // A frame that did not use the cache: the next one finds nothing held
    // since (the cache keeps its pictures).
    void Skip();
    // The cache holds nothing (made anew, or lost with the context).
    void Forget();

    // Per cell (row * columns + column), for the last Update.
    uint32_t CachedUntil(size_t cell) const { return cells_[cell].until; }
    // The step the cell's top run begins at: that and every later step are
    // in the top picture (kNoTop: no top run).
    uint32_t TopFrom(size_t cell) const { return cells_[cell].top_from; }
    // Cells to draw into the cache this frame, with steps before
    // CachedUntil, in order.
    const std::vector<size_t>& Redraw() const { return redraw_; }
    // Cells to draw into the top picture this frame, from TopFrom on.
    const std::vector<size_t>& RedrawTop() const { return redraw_top_; }
    // The cells to draw as rectangles of one run each (of the top runs
    // when top), to be drawn with a replay each: neighbouring cells of a
    // row joined, and a rectangle the same across as one of the row above
    // grown down.
    void RedrawSegments(std::vector<Segment>* out, bool top = false) const;
    int Columns() const { return columns_; }

    // Cuts r into segments, neighbouring cells of the same run joined.
    void Segments(const RepaintRegion::Rect& r, std::vector<Segment>* out) const;
    // The same by the top runs' first steps.
    void TopSegments(const RepaintRegion::Rect& r, std::vector<Segment>* out) const;
    // Cuts out of a recording not yet laid out (what culling left of the
    // frame Update was given) the parts of quads in the cells whose cached
    // runs, or top runs, hold them. Returns the quads cut.
    size_t LeaveOutCached(Recording& frame);

private:
    struct Entry {
        uint64_t hash;
        uint32_t step;
        float area;  // of the cell the piece covers
        bool cuttable;
        bool added;
    };
    // What is kept of a run, from the start of the list or from its end.
    struct Run {
        std::vector<uint64_t> cached;  // the run the cache holds, in the order read
        size_t drawn = 0;              // of it, in the picture (the rest waits)
        uint32_t last_kept = 0;        // of the list over the frame before
        uint32_t held = 0;             // the run kept over held_frames frames
        int held_frames = 0;
        int since_redraw = kFramesHeld;
    };
    struct Cell {
        std::vector<Entry> now, last;
        bool have_last = false;
        Run bottom, top;
        uint32_t until = 0;
        uint32_t top_from = kNoTop;
    };

    // The cells first to last of one row, within the screen.
    RepaintRegion::Rect CellsRect(size_t first, size_t last) const;
    // Whether entries [from, to) cover the cell `layers` times over.
    bool Covers(const Cell& c, size_t from, size_t to, float layers) const;
    // The entry i places from the start of the list, or from its end.
    static const Entry& At(const std::vector<Entry>& list, size_t i, bool from_end) {
        return list[from_end ? list.size() - 1 - i : i];
    }
    // Decides a run: kept entries of the list stayed the same over the
    // frame before, at most `room` of them may be held; Redraw gets the
    // cell when the run is drawn anew, within this frame's budget.
    void DecideRun(Cell& c, Run& run, bool from_end, size_t kept, size_t room, size_t index,
                   std::vector<size_t>* redraw);
    void Decide(Cell& c, size_t index);
    void SegmentsOf(const RepaintRegion::Rect& r, bool top, std::vector<Segment>* out) const;

    size_t cells_a_frame_;
    size_t budget_left_ = 0;  // of cells to draw this frame
    int w_ = 0, h_ = 0, columns_ = 0, rows_ = 0;
    std::vector<Cell> cells_;
    std::vector<size_t> redraw_, redraw_top_;
    mutable std::vector<Segment> row_;
    // LeaveOutCached's work space.
    std::vector<Vertex> cut_vertices_;
    std::vector<uint32_t> cut_batches_, cut_steps_;
    std::vector<PixelRect> pieces_;
};

}  // namespace render
}  // namespace platform
