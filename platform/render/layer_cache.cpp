/*
 * Finds, for each cell of a grid over the screen, how many of the first and last entries of its
 * draw list have held still, and so can be served from a picture of them. Update sorts a frame's
 * pieces into the cells, compares each cell's list with the one before, and names the cells whose
 * pictures are to be painted anew. RedrawSegments gives those cells as rectangles, Segments and
 * TopSegments split a rectangle by what its cells hold, and LeaveOutCached takes the held parts
 * out of a recording. No pixels are kept here: the cells count a named picture as painted at once,
 * so the caller must paint it before serving it.
 */
#include "platform/render/layer_cache.h"

#include <algorithm>

namespace platform {
namespace render {

// Gives up what the pictures hold but not the lists compared or the counts of frames held, so a
// run that stays still need not start its wait from nothing.
void LayerCache::Forget() {
    for (Cell& c : cells_) {
        c.bottom.cached.clear();
        c.top.cached.clear();
        c.bottom.drawn = c.top.drawn = 0;
        c.until = 0;
        c.top_from = kNoTop;
    }
}

// Breaks the comparison between frames and serves nothing until the next Update. The cached hashes
// and drawn lengths stay, so a picture is served again at once if the next list still matches it.
void LayerCache::Skip() {
    redraw_.clear();
    redraw_top_.clear();
    for (Cell& c : cells_) {
        c.have_last = false;
        c.bottom.held_frames = 0;
        c.top.held_frames = 0;
        c.until = 0;
        c.top_from = kNoTop;
    }
}

// Asks whether entries [from, to) add up to enough paint to be worth a picture: with layers at 2,
// their areas must sum to two whole cells. A cell cut short by the screen's edge is still measured
// against a full one.
bool LayerCache::Covers(const Cell& c, size_t from, size_t to, float layers) const {
    float area = 0;
    for (size_t i = from; i < to; ++i) area += c.now[i].area;
    return area >= layers * float(kCellWidth) * float(kCellHeight);
}

// Decides one run of a cell, from the start of its list or from its end. kept is how many entries
// match the frame before, room the most the run may take; the run grows, shrinks, starts or is
// dropped, and asks for a repaint if its picture is shorter than the run.
void LayerCache::DecideRun(Cell& c, Run& run, bool from_end, size_t kept, size_t room, size_t index,
                           std::vector<size_t>* redraw) {
    kept = std::min(kept, room);
    // A frame after none known says nothing of what held.
    if (c.have_last) {
        // held is the least kept over the window: frames that keep 5, 3 and 4 entries leave 3, the
        // part that was still in all of them.
        run.held = run.held_frames == 0 ? uint32_t(kept) : std::min(run.held, uint32_t(kept));
        ++run.held_frames;
    }
    // A cell that holds nothing and was not drawn lately (a screen just
    // shown) settles sooner: one whose run keeps changing waits longer.
    const bool first = run.cached.empty() && run.since_redraw >= kFramesHeld;
    const bool settled = run.held_frames >= (first ? kFramesHeldFirst : kFramesHeld);
    // Entries [from, to) in the order the run reads them.
    auto covers = [&](size_t from, size_t to, float layers) {
        // Covers counts from the start of the list, so a run from the end is mirrored: with 10
        // entries, its first three are [7, 10).
        const size_t n = c.now.size();
        return from_end ? Covers(c, n - to, n - from, layers) : Covers(c, from, to, layers);
    };
    // The picture is good only if the list still begins (or ends) with the very entries cached. A
    // top run can also fail by size alone, when the run from the start has grown into its room.
    bool hit = !run.cached.empty() && run.cached.size() <= room;
    for (size_t i = 0; hit && i < run.cached.size(); ++i) hit = run.cached[i] == At(c.now, i, from_end).hash;
    auto cache = [&](size_t length) {
        // A picture of the run that grows from it stays good.
        if (!hit) run.drawn = 0;
        // On a hit, drawn keeps the old, shorter length, so the old picture serves on until the
        // longer one is painted.
        run.cached.resize(length);
        for (size_t i = 0; i < length; ++i) run.cached[i] = At(c.now, i, from_end).hash;
        run.since_redraw = 0;
        run.held_frames = 0;
    };
    if (hit) {
        // Growing costs a repaint of the cell, so the added entries alone must cover enough to pay
        // for it.
        if (settled && run.held > run.cached.size() && covers(run.cached.size(), run.held, kLeastGrowth)) {
            cache(run.held);
        }
    } else if (!run.cached.empty()) {
        // The run was broken: what held through both this comparison and the last may be kept as a
        // shorter run. One cached only lately is dropped instead, so that a restless cell is not
        // repainted again and again.
        const size_t length = std::min<size_t>(kept, run.last_kept);
        if (run.since_redraw >= kFramesHeld && covers(0, length, kLeastLayers)) {
            cache(length);
        } else {
            run.cached.clear();
            run.drawn = 0;
        }
    } else if (settled && covers(0, run.held, kLeastLayers)) {
        cache(run.held);
    }
    if (settled) run.held_frames = 0;  // a new window
    // The budget is shared by both runs of all cells. A run refused here keeps drawn below its
    // cached length, and so asks again on the next frame if it still stands.
    if (run.drawn < run.cached.size() && budget_left_ > 0) {
        --budget_left_;
        run.drawn = run.cached.size();
        redraw->push_back(index);
    }
    run.last_kept = uint32_t(kept);
    if (run.since_redraw < kFramesHeld) ++run.since_redraw;
}

// Sets until and top_from, which split the cell's steps in three: those below until are in the
// lower picture, those from top_from on are in the upper one, and the rest are drawn each frame.
// The lower run goes first, as the room for the upper one depends on it.
void LayerCache::Decide(Cell& c, size_t index) {
    // A run ends before what cannot be cut away where it is cached.
    size_t kept = 0, kept_at_end = 0;
    if (c.have_last) {
        auto same = [&c](size_t i, bool from_end) {
            const Entry& e = At(c.now, i, from_end);
            return i < c.last.size() && e.hash == At(c.last, i, from_end).hash && e.cuttable;
        };
        while (kept < c.now.size() && same(kept, false)) ++kept;
        // Read from the top down, a run may take added entries and then blended ones, but no added
        // entry below a blended one. Of added, blended, added (bottom to top), it takes the upper
        // two.
        bool blended_over = false;  // an entry above, not added, is in the run
        while (kept_at_end < c.now.size() && same(kept_at_end, true)) {
            const bool added = At(c.now, kept_at_end, true).added;
            if (added && blended_over) break;
            blended_over = blended_over || !added;
            ++kept_at_end;
        }
    }
    DecideRun(c, c.bottom, false, kept, c.now.size(), index, &redraw_);
    const size_t drawn = c.bottom.drawn, run = c.bottom.cached.size();
    // until is the step of the first entry not in the picture: with steps 2, 5 and 9 and two
    // drawn, it is 9. It follows drawn, not the cached length, since a run waiting for its repaint
    // is not yet in the picture.
    c.until = drawn == 0 ? 0 : drawn < c.now.size() ? c.now[drawn].step : kWholeList;
    // The top run leaves at least one entry after the run from the start:
    // with nothing between them, that run grows instead.
    const size_t room = c.now.size() > run ? c.now.size() - run - 1 : 0;
    // With 10 entries and a lower run of 4, the room is 5, which leaves one entry between the two.
    DecideRun(c, c.top, true, kept_at_end, room, index, &redraw_top_);
    const size_t top = c.top.drawn;
    c.top_from = top == 0 ? kNoTop : At(c.now, top - 1, true).step;
    c.have_last = true;
}

// Takes the frame's pieces in list order; pieces of one step must follow each other, as they are
// joined only with the last entry of a cell.
void LayerCache::Update(const std::vector<Piece>& pieces, int w, int h) {
    redraw_.clear();
    redraw_top_.clear();
    // Another size makes another grid, so the cells start afresh and nothing cached before counts.
    if (w != w_ || h != h_ || cells_.empty()) {
        w_ = w, h_ = h;
        columns_ = std::max(0, (w + kCellWidth - 1) / kCellWidth);
        rows_ = std::max(0, (h + kCellHeight - 1) / kCellHeight);
        cells_.assign(size_t(columns_) * size_t(rows_), Cell{});
    }
    if (cells_.empty()) return;
    for (Cell& c : cells_) {
        // The swap makes the list just compared the one to compare with, and reuses the older
        // list's memory.
        c.last.swap(c.now);
        c.now.clear();
    }
    auto span = [](float a, float b, int size, int cell, int count, int* first, int* last) {
        // A pixel is lit where its centre lies inside: a pixel of margin
        // either way keeps a rounding from reaching an unlisted cell. Bounds
        // that are not numbers reach everywhere.
        *first = 0, *last = count - 1;
        // NaN is sorted out before the casts below, as turning it into an int is undefined.
        if (!(a == a && b == b)) return true;
        if (b + 1 < 0 || a - 1 >= float(size)) return false;
        *first = int(std::max(0.0f, a - 1)) / cell;
        *last = std::min(count - 1, int(std::min(float(size), b + 1)) / cell);
        return true;
    };
    for (const Piece& p : pieces) {
        int c0, c1, r0, r1;
        if (!span(p.x0, p.x1, w, kCellWidth, columns_, &c0, &c1) || !span(p.y0, p.y1, h, kCellHeight, rows_, &r0, &r1)) {
            continue;
        }
        for (int r = r0; r <= r1; ++r) {
            const float cy0 = float(r * kCellHeight), cy1 = cy0 + kCellHeight;
            const float hy = std::min(cy1, p.y1) - std::max(cy0, p.y0);
            for (int k = c0; k <= c1; ++k) {
                std::vector<Entry>& list = cells_[size_t(r) * size_t(columns_) + size_t(k)].now;
                const float cx0 = float(k * kCellWidth), cx1 = cx0 + kCellWidth;
                const float wx = std::min(cx1, p.x1) - std::max(cx0, p.x0);
                // A cell reached only by the margin gives a negative width or height. Each is
                // tested by itself, since two negatives would multiply to a positive area; the
                // entry is listed all the same, with area 0.
                const float area = wx > 0 && hy > 0 ? wx * hy : 0.0f;
                // The pieces of one quad are one step of the list.
                if (!list.empty() && list.back().step == p.step) {
                    list.back().area += area;
                    // An entry is taken into a run whole, so one piece that cannot be cut rules
                    // out the entire step.
                    list.back().cuttable = list.back().cuttable && p.cuttable;
                } else {
                    list.push_back(Entry{p.hash, p.step, area, p.cuttable, p.added});
                }
            }
        }
    }
    budget_left_ = cells_a_frame_;
    // Cells are served in index order, which also leaves the redraw lists ascending, as
    // RedrawSegments needs.
    for (size_t i = 0; i < cells_.size(); ++i) Decide(cells_[i], i);
}

// first and last must lie in one row, as the row is taken from first alone: with 10 columns, cells
// 23 to 25 are columns 3 to 5 of row 2. Cells that reach past the screen are cut to it.
RepaintRegion::Rect LayerCache::CellsRect(size_t first, size_t last) const {
    const int row = int(first / size_t(columns_));
    const int c0 = int(first % size_t(columns_)), c1 = int(last % size_t(columns_));
    return RepaintRegion::Rect{c0 * kCellWidth, row * kCellHeight, std::min(w_, (c1 + 1) * kCellWidth),
                               std::min(h_, (row + 1) * kCellHeight)};
}

// Joins neighbouring cells with the same run limit, first along a row, then downwards, so fewer
// rectangles are painted. For the top runs, cached_until carries top_from.
void LayerCache::RedrawSegments(std::vector<Segment>* out, bool top) const {
    out->clear();
    const std::vector<size_t>& redraw = top ? redraw_top_ : redraw_;
    auto run_of = [this, top](size_t cell) { return top ? cells_[cell].top_from : cells_[cell].until; };
    for (size_t i = 0; i < redraw.size();) {
        const uint32_t until = run_of(redraw[i]);
        size_t j = i + 1;
        // Indices run on from one row to the next, so the remainder test ends a stretch there:
        // with 10 columns, cells 8, 9 and 10 give 8 to 9, then 10.
        while (j < redraw.size() && redraw[j] == redraw[j - 1] + 1 && redraw[j] % size_t(columns_) != 0 &&
               run_of(redraw[j]) == until) {
            ++j;
        }
        const RepaintRegion::Rect r = CellsRect(redraw[i], redraw[j - 1]);
        auto above = std::find_if(out->begin(), out->end(), [&r, until](const Segment& a) {
            return a.r.x0 == r.x0 && a.r.x1 == r.x1 && a.r.y1 == r.y0 && a.cached_until == until;
        });
        if (above != out->end()) {
            above->r.y1 = r.y1;
        } else {
            out->push_back(Segment{r, until});
        }
        i = j;
    }
}

void LayerCache::Segments(const RepaintRegion::Rect& r, std::vector<Segment>* out) const {
    SegmentsOf(r, false, out);
}

void LayerCache::TopSegments(const RepaintRegion::Rect& r, std::vector<Segment>* out) const {
    SegmentsOf(r, true, out);
}

// Splits the part of r on the grid into rectangles that do not overlap, each with one run limit.
// Cells that hold nothing are given too, with 0 or kNoTop, so the caller can tell what has to be
// drawn in full.
void LayerCache::SegmentsOf(const RepaintRegion::Rect& r, bool top, std::vector<Segment>* out) const {
    out->clear();
    if (r.y1 <= r.y0 || r.x1 <= r.x0 || cells_.empty()) return;
    // r ends before y1 and x1, so the last pixel inside is what picks the last cell; a rectangle
    // that stops on a cell's edge does not reach into the next.
    const int r0 = std::max(0, r.y0 / kCellHeight), r1 = std::min(rows_ - 1, (r.y1 - 1) / kCellHeight);
    const int c0 = std::max(0, r.x0 / kCellWidth), c1 = std::min(columns_ - 1, (r.x1 - 1) / kCellWidth);
    for (int row = r0; row <= r1; ++row) {
        const int y0 = std::max(r.y0, row * kCellHeight), y1 = std::min(r.y1, (row + 1) * kCellHeight);
        row_.clear();
        for (int k = c0; k <= c1; ++k) {
            const Cell& c = cells_[size_t(row) * size_t(columns_) + size_t(k)];
            const uint32_t until = top ? c.top_from : c.until;
            const int x0 = std::max(r.x0, k * kCellWidth), x1 = std::min(r.x1, (k + 1) * kCellWidth);
            if (!row_.empty() && row_.back().cached_until == until) {
                row_.back().r.x1 = x1;
            } else {
                row_.push_back(Segment{RepaintRegion::Rect{x0, y0, x1, y1}, until});
            }
        }
        // A segment of the row above, the same across, grows down.
        for (const Segment& s : row_) {
            auto above = std::find_if(out->begin(), out->end(), [&s](const Segment& a) {
                return a.r.x0 == s.r.x0 && a.r.x1 == s.r.x1 && a.r.y1 == s.r.y0 && a.cached_until == s.cached_until;
            });
            if (above != out->end()) {
                above->r.y1 = s.r.y1;
            } else {
                out->push_back(s);
            }
        }
    }
}

// Cuts the frame's quads in place around the cells whose pictures already show them, and returns
// how many it cut. The steps must be numbered as in the pieces given to Update, since they are
// compared with until and top_from.
size_t LayerCache::LeaveOutCached(Recording& frame) {
    if (cells_.empty() || frame.quad_step.size() != frame.quad_batch.size()) return 0;
    cut_vertices_.clear();
    cut_batches_.clear();
    cut_steps_.clear();
    size_t cut = 0;
    for (size_t q = 0; q < frame.quad_batch.size(); ++q) {
        const Vertex* v = &frame.vertices[q * 4];
        const uint32_t step = frame.quad_step[q], batch = frame.quad_batch[q];
        const Box box = BoundsOf(v);
        // The cells whose pixels the quad may light: a centre inside it.
        const bool numbers = box.x0 == box.x0 && box.x1 == box.x1 && box.y0 == box.y0 && box.y1 == box.y1;
        // Quads off the screen or with bounds that are not numbers get an empty range of cells,
        // and so stay whole.
        const bool on_screen = numbers && box.x1 > 0 && box.y1 > 0 && box.x0 < float(w_) && box.y0 < float(h_);
        const int c0 = on_screen ? int(std::max(0.0f, box.x0)) / kCellWidth : 0;
        const int c1 = on_screen ? std::min(columns_ - 1, int(std::min(float(w_ - 1), box.x1)) / kCellWidth) : -1;
        const int r0 = on_screen ? int(std::max(0.0f, box.y0)) / kCellHeight : 0;
        const int r1 = on_screen ? std::min(rows_ - 1, int(std::min(float(h_ - 1), box.y1)) / kCellHeight) : -1;
        auto holds = [this, step](int r, int k) {
            const Cell& c = cells_[size_t(r) * size_t(columns_) + size_t(k)];
            return c.until > step || c.top_from <= step;
        };
        bool held = false;
        for (int r = r0; r <= r1 && !held; ++r) {
            for (int k = c0; k <= c1 && !held; ++k) held = holds(r, k);
        }
        // Only a plain rectangle can be cut into smaller ones; others go on as they are.
        if (!held || !IsPlainRect(v)) {
            cut_vertices_.insert(cut_vertices_.end(), v, v + 4);
            cut_batches_.push_back(batch);
            cut_steps_.push_back(step);
            continue;
        }
        // Row by row of cells, the columns not cached past the quad; a piece
        // the same across as the row above's grows down.
        ++cut;
        pieces_.clear();
        for (int r = r0; r <= r1; ++r) {
            const float y0 = std::max(box.y0, float(r * kCellHeight)), y1 = std::min(box.y1, float((r + 1) * kCellHeight));
            const size_t row_start = pieces_.size();
            for (int k = c0; k <= c1;) {
                if (holds(r, k)) {
                    ++k;
                    continue;
                }
                int e = k + 1;
                while (e <= c1 && !holds(r, e)) ++e;
                const float x0 = std::max(box.x0, float(k * kCellWidth));
                // Past the last cell the piece keeps the quad's own edge, even where that lies off
                // the screen.
                const float x1 = e > c1 ? box.x1 : std::min(box.x1, float(e * kCellWidth));
                bool grown = false;
                // Only pieces of earlier rows are tried. The exact comparison of a.y1 with y0
                // works because both come from the same cell edge, computed alike.
                for (size_t i = 0; i < row_start && !grown; ++i) {
                    PixelRect& a = pieces_[i];
                    if (a.x0 == x0 && a.x1 == x1 && a.y1 == y0) a.y1 = y1, grown = true;
                }
                if (!grown) pieces_.push_back(PixelRect{x0, y0, x1, y1});
                k = e;
            }
        }
        // The batch's count follows the quads that remain: a quad cut into three adds two, and one
        // wholly held takes one away. Pieces go in at the quad's own place, so the drawing order
        // holds.
        frame.batches[batch].count -= 1;
        for (const PixelRect& p : pieces_) {
            Vertex c[4];
            CutPiece(v, p, c);
            cut_vertices_.insert(cut_vertices_.end(), c, c + 4);
            cut_batches_.push_back(batch);
            cut_steps_.push_back(step);
            frame.batches[batch].count += 1;
        }
    }
    // The frame's old arrays become the work space of the next call, which keeps their capacity.
    frame.vertices.swap(cut_vertices_);
    frame.quad_batch.swap(cut_batches_);
    frame.quad_step.swap(cut_steps_);
    return cut;
}

}  // namespace render
}  // namespace platform
