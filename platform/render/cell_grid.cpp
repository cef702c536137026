/*
 * Turns a box into the set of grid cells it touches: corners are scaled to clamped cell indices,
 * then one row of column bits is copied into every row spanned.
 */
#include "platform/render/cell_grid.h"

namespace platform {
namespace render {

CellGrid::Mask CellGrid::MaskOf(const Box& box) const {
    Mask mask;
    auto cell = [](float at, float per, int count, int fallback) {
        if (!(per > 0) || at != at) return fallback;
        const float f = at * per;
        if (!(f > 0)) return 0;
        if (f >= float(count - 1)) return count - 1;
        return int(f);
    };
    const int c0 = cell(box.x0, per_x_, kColumns, 0);
    const int c1 = cell(box.x1, per_x_, kColumns, kColumns - 1);
    const int r0 = cell(box.y0, per_y_, kRows, 0);
    const int r1 = cell(box.y1, per_y_, kRows, kRows - 1);
    static_assert(kColumns == 32, "a row is 32 bits, half a word");
    // Shifting 32 bits by 32 is undefined, so the last column takes every bit. Columns 2 to 4 give
    // 31 & ~3 = 28.
    const uint32_t up_to_c1 = c1 == kColumns - 1 ? ~uint32_t(0) : (uint32_t(1) << (c1 + 1)) - 1;
    const uint64_t row = up_to_c1 & ~((uint32_t(1) << c0) - 1);
    for (int r = r0; r <= r1; ++r) mask.words[r / 2] |= row << (32 * (r % 2));
    return mask;
}

}  // namespace render
}  // namespace platform
