/*
 * Loads sprites from Lua descriptors and compares their texture coordinates, hot spots and drawn
 * quads with values worked out by hand. The fixture writes small pictures into a scratch directory
 * and names them in the global TEXTURES table; each test then fills IMAGES and calls LoadSprite,
 * so both tables must exist before a sprite is made. Coordinates are turned back into texels
 * before comparing, which keeps the expected numbers readable. Drawing goes to a fake device,
 * whose last recorded quad shows the texture handle, corner positions and colours that a render
 * call produced.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sprite.h"
#include "engine/tern_texture.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

// Writes an opaque white picture, since all four channels of each pixel are 255. The function must
// return void because ASSERT_TRUE leaves it with a plain return; a failure ends this helper, not
// the caller.
void WritePng(const std::string& path, int w, int h) {
    // The cast comes first so that the whole product is computed as size_t rather than int.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 255);
    ASSERT_TRUE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4));
}

// The texels a corner's texture coordinates point at.
struct Texel {
    float x, y;
};

class SpriteTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetResourceManagerForTests();  // before any interface: left-over handles are not its own
        AttachFake();
        // A frame strip of 32 x 32 cells on a 128 x 96 picture, a 100 x 60
        // picture, and a picture whose file is missing.
        WritePng(scratch + "/strip.png", 128, 96);
        WritePng(scratch + "/pic.png", 100, 60);
        // The table is filled before InitTextures runs, and all three textures share group 'g', so
        // a test can load or unload them together.
        ASSERT_EQ(Lua::GetEngineState()->DoString(
                      "TEXTURES = { strip = { file = '" + scratch + "/strip.png', group = 'g' }, pic = { file = '" +
                      scratch + "/pic.png', group = 'g' }, lost = { file = '" + scratch + "/lost.png', group = 'g' } }"),
                  0);
        InitTextures();
    }
    // Undoes SetUp from the inside out: resources go first, then the Lua tables that described
    // them, then the base fixture. Clearing the globals keeps one test's descriptors from reaching
    // the next.
    void TearDown() override {
        ResetResourceManagerForTests();
        Lua::GetEngineState()->DoString("TEXTURES = nil; IMAGES = nil");
        EngineTest::TearDown();
    }
    // Replaces the whole IMAGES table, so a second call in the same test would drop the entries of
    // the first.
    void Images(const std::string& entries) {
        ASSERT_EQ(Lua::GetEngineState()->DoString("IMAGES = { " + entries + " }"), 0);
    }
    // Where a corner's coordinates land on a surface of that size.
    static Texel At(const Sprite& s, int corner, float surface_w, float surface_h) {
        // Coordinates are fractions of the surface, not of the picture, so the surface size has to
        // be passed in. For the strip that is 128 x 97 although the picture is 128 x 96: a tx of
        // 0.25 gives texel 32, and a ty of 32 / 97 gives texel 32.
        return {s.GetQuad().v[corner].tx * surface_w, s.GetQuad().v[corner].ty * surface_h};
    }
    // Expects exactly four entries in the quad's corner order: top left, top right, bottom right,
    // bottom left for an unflipped sprite. A shorter list would be read past its end.
    static void ExpectCorners(const Sprite& s, const std::vector<Texel>& expected, float sw, float sh,
                              const std::string& what) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(At(s, i, sw, sh).x, expected[i].x) << what << " corner " << i;
            EXPECT_FLOAT_EQ(At(s, i, sw, sh).y, expected[i].y) << what << " corner " << i;
        }
    }
    // Valid only after something has been drawn, because back() on an empty container is
    // undefined.
    const hgeQuad& LastQuad() const { return fake->quads.back(); }
};

}  // namespace

// The strip is four cells wide and frame 0 sits in column 1, so frame n lies at cell 1 + n counted
// from the picture's left edge. Frame 2 is cell 3 (x 96), frame 3 is cell 4 and wraps to (0, 32),
// and frame 7 is cell 8 at (0, 64). Numbers outside 0 to 7 wrap around the eight frames: 9 shows
// 1, -1 shows 7 and -8 shows 0.
TEST_F(SpriteTest, FramesRunAlongTheFirstRowThenWrapToFollowingRows) {
    Images("strip = { tex = 'strip', hot_spot = {0, 0}, x = 32, y = 0, w = 32, h = 32, frames = 8 }");
    SpritePtr s = LoadSprite("strip", true);
    struct Case {
        int frame, shown;
        float left, top;
    } cases[] = {{0, 0, 32, 0}, {2, 2, 96, 0}, {3, 3, 0, 32}, {6, 6, 96, 32}, {7, 7, 0, 64},
                 {9, 1, 64, 0}, {-1, 7, 0, 64}, {-8, 0, 32, 0}, {16, 0, 32, 0}};
    for (const Case& c : cases) {
        s->SetFrame(c.frame);
        EXPECT_EQ(s->GetFrame(), c.shown) << "frame " << c.frame;
        ExpectCorners(*s, {{c.left, c.top}, {c.left + 32, c.top}, {c.left + 32, c.top + 32}, {c.left, c.top + 32}},
                      128, 97, "frame " + std::to_string(c.frame));
        float x, y, w, h;
        // The rectangle must keep describing frame 0. If SetFrame moved it, the next frame would
        // be counted from the wrong cell and the offsets would add up.
        s->GetTextureRect(&x, &y, &w, &h);
        EXPECT_EQ(x, 32) << "the rectangle itself stays";
    }
}

// Covers a descriptor without a frame count, one whose cell is only half a texel wide, and one
// without a rectangle. In each case SetFrame must leave both the frame number and the coordinates
// as they were.
TEST_F(SpriteTest, SpritesThatCannotBeAnimatedStayOnFrameZero) {
    Images("still = { tex = 'strip', hot_spot = {0, 0}, x = 32, y = 0, w = 32, h = 32 },"
           "sliver = { tex = 'strip', hot_spot = {0, 0}, x = 0, y = 0, w = 0.5, h = 32, frames = 8 },"
           "empty = { tex = 'strip', hot_spot = {0, 0}, frames = 4 }");
    for (const char* name : {"still", "sliver", "empty"}) {
        SpritePtr s = LoadSprite(name, true);
        // A copy, not a reference, so that a later SetFrame cannot change the values it is
        // compared with.
        const hgeQuad before = s->GetQuad();
        for (int frame : {0, 1, 5, -3}) {
            s->SetFrame(frame);
            EXPECT_EQ(s->GetFrame(), 0) << name << " frame " << frame;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(s->GetQuad().v[i].tx, before.v[i].tx) << name;
                EXPECT_EQ(s->GetQuad().v[i].ty, before.v[i].ty) << name;
            }
        }
    }
}

// SetFlip takes the wanted state, not a toggle: passing (true, true) after (true, false) adds only
// the vertical flip, and (false, false) brings the plain corners back.
TEST_F(SpriteTest, FlipsSwapCornersAndTwiceRestoreThem) {
    Images("s = { tex = 'strip', hot_spot = {8, 4}, x = 32, y = 0, w = 32, h = 32, frames = 8 }");
    SpritePtr s = LoadSprite("s", true);
    const std::vector<Texel> plain = {{32, 0}, {64, 0}, {64, 32}, {32, 32}};
    ExpectCorners(*s, plain, 128, 97, "unflipped");

    s->SetFlip(true, false);
    ExpectCorners(*s, {{64, 0}, {32, 0}, {32, 32}, {64, 32}}, 128, 97, "horizontal");
    s->SetFlip(true, true);
    ExpectCorners(*s, {{64, 32}, {32, 32}, {32, 0}, {64, 0}}, 128, 97, "both");
    s->SetFlip(false, false);
    ExpectCorners(*s, plain, 128, 97, "both undone");

    // The flips stay in force on a new rectangle and on every frame.
    s->SetFlip(true, false);
    // The new rectangle spans x 0 to 32, so with the horizontal flip the left corners read 32.
    // Frame 1 is then counted from this rectangle and spans 32 to 64, again read from right to
    // left.
    s->SetTextureRect(0, 32, 32, 32, true);
    ExpectCorners(*s, {{32, 32}, {0, 32}, {0, 64}, {32, 64}}, 128, 97, "new rectangle");
    s->SetFrame(1);
    ExpectCorners(*s, {{64, 32}, {32, 32}, {32, 64}, {64, 64}}, 128, 97, "frame 1");

    // Mirroring the hot spot too: it follows the flips and is restored with them,
    // also across frame changes.
    s->SetFlip(false, false);
    // The flips are cleared just before, so mirroring starts from the descriptor's hot spot. In a
    // 32 x 32 cell (8, 4) becomes (32 - 8, 32 - 4) = (24, 28).
    s->SetFlip(true, true, true);
    float hx, hy;
    s->GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 24);
    EXPECT_EQ(hy, 28);
    s->SetFrame(2);
    s->SetFrame(3);
    s->GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 24) << "changing frames leaves the mirrored hot spot alone";
    s->SetFlip(false, false, true);
    s->GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 8);
    EXPECT_EQ(hy, 4);
}

TEST_F(SpriteTest, DescriptorKeysShapeTheSprite) {
    Images("bounded = { tex = 'pic', hot_spot = {0.5, 0.5}, hot_stop_relative = true, texture_bounded = true,"
           "  x = 7, y = 7, w = 7, h = 7 },"
           "rel = { tex = 'strip', hot_spot = {0.5, 0.5}, hot_stop_relative = true, x = 0, y = 0, w = 64, h = 32 },"
           "flipped = { tex = 'strip', hot_spot = {0, 0}, x = 0, y = 0, w = 32, h = 32, h_flip = true,"
           "  blend_mode = 5, frames = 3 },"
           "plain = { tex = 'strip', hot_spot = {1, 2}, x = 0, y = 0, w = 32, h = 32 }");

    // With texture_bounded the descriptor's own x, y, w and h of 7 are ignored and the rectangle
    // covers the whole 100 x 60 picture.
    SpritePtr b = LoadSprite("bounded", false);
    float x, y, w, h;
    b->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 60);
    ExpectCorners(*b, {{0, 0}, {100, 0}, {100, 60}, {0, 60}}, 101, 61, "bounded, divided by the 101 x 61 surface");
    // The right edge stops at 100 / 101 instead of 1, since the surface is one texel wider than
    // the picture.
    EXPECT_FLOAT_EQ(b->GetQuad().v[2].tx, 100.0f / 101);

    float hx, hy;
    // A relative hot spot is a fraction of the rectangle: half of 64 x 32 is (32, 16).
    LoadSprite("rel", true)->GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 32);
    EXPECT_EQ(hy, 16);

    SpritePtr f = LoadSprite("flipped", true);
    ExpectCorners(*f, {{32, 0}, {0, 0}, {0, 32}, {32, 32}}, 128, 97, "h_flip");
    EXPECT_EQ(f->GetBlendMode(), 5);
    EXPECT_EQ(f->GetFrameCount(), 3);

    SpritePtr p = LoadSprite("plain", true);
    EXPECT_EQ(p->GetBlendMode(), 0) << "a missing blend mode reads 0";
    EXPECT_EQ(p->GetFrameCount(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p->GetColor(i), 0xFFFFFFFFu);
        EXPECT_EQ(p->GetQuad().v[i].z, 0.5f);
    }
    EXPECT_EQ(LogLines().size(), 0u);
}

TEST_F(SpriteTest, FallbacksForMissingArt) {
    Images("unknown_tex = { tex = 'nowhere', hot_spot = {0, 0}, x = 40, y = 40, w = 16, h = 16 },"
           "lost_bounded = { name = 'lost_bounded', tex = 'lost', hot_spot = {0, 0}, texture_bounded = true },"
           "no_hot_spot = { tex = 'strip', x = 0, y = 0, w = 8, h = 8 }");

    // The requested rectangle at (40, 40) is dropped when the marker texture steps in. Passing a
    // surface size of 1 x 1 compares the raw coordinates, which must run from 0 to 1.
    SpritePtr marker = LoadSprite("unknown_tex", true);
    EXPECT_EQ(marker->GetTexture()->GetName(), kDefaultTextureName);
    ExpectCorners(*marker, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1, "the whole marker");
    EXPECT_EQ(CountLogLines("| Error     | can't find resouce : nowhere. | at tern_resource_manager:"), 1);

    SpritePtr lost = LoadSprite("lost_bounded", false);
    float x, y, w, h;
    lost->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 50);
    EXPECT_EQ(CountLogLines("| Warning   | texture bounded = true for sprite[lost_bounded] without texture. | at tern_sprite:"),
              1);
    lost->RenderEx(10, 10, 0);
    EXPECT_EQ(LastQuad().tex, 0u) << "drawn without a picture";

    // Earlier steps have already logged, so the count is taken here and only its growth is
    // checked.
    const size_t lines = LogLines().size();
    SpritePtr none = LoadSprite("not_in_images", true);
    // Unlike an unknown texture name, an unknown sprite name gets no marker: the texture pointer
    // is null, and callers have to allow for that.
    EXPECT_FALSE(none->GetTexture());
    none->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(LogLines().size(), lines) << "an unknown sprite name is not logged";

    EXPECT_THROW(LoadSprite("no_hot_spot", true), Lua::Error);
}

// The hot spot lands on the given point and scaling and rotation work around it. Drawn at (100,
// 200) with hot spot (8, 4), the 32 x 16 cell spans 92 to 124 and 196 to 212. A vertical scale of
// 3 stretches that to 200 - 12 = 188 and 200 + 36 = 236. In the quarter turn the top left offset
// (-8, -4) becomes (4, -8), hence (104, 192).
TEST_F(SpriteTest, RenderPlacesTheQuadAroundTheHotSpot) {
    Images("s = { tex = 'strip', hot_spot = {8, 4}, x = 0, y = 0, w = 32, h = 16, blend_mode = 3 }");
    SpritePtr s = LoadSprite("s", true);
    // Colours one corner only, so the checks below can tell corner 2 from the untouched white
    // corner 0.
    s->SetColor(0x80FF0000, 2);

    struct Case {
        const char* what;
        float rot, hs, vs;
        float x[4], y[4];
    } cases[] = {
        {"plain", 0, 1, 0, {92, 124, 124, 92}, {196, 196, 212, 212}},
        {"vertical 0 takes horizontal", 0, 2, 0, {84, 148, 148, 84}, {192, 192, 224, 224}},
        {"own scales", 0, 1, 3, {92, 124, 124, 92}, {188, 188, 236, 236}},
        {"quarter turn", 1.5707963f, 1, 0, {104, 104, 88, 88}, {192, 224, 224, 192}},
    };
    for (const Case& c : cases) {
        s->RenderEx(100, 200, c.rot, c.hs, c.vs);
        const hgeQuad& q = LastQuad();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(q.v[i].x, c.x[i], 1e-4) << c.what << " corner " << i;
            EXPECT_NEAR(q.v[i].y, c.y[i], 1e-4) << c.what << " corner " << i;
        }
        EXPECT_EQ(q.blend, 3);
        EXPECT_EQ(q.v[2].col, 0x80FF0000u);
        EXPECT_EQ(q.v[0].col, 0xFFFFFFFFu);
        EXPECT_EQ(q.tex, GetTexture("strip")->GetHandle());
    }

    // The arguments are four x, y pairs in corner order, used as given without hot spot or scale.
    s->Render4V(1, 2, 3, 4, 5, 6, 7, 8);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(LastQuad().v[i].x, 1 + 2 * i);
        EXPECT_EQ(LastQuad().v[i].y, 2 + 2 * i);
    }
}

TEST_F(SpriteTest, SpritesFollowTheirTextureThroughGroupLoads) {
    Images("s = { tex = 'strip', hot_spot = {0, 0}, x = 32, y = 32, w = 32, h = 32, frames = 8 }");
    // The frame is chosen before the group is loaded, and it has to survive the load, the unload
    // and the reload. The rectangle starts at (32, 32), so frame 1 starts at (64, 32).
    SpritePtr s = LoadSprite("s", false);  // made while its group is not loaded
    s->SetFrame(1);

    LoadResourceGroup("g");
    s->RenderEx(0, 0, 0);
    EXPECT_EQ(LastQuad().tex, GetTexture("strip")->GetHandle());
    ExpectCorners(*s, {{64, 32}, {96, 32}, {96, 64}, {64, 64}}, 128, 97, "frame 1 once loaded");

    UnloadResourceGroup("g");
    s->RenderEx(0, 0, 0);
    EXPECT_EQ(LastQuad().tex, 0u) << "an unloaded texture draws without a picture";
    LoadResourceGroup("g");
    s->RenderEx(0, 0, 0);
    // Only a nonzero handle is asked for, as a reload need not return the earlier one.
    EXPECT_NE(LastQuad().tex, 0u);
    ExpectCorners(*s, {{64, 32}, {96, 32}, {96, 64}, {64, 64}}, 128, 97, "frame 1 after a reload");
}
