/*
 * Checks how the one-colour middle of a texture is found, and how a quad showing that texture is
 * cut into a flat rectangle plus textured pieces. The made-up panel goes through FindFlatTexels,
 * and its result goes with a quad's corners and the texture's size into SplitAtFlatTexels.
 * ExpectSplitHolds then judges each successful split pixel by pixel instead of comparing it with
 * stored rectangles. A last test checks the colour the flat rectangle carries.
 */
#include "platform/render/flat_texels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace render {
namespace {

const uint32_t kInside = 0xFFE8DCC0, kBorder = 0xFF805820, kGlint = 0x40FFFFFF;

// A 128 x 64 panel: a border 4 texels wide, a glint along its top and left
// inside it, the rest one colour: flat texels [5, 124) x [5, 60).
std::vector<uint32_t> Panel() {
    std::vector<uint32_t> p(128 * 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) {
            const bool border = x < 4 || y < 4 || x >= 124 || y >= 60;
            // The border is tested first, so the glint's row and column stop where the border
            // begins.
            p[y * 128 + x] = border ? kBorder : (x == 4 || y == 4) ? kGlint : kInside;
        }
    }
    return p;
}

TEST(FlatTexels, FindsTheRectangleOfTheCentreTexelsColour) {
    const std::vector<uint32_t> panel = Panel();
    std::vector<uint32_t> noise(64 * 32), plain(16 * 8, 0xFF102030);
    uint32_t seed = 7;
    // The fixed seed gives the same noise on each run. The texels beside the centre one differ
    // from it, so the expected rectangle is the single texel (32, 16).
    for (uint32_t& t : noise) t = seed = seed * 1664525u + 1013904223u;
    std::vector<uint32_t> notched = panel;
    // The expected rectangle keeps its full width and ends above row 40, 119 x 35 texels, although
    // one stopping at column 100 would hold more, 95 x 55.
    notched[40 * 128 + 100] = kBorder;  // a texel of another colour below the centre row, right of the centre
    struct Case {
        const char* what;
        // A reference, so the vectors above must outlive the table.
        const std::vector<uint32_t>& pixels;
        int w, h;
        FlatTexels expected;
    } cases[] = {
        {"a panel", panel, 128, 64, {5, 5, 124, 60, kInside}},
        {"noise", noise, 64, 32, {32, 16, 33, 17, noise[16 * 64 + 32]}},
        {"one colour", plain, 16, 8, {0, 0, 16, 8, 0xFF102030}},
        {"a notch below the centre row", notched, 128, 64, {5, 5, 124, 40, kInside}},
    };
    for (const Case& c : cases) {
        const FlatTexels f = FindFlatTexels(c.pixels.data(), c.w, c.h);
        EXPECT_EQ(f.x0, c.expected.x0) << c.what;
        EXPECT_EQ(f.y0, c.expected.y0) << c.what;
        EXPECT_EQ(f.x1, c.expected.x1) << c.what;
        EXPECT_EQ(f.y1, c.expected.y1) << c.what;
        EXPECT_EQ(f.argb, c.expected.argb) << c.what;
    }
    // A picture without texels must give an empty rectangle, with nothing read through the null
    // pointer.
    EXPECT_TRUE(FindFlatTexels(nullptr, 0, 0).Empty());
}

// An upright quad of one colour showing texture coordinates u0..u1, v0..v1.
struct Quad {
    Vertex v[4];
    Quad(float x, float y, float w, float h, float u0, float v0, float u1, float v1, uint32_t abgr = 0x80FF8040) {
        const float xs[] = {x, x + w, x + w, x}, ys[] = {y, y, y + h, y + h};
        const float us[] = {u0, u1, u1, u0}, vs[] = {v0, v0, v1, v1};
        for (int i = 0; i < 4; ++i) {
            // Red is the lowest byte of abgr: the default 0x80FF8040 becomes {0x40, 0x80, 0xFF,
            // 0x80}.
            v[i] = Vertex{xs[i], ys[i], us[i], vs[i], {uint8_t(abgr), uint8_t(abgr >> 8), uint8_t(abgr >> 16), uint8_t(abgr >> 24)}};
        }
    }
};

// Where a linear sample at the centre of pixel p (along one axis of q)
// falls, in texels.
float SampleAt(float p, float a, float b, float ta, float tb) { return ta + (p + 0.5f - a) * (tb - ta) / (b - a) - 0.5f; }

