// A coarse grid over the logical screen. Asking which cells a quad touches
// is cheaper than comparing it with every earlier one: the batcher keeps
// the cells of a batch to tell whether a later quad may pass over it, and
// culling keeps, per cell, the latest quad that hides something there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/render/quad_geometry.h"

namespace platform {
namespace render {

class CellGrid {
public:
    // Finer cells tell more quads apart, and cost more bits to set and
    // test: a row is half a word.
    static constexpr int kColumns = 32, kRows = 24;

    // A set of cells, two rows a word.
    struct Mask {
        uint64_t words[kRows / 2] = {};
        bool Overlaps(const Mask& o) const {
            for (int i = 0; i < kRows / 2; ++i) {
                if (words[i] & o.words[i]) return true;
            }
            return false;
        }
        void Add(const Mask& o) {
            for (int i = 0; i < kRows / 2; ++i) words[i] |= o.words[i];
        }
    };

    void Resize(int logical_w, int logical_h) {
        per_x_ = logical_w > 0 ? float(kColumns) / float(logical_w) : 0.0f;
        per_y_ = logical_h > 0 ? float(kRows) / float(logical_h) : 0.0f;
    }
    // The cells the box touches. Touching counts, as for boxes: a quad
    // ending on a cell's edge has that cell too. Corners beyond an edge
    // count in the edge's cells; NaN corners and a screen of no size take
    // every cell.
    Mask MaskOf(const Box& box) const;
    // Calls visit with the index (row * kColumns + column) of each cell the
    // rectangle touches; NaN corners visit the first cell.
    template <class Visit>
    void ForEachCell(const PixelRect& r, Visit visit) const {
        auto cell = [](float at, float per, int count) {
            const float f = at * per;
            if (!(f > 0)) return 0;  // NaN too
            return f >= float(count - 1) ? count - 1 : int(f);
        };
        const float x0 = std::min(r.x0, r.x1), x1 = std::max(r.x0, r.x1);
        const float y0 = std::min(r.y0, r.y1), y1 = std::max(r.y0, r.y1);
        const int c0 = cell(x0, per_x_, kColumns), c1 = cell(x1, per_x_, kColumns);
        const int r0 = cell(y0, per_y_, kRows), r1 = cell(y1, per_y_, kRows);
        for (int row = r0; row <= r1; ++row) {
            for (int c = c0; c <= c1; ++c) visit(size_t(row) * kColumns + size_t(c));
        }
    }

private:
    float per_x_ = 0, per_y_ = 0;  // cells a logical pixel
};

}  // namespace render
}  // namespace platform
