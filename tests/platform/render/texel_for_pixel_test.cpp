/*
 * Asks LaysTexelForPixel about quads on a fake 256 x 128 texture, some laid one texel to a pixel
 * and others stretched, shifted, turned, mirrored or without a known texture.
 */
#include "platform/render/texel_for_pixel.h"

#include <gtest/gtest.h>

#include "tests/platform/render/fake_textures.h"

namespace platform {
namespace render {
namespace {

// Corners go top left, top right, bottom right, bottom left, with y growing downwards. Blend and
// vertex colours are not set here.
hgeQuad Upright(HTEXTURE tex, float x, float y, float w, float h, float u0, float v0, float u1, float v1) {
    hgeQuad q;
    q.tex = tex;
    const float xs[] = {x, x + w, x + w, x}, ys[] = {y, y, y + h, y + h};
    const float us[] = {u0, u1, u1, u0}, vs[] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) q.v[i].x = xs[i], q.v[i].y = ys[i], q.v[i].tx = us[i], q.v[i].ty = vs[i];
    return q;
}

TEST(TexelForPixel, OnlyUprightUnstretchedQuadsAtWholePixelsAndTexels) {
    FakeTextures textures;
    const HTEXTURE tex = textures.Add(256, 128, [](int, int) { return 0xFFFFFFFFu; });
    // One texel in texture coordinates: the part from 5 * u to 42 * u covers 37 texels, matching
    // its width of 37 pixels.
    const float u = 1 / 256.0f, v = 1 / 128.0f;
    hgeQuad turned = Upright(tex, 10, 10, 256, 128, 0, 0, 1, 1);
    // Lowering only the top right corner leaves the top edge sloping.
    turned.v[1].y += 1;
    hgeQuad mirrored = Upright(tex, 10, 10, 256, 128, 1, 0, 0, 1);
    hgeQuad corners_turned = Upright(tex, 10, 10, 256, 128, 0, 0, 1, 1);
    // Positions and texture coordinates swap together, so each corner keeps its own texel and only
    // the order differs.
    std::swap(corners_turned.v[0], corners_turned.v[2]);
    struct Case {
        const char* what;
        hgeQuad quad;
        bool exact;
    } cases[] = {
        {"the whole surface", Upright(tex, 10, 20, 256, 128, 0, 0, 1, 1), true},
        {"a part of it", Upright(tex, -3, 700, 37, 29, 5 * u, 9 * v, 42 * u, 38 * v), true},
        {"off the view's edge", Upright(tex, 1000, -50, 64, 64, 0, 0, 64 * u, 64 * v), true},
        {"stretched", Upright(tex, 10, 20, 300, 128, 0, 0, 1, 1), false},
        {"at half a pixel", Upright(tex, 10.5f, 20, 256, 128, 0, 0, 1, 1), false},
        {"at half a texel", Upright(tex, 10, 20, 64, 64, 0.5f * u, 0, 64.5f * u, 64 * v), false},
        {"turned", turned, false},
        {"mirrored", mirrored, false},
        {"corners in another order", corners_turned, false},
        {"no picture", Upright(0, 10, 20, 256, 128, 0, 0, 1, 1), false},
        {"an unknown picture", Upright(tex + 99, 10, 20, 256, 128, 0, 0, 1, 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(LaysTexelForPixel(c.quad, textures), c.exact) << c.what;
}

}  // namespace
}  // namespace render
}  // namespace platform
