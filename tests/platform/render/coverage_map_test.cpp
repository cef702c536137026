// The coverage map against the picture it was built from.
#include "platform/render/coverage_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace render {
namespace {

// 8 x 6, one letter a texel: '#' opaque, '.' clear, '+' in between.
const char* const kPicture[] = {
    "........",  //
    "..####..",  //
    ".######.",  //
    "########",  //
    "###++###",  //
    "........",  //
};

CoverageMap MapOf(const char* const* rows, int w, int h) {
    std::vector<uint32_t> px;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) px.push_back(rows[y][x] == '#' ? 0xFF102030u : rows[y][x] == '+' ? 0x80102030u : 0x00FFFFFFu);
    }
    return CoverageMap(px.data(), w, h);
}

TEST(CoverageMap, FindsTheLongestBandOfOneKind) {
    const CoverageMap map = MapOf(kPicture, 8, 6);
    using A = CoverageMap::Alpha;
    struct Case {
        A alpha;
        int col0, col1, row0, row1;
        bool found;
        int band0, band1;
    } cases[] = {
        {A::kOpaque, 0, 8, 0, 6, true, 3, 4},   // the one whole row
        {A::kOpaque, 2, 6, 0, 6, true, 1, 4},   // the middle columns
        {A::kOpaque, 3, 5, 0, 6, true, 1, 4},   // '+' below breaks the band
        {A::kOpaque, 0, 2, 0, 6, true, 3, 5},
        {A::kOpaque, 2, 6, 2, 3, true, 2, 3},   // rows held to the range
        {A::kClear, 0, 8, 0, 6, true, 0, 1},    // ties: the first
        {A::kClear, 0, 1, 0, 6, true, 0, 3},
        {A::kClear, 2, 6, 1, 5, false, 0, 0},
        {A::kOpaque, 0, 9, 0, 6, false, 0, 0},  // columns past the picture
        {A::kOpaque, 4, 4, 0, 6, false, 0, 0},  // no columns
    };
    for (const Case& c : cases) {
        int b0 = -1, b1 = -1;
        EXPECT_EQ(map.LongestBand(c.alpha, c.col0, c.col1, c.row0, c.row1, &b0, &b1), c.found)
            << c.col0 << ".." << c.col1 << " rows " << c.row0 << ".." << c.row1;
        if (c.found) {
            EXPECT_EQ(b0, c.band0) << c.col0 << ".." << c.col1;
            EXPECT_EQ(b1, c.band1) << c.col0 << ".." << c.col1;
        }
    }
}

TEST(CoverageMap, FindsTheColumnsThatShowAnything) {
    const CoverageMap map = MapOf(kPicture, 8, 6);
    struct Case {
        int col0, col1, row0, row1, first, end;
    } cases[] = {
        {0, 8, 0, 6, 0, 8},
        {0, 8, 1, 2, 2, 6},
        {0, 8, 0, 1, 0, 0},    // a clear row: none, as first == end
        {0, 8, 5, 6, 0, 0},
        {0, 8, 1, 3, 1, 7},
        {3, 5, 4, 5, 3, 5},    // '+' shows
        {-4, 20, -3, 2, 2, 6}, // clamped to the picture
    };
    for (const Case& c : cases) {
        int first = -1, end = -1;
        ASSERT_TRUE(map.LitColumns(c.col0, c.col1, c.row0, c.row1, &first, &end));
        EXPECT_EQ(first, c.first) << c.col0 << ".." << c.col1 << " rows " << c.row0 << ".." << c.row1;
        EXPECT_EQ(end, c.end) << c.col0 << ".." << c.col1 << " rows " << c.row0 << ".." << c.row1;
    }
    int first = 0, end = 0;
    EXPECT_FALSE(CoverageMap().LitColumns(0, 1, 0, 1, &first, &end)) << "an empty map knows nothing";
    EXPECT_TRUE(CoverageMap(nullptr, 4, 4).Empty());
}

}  // namespace
}  // namespace render
}  // namespace platform