// The split covers the quad's pixels once each; the flat rectangle holds
// every pixel whose samples read flat texels a tenth of a texel inside
// their edges, and none that reads another texel.
void ExpectSplitHolds(const char* what, const Quad& q, const FlatTexels& f, const FlatSplit& s) {
    const float x0 = q.v[0].x, x1 = q.v[1].x, y0 = q.v[0].y, y1 = q.v[3].y;
    const float u0 = q.v[0].u * 128, u1 = q.v[1].u * 128, t0 = q.v[0].v * 64, t1 = q.v[3].v * 64;
    const Vertex* flat = s.flat;
    auto inside = [](const Vertex* v, float px, float py) {
        // A pixel belongs to a rectangle when its centre does. The left and top edges count and
        // the right and bottom ones do not, so rectangles sharing an edge never both claim a
        // pixel.
        return px + 0.5f >= v[0].x && px + 0.5f < v[1].x && py + 0.5f >= v[0].y && py + 0.5f < v[3].y;
    };
    int wrong = 0;
    // The scan goes a pixel or more beyond the quad on each side, so a piece sticking out is
    // counted as wrong too.
    for (float py = std::floor(y0) - 1; py <= y1 + 1; ++py) {
        for (float px = std::floor(x0) - 1; px <= x1 + 1; ++px) {
            int covered = inside(flat, px, py);
            for (int i = 0; i < s.piece_count; ++i) covered += inside(s.pieces[i], px, py);
            const bool in_quad = inside(q.v, px, py);
            if (covered != (in_quad ? 1 : 0)) ++wrong;
            const float sx = SampleAt(px, x0, x1, u0, u1), sy = SampleAt(py, y0, y1, t0, t1);
            // A linear sample blends texel floor(s) with the next one, so both must be flat. With
            // 128 texels over 1024 pixels, pixel 43 samples at 4.94 and still reads the glint at
            // 4, while pixel 44 samples at 5.06 and reads 5 and 6.
            const bool reads_flat = std::floor(sx) >= f.x0 && std::floor(sx) + 1 < f.x1 && std::floor(sy) >= f.y0 &&
                                    std::floor(sy) + 1 < f.y1;
            const bool well_inside = sx >= f.x0 + 0.1f && sx <= f.x1 - 1.1f && sy >= f.y0 + 0.1f && sy <= f.y1 - 1.1f;
            if (inside(flat, px, py) && !reads_flat) ++wrong;
            // Samples that read flat texels but lie within a tenth of the limit, such as 5.06, may
            // fall on either side of the split, which leaves room for rounding.
            if (in_quad && well_inside && !inside(flat, px, py)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << what;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(flat[i].x, std::nearbyint(flat[i].x)) << what << ": at whole pixels";
}

TEST(FlatTexels, SplitsAStretchedQuadAtThePixelsThatReadFlatTexelsAlone) {
    const std::vector<uint32_t> panel = Panel();
    const FlatTexels f = FindFlatTexels(panel.data(), 128, 64);
    const Quad mirrored(100, 50, 512, 256, 1, 0, 0, 1);
    Quad turned(0, 0, 1024, 768, 0, 0, 1, 1);
    // One corner moved down 3 pixels is enough to make the quad no longer upright.
    turned.v[1].y += 3;
    Quad shaded(0, 0, 1024, 768, 0, 0, 1, 1);
    shaded.v[2].rgba[3] = 0;
    struct Case {
        const char* what;
        Quad q;
        bool split;
    } cases[] = {
        {"over the screen", Quad(0, 0, 1024, 768, 0, 0, 1, 1), true},
        {"at fractions of pixels", Quad(10.3f, -7.6f, 700.5f, 333.25f, 0, 0, 1, 1), true},
        {"mirrored", mirrored, true},
        {"a part of the inside, shrunk", Quad(0, 0, 40, 20, 10 / 128.0f, 10 / 64.0f, 110 / 128.0f, 50 / 64.0f), false},
        {"a part of the inside, stretched", Quad(5, 5, 400, 300, 10 / 128.0f, 10 / 64.0f, 40 / 128.0f, 30 / 64.0f), true},
        {"the border alone", Quad(0, 0, 400, 400, 0, 0, 3 / 128.0f, 1), false},
        {"too small", Quad(0, 0, 250, 250, 0, 0, 1, 1), false},
        {"turned", turned, false},
        {"of more than one colour", shaded, false},
    };
    for (const Case& c : cases) {
        FlatSplit s;
        // Nothing reads s after a refused split, so its contents do not matter then.
        ASSERT_EQ(SplitAtFlatTexels(c.q.v, 128, 64, f, &s), c.split) << c.what;
        if (c.split) ExpectSplitHolds(c.what, c.q, f, s);
    }
    FlatSplit s;
    FlatTexels clear = f;
    // The quad is the one that splits in the first case above, so the texels' zero alpha alone
    // causes the refusal.
    clear.argb = 0x00FFFFFF;
    EXPECT_FALSE(SplitAtFlatTexels(Quad(0, 0, 1024, 768, 0, 0, 1, 1).v, 128, 64, clear, &s)) << "clear texels are culled";
}

// The texel modulated by the quad's colour, rounded to the nearest step.
TEST(FlatTexels, TheFlatPartTakesTheTexelModulatedByTheQuadsColour) {
    const std::vector<uint32_t> panel = Panel();
    const FlatTexels f = FindFlatTexels(panel.data(), 128, 64);
    struct Case {
        uint32_t abgr;
        // In the order red, green, blue, alpha. For the tint, red is 0xE8 * 0xC8 / 255 = 181.96,
        // giving 0xB6, and green is 0xDC * 0xD7 / 255 = 185.49, giving 0xB9.
        uint8_t rgba[4];
    } cases[] = {
        {0xFFFFFFFF, {0xE8, 0xDC, 0xC0, 0xFF}},
        {0x80FFD7C8, {0xB6, 0xB9, 0xC0, 0x80}},  // the loading clouds' tint at half alpha
        {0x00000000, {0, 0, 0, 0}},
        {0x01020304, {4, 3, 2, 1}},              // 3.64, 2.59, 1.51, 1
    };
    for (const Case& c : cases) {
        FlatSplit s;
        // The split must succeed even for the quad colour of all zeros: only clear texels are
        // refused, not a clear quad.
        ASSERT_TRUE(SplitAtFlatTexels(Quad(0, 0, 1024, 768, 0, 0, 1, 1, c.abgr).v, 128, 64, f, &s));
        for (int k = 0; k < 4; ++k) EXPECT_EQ(s.flat[0].rgba[k], c.rgba[k]) << std::hex << c.abgr << " channel " << k;
    }
}

}  // namespace
}  // namespace render
}  // namespace platform
