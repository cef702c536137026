// Where a picture's texels are opaque (alpha 255) and where they are clear
// (alpha 0), kept as the runs of each kind along every row, built once from
// the pixels each time they reach the GPU. Culling asks it which rows of a
// strip of columns are wholly opaque or wholly clear; the frame comparison
// asks which columns of a band of rows show anything at all.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {
namespace render {

class CoverageMap {
public:
    enum class Alpha { kOpaque, kClear };

    CoverageMap() = default;
    // From w x h pixels 0xAARRGGBB, rows w apart. Pictures wider than
    // 65,535 texels get an empty map.
    CoverageMap(const uint32_t* argb, int w, int h);
    bool Empty() const { return rows_ == 0; }
    int Rows() const { return rows_; }

    // The longest band of rows within [row0, row1) whose texels in columns
    // [col0, col1) are all of the kind, as its first and end row; false
    // when there is none or the columns are not within the picture.
    bool LongestBand(Alpha alpha, int col0, int col1, int row0, int row1, int* band0, int* band1) const;
    // The columns within [col0, col1) of rows [row0, row1) that hold a
    // texel that is not clear, as the first and the end (equal when none
    // do); the rectangle is clamped to the picture. False for an empty map.
    bool LitColumns(int col0, int col1, int row0, int row1, int* first, int* end) const;

private:
    // The runs of one kind: a row's pairs of first and end column are
    // runs[row_runs[row]] to runs[row_runs[row + 1]].
    struct Runs {
        std::vector<uint32_t> row_runs;
        std::vector<uint16_t> runs;
    } runs_[2];
    int columns_ = 0, rows_ = 0;
};

}  // namespace render
}  // namespace platform
