/*
 * Checks how fonts described in the Lua table FONTS are loaded, looked up by name and asked for
 * glyph frames, sizes and sprites, and how text is converted between UTF-8 and UTF-16. The font
 * tests share one Lua state: each writes its descriptors there with Run and then loads them by
 * name, so the script has to come before the load. The fixture supplies one small glyph atlas and
 * drops registered fonts around each test. The conversion tests are plain functions and need none
 * of that setup.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "engine/tern_fnt.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_texture.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

class FontTest : public testing_support::EngineTest {
protected:
    // The order counts: the base fixture comes first, the PNG has to be on disk and TEXTURES and
    // IMAGES filled in before InitTextures runs. Several tests describe different fonts under the
    // same name f, and a registered font is returned as it is, so old fonts must be dropped here.
    void SetUp() override {
        EngineTest::SetUp();
        ResetResourceManagerForTests();
        ResetFontsForTests();
        AttachFake();
        // Five 8 x 10 glyph cells, four to a row.
        std::vector<unsigned char> rgba(32 * 20 * 4, 255);
        // Two rows of 10 texels make the height of 20: frames 0 to 3 fill the first row and frame
        // 4 starts the second. The last argument is the row stride in bytes, 4 for each texel.
        ASSERT_TRUE(stbi_write_png((scratch + "/glyphs.png").c_str(), 32, 20, 4, rgba.data(), 32 * 4));
        Run("TEXTURES = { glyphs = { file = '" + scratch + "/glyphs.png' } }"
            "IMAGES = { glyphs = { tex = 'glyphs', hot_spot = {0, 0}, x = 0, y = 0, w = 8, h = 10, frames = 5 } }");
        InitTextures();
    }
    void TearDown() override {
        ResetFontsForTests();
        Run("TEXTURES = nil; IMAGES = nil; FONTS = nil");
        EngineTest::TearDown();
    }
    // A failed ASSERT leaves this helper but not its caller, so the test runs on, marked as
    // failed, with the script in the message.
    void Run(const std::string& lua) { ASSERT_EQ(Lua::GetEngineState()->DoString(lua), 0) << lua; }
};

}  // namespace

// A frame counts when it lies from 0 to num_symbols - 1. With 5 symbols, 4 is the last good one
// and 5 already falls back to frame 0. Cut to 16 bits, the key 65536 would become 0 and could
// overwrite char_map[0], which has to stay 4.
TEST_F(FontTest, CharactersMapToGlyphFramesAndAnythingElseToFrameZero) {
    Run("FONTS = { f = { image = 'glyphs', num_symbols = 5, fw = 8, fh = 10, dh = 2,"
        "  w = { 4, 6, 8, 5, 7 }, k = { 0, 0, 1, 0, 2 },"
        "  char_map = { [0] = 4, [65] = 1, [66] = 2, [228] = 3, [65535] = 1, [65534] = 2,"
        "    [67] = 5, [68] = -1, [69] = 1500, [70] = 70000, [71] = '2', [72] = 2.9,"
        "    [73.5] = 1, ['74'] = 1, [-1] = 1, [65536] = 1 } } }");
    FontPtr font = LoadFont("f");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetSymbolCount(), 5);
    EXPECT_EQ(font->GetFh(), 10);
    EXPECT_EQ(font->GetDh(), 2);
    // This is the width of glyph 0, the frame that unmapped characters fall back to.
    EXPECT_EQ(font->GetDefaultCharWidth(), 4);
    // Lua lists count from 1 and frames from 0, so frame 2 has the third width.
    EXPECT_EQ(font->GetGlyphWidth(2), 8);
    EXPECT_EQ(font->GetGlyphOffset(4), 2);

    struct Case {
        char16_t c;
        int frame;
        const char* why;
    } cases[] = {
        {u'A', 1, "mapped"},
        {u'\u00E4', 3, "a Latin-1 letter"},
        {0, 4, "char_map[0] is read"},
        {0xFFFE, 2, "the last code unit of the map"},
        {0xFFFF, 0, "0xFFFF never has a glyph, whatever char_map says"},
        {u'Z', 0, "unmapped"},
        {u'C', 0, "a frame past the glyph count"},
        {u'D', 0, "a negative frame"},
        {u'E', 0, "a frame past the glyph arrays"},
        {u'F', 0, "a frame past any code unit"},
        {u'G', 0, "a string entry is no number"},
        {u'H', 2, "a fractional frame is truncated"},
        {u'I', 0, "a fractional key is no code unit"},
        {u'J', 0, "a string key is no code unit"},
    };
    for (const Case& c : cases) EXPECT_EQ(font->GetCharFrame(c.c), c.frame) << c.why;
    // Frames outside the glyphs measure nothing instead of reading past the arrays.
    EXPECT_EQ(font->GetGlyphWidth(5), 0);
    EXPECT_EQ(font->GetGlyphWidth(-1), 0);
}

// Frames are checked against the count after the cut, not the 2000 asked for: 1499 is kept, while
// 1500 and 1999 become 0. The tables w and k must exist but may be empty.
TEST_F(FontTest, MoreSymbolsThanTheFontHoldsAreCutToItsCapacity) {
    Run("FONTS = { big = { image = 'glyphs', num_symbols = 2000, w = {}, k = {},"
        "  char_map = { [65] = 1499, [66] = 1500, [67] = 1999 } } }");
    FontPtr font = LoadFont("big");
    EXPECT_EQ(font->GetSymbolCount(), Font::kMaxSymbols);
    EXPECT_EQ(CountLogLines("font [big] has 2000 symbols, only 1500 are used"), 1);
    EXPECT_EQ(font->GetCharFrame(u'A'), 1499);
    EXPECT_EQ(font->GetCharFrame(u'B'), 0);
    EXPECT_EQ(font->GetCharFrame(u'C'), 0);
}

TEST_F(FontTest, TablesAreRequiredOnlyWhereTheyAreRead) {
    // No glyphs: w and k are not read, so they may be anything.
    Run("FONTS = { none = { num_symbols = 0, w = 5, char_map = {} },"
        "  no_map = { num_symbols = 0 }, no_widths = { num_symbols = 2, char_map = {} } }");
    FontPtr none = LoadFont("none");
    EXPECT_EQ(none->GetSymbolCount(), 0);
    EXPECT_EQ(none->GetDefaultCharWidth(), 0);
    // char_map is required even with no glyphs; w and k become required once there are symbols to
    // measure.
    EXPECT_THROW(LoadFont("no_map"), Lua::Error);
    EXPECT_THROW(LoadFont("no_widths"), Lua::Error);
    // A font that failed to load is not registered.
    EXPECT_FALSE(GetFont("no_map", false));
}

// The second argument of GetFont decides what happens to a font not yet registered: true loads it,
// false logs a line and gives an empty pointer.
TEST_F(FontTest, FontsAreLoadedOnceAndMissingOnesAreReportedEachTime) {
    Run("FONTS = { f = { image = 'glyphs', num_symbols = 1, w = { 4 }, k = { 0 }, char_map = {} } }");
    EXPECT_FALSE(GetFont("f", false));
    EXPECT_EQ(CountLogLines("font [f] not loaded."), 1);
    FontPtr first = GetFont("f", true);
    EXPECT_EQ(GetFont("f", true), first);
    EXPECT_EQ(GetFont("f", false), first);
    EXPECT_EQ(LoadFont("f"), first);

    // A missing descriptor gives an empty font each time, never registered.
    FontPtr lost = GetFont("lost", true);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->GetSymbolCount(), 0);
    EXPECT_EQ(lost->GetCharFrame(u'A'), 0);
    EXPECT_FALSE(lost->GetSprite().GetTexture());
    // The first empty font is still held by lost, so a different pointer proves that a new one was
    // made.
    EXPECT_NE(GetFont("lost", true), lost);
    EXPECT_EQ(CountLogLines("font descriptor [lost] not found"), 2);

    // Without a FONTS table at all.
    Run("FONTS = nil");
    EXPECT_TRUE(LoadFont("other"));
    EXPECT_EQ(CountLogLines("font descriptor [other] not found"), 1);
}

TEST_F(FontTest, CharSpriteShowsTheGlyphFrameAndLeavesTheFontOnIt) {
    Run("FONTS = { f = { image = 'glyphs', num_symbols = 5, w = { 4, 6, 8, 5, 7 }, k = { 0, 0, 0, 0, 0 },"
        "  char_map = { [65] = 1, [66] = 4 } } }");
    FontPtr font = LoadFont("f");
    ASSERT_TRUE(font->GetSprite().GetTexture()->IsLoaded()) << "the texture is loaded with the font";

    // The font moves its own sprite to the glyph and hands out a separate node, so a later letter
    // must not change an earlier one.
    std::shared_ptr<ImageNode> b = font->GetCharSprite(u'B');
    EXPECT_EQ(b->GetSprite().GetFrame(), 4);
    EXPECT_EQ(font->GetSprite().GetFrame(), 4);
    // Frame 4 starts the second row of the 32-wide atlas: texels (0, 10) of a 32 x 21 surface.
    EXPECT_FLOAT_EQ(b->GetSprite().GetQuad().v[0].tx, 0.0f);
    // The division is by the surface height of 21, not the file's 20.
    EXPECT_FLOAT_EQ(b->GetSprite().GetQuad().v[0].ty, 10.0f / 21.0f);

    std::shared_ptr<ImageNode> a = font->GetCharSprite(u'A');
    EXPECT_EQ(a->GetSprite().GetFrame(), 1);
    EXPECT_EQ(b->GetSprite().GetFrame(), 4) << "each letter has a sprite of its own";
    EXPECT_EQ(font->GetCharSprite(u'?')->GetSprite().GetFrame(), 0);
}

// The last case needs a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper ten bits 0x3D
// give 0xD83D and lower ten bits 0x200 give 0xDE00.
TEST(TextConversion, Utf8AndUtf16RoundTrip) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"Aurenfield 3", u"Aurenfield 3"},
        {"\xC3\xA4", std::u16string(1, 0xE4)},
        {"\xE2\x80\x9Cquoted\xE2\x80\x9D", u"\u201Cquoted\u201D"},
        {"\xE2\x82\xAC", std::u16string(1, 0x20AC)},
        {"a\xF0\x9F\x98\x80z", std::u16string{u'a', 0xD83D, 0xDE00, u'z'}},  // outside the BMP
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(TextConversion, InputEndsAtItsFirstZeroAndIsNeverCutShort) {
    // The explicit length keeps the zero inside the string; without it the literal itself would
    // end at "ab".
    EXPECT_EQ(FromUtf8(std::string("ab\0cd", 5)), u"ab");
    EXPECT_EQ(ToUtf8(std::u16string(u"ab\0cd", 5)), "ab");
    // A lead byte without its second byte becomes one replacement character.
    EXPECT_EQ(FromUtf8("\xC3"), std::u16string(1, 0xFFFD));

    // Longer than any fixed buffer of 65,535 units.
    std::string long_utf8;
    // Two bytes each make 80,000 bytes of UTF-8 but 40,000 UTF-16 units, so it is the UTF-8 side
    // that passes 65,535.
    for (int i = 0; i < 40000; ++i) long_utf8 += "\xC3\xA4";
    const std::u16string long_utf16 = FromUtf8(long_utf8);
    EXPECT_EQ(long_utf16, std::u16string(40000, 0xE4));
    EXPECT_EQ(ToUtf8(long_utf16), long_utf8);
}

// Widths near INT_MAX would overflow the text layout's sums: every size is
// held to what a screen could show.
TEST_F(FontTest, OutlandishSizesAreHeld) {
    Run("FONTS = { f = { image = 'glyphs', num_symbols = 3, fw = 8, fh = 2147483647, dh = -2147483648,"
        "  w = { 4, 2147483647, -5 }, k = { 0, -2147483648, 2147483000 }, char_map = { [65] = 1 } } }");
    FontPtr font = LoadFont("f");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetFh(), 4096);
    EXPECT_EQ(font->GetDh(), -4096);
    EXPECT_EQ(font->GetGlyphWidth(0), 4);
    EXPECT_EQ(font->GetGlyphWidth(1), 4096);
    // Widths have a floor of 0, unlike offsets and dh, which may go down to -4096.
    EXPECT_EQ(font->GetGlyphWidth(2), 0);
    EXPECT_EQ(font->GetGlyphOffset(1), -4096);
    EXPECT_EQ(font->GetGlyphOffset(2), 4096);
    // Five values are out of range here, yet the font warns once.
    EXPECT_EQ(CountLogLines("| Warning   | font [f] has sizes outside -4096..4096: they are held to them."), 1);
}
