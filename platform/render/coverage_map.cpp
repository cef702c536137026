/*
 * Scans a picture once into runs of opaque and of clear texels, row by row, then answers questions
 * about rectangles from the runs without the pixels. Runs are as long as they can be and in column
 * order, and both queries rely on that: a stretch of one kind lies within a single run. A
 * constructor that returns early leaves the map empty, and the queries then return false.
 */
#include "platform/render/coverage_map.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace render {

CoverageMap::CoverageMap(const uint32_t* argb, int w, int h) {
    // Columns are stored in 16 bits and a run's end can equal w, so 65,535 is the widest that
    // fits.
    if (!argb || w <= 0 || h <= 0 || w > 65535) return;
    for (int kind = 0; kind < 2; ++kind) {
        Runs& r = runs_[kind];
        const uint32_t alpha = kind == int(Alpha::kOpaque) ? 0xFF : 0;
        r.row_runs.push_back(0);
        for (int y = 0; y < h; ++y) {
            const uint32_t* row = &argb[size_t(y) * size_t(w)];
            for (int x = 0; x < w;) {
                if ((row[x] >> 24) != alpha) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < w && (row[x] >> 24) == alpha) ++x;
                r.runs.push_back(uint16_t(first));
                r.runs.push_back(uint16_t(x));
            }
            r.row_runs.push_back(uint32_t(r.runs.size()));
        }
        r.runs.shrink_to_fit();
    }
    columns_ = w, rows_ = h;
}

bool CoverageMap::LongestBand(Alpha alpha, int col0, int col1, int row0, int row1, int* band0, int* band1) const {
    if (Empty()) return false;
    const Runs& r = runs_[int(alpha)];
    if (col0 < 0 || col1 > columns_ || col0 >= col1) return false;
    row0 = std::max(row0, 0);
    row1 = std::min(row1, rows_);
    int best0 = 0, best1 = 0, start = -1;
    // Goes one step past the last row, where whole stays false, to close a band still open. With
    // rows 2 to 4 whole and row1 = 5, y = 5 records [2, 5).
    for (int y = row0; y <= row1; ++y) {
        bool whole = false;
        if (y < row1) {
            // Runs are few a row; the one holding col0 must reach col1.
            for (uint32_t i = r.row_runs[y]; i < r.row_runs[y + 1] && r.runs[i] <= col0; i += 2) {
                if (r.runs[i + 1] >= col1) whole = true;
            }
        }
        if (whole) {
            if (start < 0) start = y;
        } else if (start >= 0) {
            // Strictly longer, so the first of equal bands is kept.
            if (y - start > best1 - best0) best0 = start, best1 = y;
            start = -1;
        }
    }
    if (best1 <= best0) return false;
    *band0 = best0, *band1 = best1;
    return true;
}

bool CoverageMap::LitColumns(int col0, int col1, int row0, int row1, int* first, int* end) const {
    if (Empty()) return false;
    const Runs& r = runs_[int(Alpha::kClear)];
    col0 = std::max(col0, 0);
    col1 = std::min(col1, columns_);
    row0 = std::max(row0, 0);
    row1 = std::min(row1, rows_);
    int lit0 = col1, lit1 = col0;
    for (int y = row0; y < row1 && (lit0 > col0 || lit1 < col1); ++y) {
        // Clear runs are whole, so a lit texel ends the one holding col0,
        // and one begins the run holding the last column.
        int left = col0, right = col1 - 1;
        // For columns [0, 10) with clear runs [0, 3) and [7, 10), left moves to 3 and right to 6,
        // so the row lights [3, 7).
        for (uint32_t i = r.row_runs[y]; i < r.row_runs[y + 1]; i += 2) {
            if (r.runs[i] <= left && r.runs[i + 1] > left) left = r.runs[i + 1];
            if (r.runs[i] <= right && r.runs[i + 1] > right) right = r.runs[i] - 1;
        }
        // One clear run held both ends, so the row shows nothing here.
        if (left > right) continue;
        lit0 = std::min(lit0, left);
        lit1 = std::max(lit1, right + 1);
    }
    if (lit1 <= lit0) lit0 = lit1 = col0;
    *first = lit0, *end = lit1;
    return true;
}

}  // namespace render
}  // namespace platform
