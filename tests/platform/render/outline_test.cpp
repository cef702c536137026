// Outlines: a moved picture's rectangles hold every pixel it can light.
#include "platform/render/outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/render/fake_textures.h"

namespace platform {
namespace render {
namespace {

// Takes the texture's version at the moment of the call, so a shape made before a Rewrite no
// longer matches the texture after it.
QuadShape ShapeOf(const hgeQuad& q, const TextureFacts& textures) {
    QuadShape s{};
    s.tex = q.tex;
    s.version = textures.Version(q.tex);
    for (int i = 0; i < 4; ++i) s.x[i] = q.v[i].x, s.y[i] = q.v[i].y, s.u[i] = q.v[i].tx, s.v[i] = q.v[i].ty;
    return s;
}

// A quad of side `side` centred on (cx, cy), turned by a.
hgeQuad Turned(float cx, float cy, float side, float a, HTEXTURE tex) {
    // Corners in the order top left, top right, bottom right, bottom left, the same as the texture
    // coordinates handed to MakeQuad.
    const float us[] = {0, 1, 1, 0}, vs[] = {0, 0, 1, 1};
    float x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        // The offset from the centre is turned, then moved to the centre. With a = 0 and a side of
        // 256, the first corner lies 128 left of and above it.
        const float dx = (us[i] - 0.5f) * side, dy = (vs[i] - 0.5f) * side;
        x[i] = cx + dx * std::cos(a) - dy * std::sin(a);
        y[i] = cy + dx * std::sin(a) + dy * std::cos(a);
    }
    return MakeQuad({x[0], x[1], x[2], x[3]}, {y[0], y[1], y[2], y[3]}, {0, 1, 1, 0}, {0, 0, 1, 1}, 0xFFFFFFFF, tex,
                    BLEND_DEFAULT);
}

// Parts that overlap are counted twice, so the sum is never below the area they hold, which is the
// right side to err on for an upper limit.
float Area(const std::vector<RepaintRegion::Signature>& parts) {
    float a = 0;
    for (const auto& p : parts) a += (p.x1 - p.x0) * (p.y1 - p.y0);
    return a;
}

TEST(Outline, HoldsAPictureCloserThanItsBoundsOrLetsThemStand) {
    FakeTextures textures;
    // One block lit, texels 32 to 39 each way: 64 of 4096, or 1/64 of the picture.
    const HTEXTURE spot = textures.Add(64, 64, [](int x, int y) { return x / 8 == 4 && y / 8 == 4 ? 0xFFE0C040u : 0x00FFFFFFu; });
    const HTEXTURE edge = textures.Add(64, 64, [](int x, int) { return x == 0 ? 0xFFFFFFFFu : 0x00FFFFFFu; });
    const HTEXTURE rewritten = textures.Add(64, 64, [](int, int) { return 0u; });
    // The shape must be taken before the Rewrite below; that gap is what the row "written since it
    // was signed" tests.
    const QuadShape before = ShapeOf(Turned(200, 200, 256, 0.3f, rewritten), textures);
    textures.Rewrite(rewritten);
    struct Case {
        const char* what;
        QuadShape shape;
        bool outlined;
    } cases[] = {
        {"a spot in a clear picture, turned", ShapeOf(Turned(200, 200, 256, 0.3f, spot), textures), true},
        {"too small", ShapeOf(Turned(200, 200, 40, 0.3f, spot), textures), false},
        {"lit at the edge the repeat brings in", ShapeOf(Turned(200, 200, 256, 0.3f, edge), textures), false},
        {"written since it was signed", before, false},
        {"not a parallelogram",
         ShapeOf(MakeQuad({0, 300, 250, 50}, {0, 0, 200, 260}, {0, 1, 1, 0}, {0, 0, 1, 1}, 0xFFFFFFFF, spot, BLEND_DEFAULT),
                 textures),
         false},
        {"texture coordinates past the picture", ShapeOf(RectQuad(0, 0, 256, 256, 0xFFFFFFFF, spot, BLEND_DEFAULT, 0, 0, 2, 1), textures),
         false},
        {"no picture", ShapeOf(RectQuad(0, 0, 256, 256, 0xFFFFFFFF), textures), false},
    };
    for (const Case& c : cases) {
        std::vector<RepaintRegion::Signature> parts;
        // False means that no outline is to be had and the caller keeps the quad's bounds.
        EXPECT_EQ(OutlineQuad(c.shape, textures, parts), c.outlined) << c.what;
        if (c.outlined) {
            // The limit is 8192 square pixels. The spot is 32 x 32 on the screen, and turned by
            // 0.3 its upright box is about 40 x 40, or 1600, which leaves room for a loose outline
            // but not for the bounds.
            EXPECT_LT(Area(parts), 256 * 256 / 8) << c.what << ": a spot of 1/64 of the picture";
        }
    }
}

// Random turns, sizes and spots: every pixel centre that samples a texel
// that is not clear (with the half texel a linear sample reaches) lies in
// a part.
TEST(Outline, EveryPixelThePictureCanLightIsInAPart) {
    std::mt19937 rng(5);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    FakeTextures textures;
    for (int round = 0; round < 60; ++round) {
        // The lit blocks start at 1 to 5 and end at 6 at the latest, so the outer ring of blocks
        // stays clear. A picture lit at its edge would get no outline, and the ASSERT_TRUE below
        // needs one every round.
        const int bx = 1 + int(rng() % 5), by = 1 + int(rng() % 5), bw = 1 + int(rng() % 2), bh = 1 + int(rng() % 2);
        const HTEXTURE tex = textures.Add(64, 64, [&](int x, int y) {
            return x / 8 >= bx && x / 8 < bx + bw && y / 8 >= by && y / 8 < by + bh ? 0xFF808080u : 0x00FFFFFFu;
        });
        // Sides start at 70 because a small quad, such as the one of 40 in the table above, is not
        // outlined.
        const float cx = uniform(100, 300), cy = uniform(100, 300), side = uniform(70, 300), a = uniform(0, 6.3f);
        const hgeQuad q = Turned(cx, cy, side, a, tex);
        std::vector<RepaintRegion::Signature> parts;
        ASSERT_TRUE(OutlineQuad(ShapeOf(q, textures), textures, parts)) << "round " << round;
        // Screen to texture: the inverse of the quad's affine map.
        const float ax = q.v[1].x - q.v[0].x, ay = q.v[1].y - q.v[0].y, bxv = q.v[3].x - q.v[0].x, byv = q.v[3].y - q.v[0].y;
        // For a turned square this is the side squared, at least about 4900, so dividing by it is
        // sound.
        const float det = ax * byv - ay * bxv;
        for (float py = 0.5f; py < 500; ++py) {
            for (float px = 0.5f; px < 500; ++px) {
                const float dx = px - q.v[0].x, dy = py - q.v[0].y;
                // Solves d = s * a + t * b for the two edges that leave corner 0; s and t run from
                // 0 to 1 across the quad and serve as u and v.
                const float s = (dx * byv - dy * bxv) / det, t = (ax * dy - ay * dx) / det;
                if (s < 0 || s > 1 || t < 0 || t > 1) continue;
                const float tx = s * 64, ty = t * 64;
                bool lit = false;
                // Two texels each way, as in a linear sample: ty = 31.7 reads rows 31 and 32, so a
                // pixel just outside a spot that starts at 32 is lit too.
                for (int yy = int(std::floor(ty - 0.5f)); yy <= int(std::floor(ty + 0.5f)); ++yy) {
                    for (int xx = int(std::floor(tx - 0.5f)); xx <= int(std::floor(tx + 0.5f)); ++xx) {
                        lit = lit || textures.Alpha(tex, xx, yy) != 0;
                    }
                }
                if (!lit) continue;
                bool held = false;
                // Edges count as held, so a pixel centre right on a part's border passes.
                for (const auto& p : parts) held = held || (px >= p.x0 && px <= p.x1 && py >= p.y0 && py <= p.y1);
                ASSERT_TRUE(held) << "round " << round << ": (" << px << ", " << py << ") is lit outside the outline";
            }
        }
    }
}

}  // namespace
}  // namespace render
}  // namespace platform
