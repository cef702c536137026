#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_fnt.h"
#include "engine/tern_fx_modules.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_node_textures.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_text_modules.h"
#include "engine/tern_text_node.h"
#include "engine/tern_texture.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

// The test font: 8 x 10 cells, line height 10, line gap 2, and
//   frame 0: width 4 (the advance of the space and of unknown characters)
//   'A' frame 1: width 6, offset 0 -> advance 6
//   'B' frame 2: width 8, offset 1 -> advance 7
//   'C' frame 3: width 5, offset 0 -> advance 5
// so a line measures the sum of its advances plus 4 / 2 = 2.
class TextNodeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetResourceManagerForTests();
        ResetFontsForTests();
        AttachFake();
        std::vector<unsigned char> rgba(32 * 10 * 4, 255);
        ASSERT_TRUE(stbi_write_png((scratch + "/glyphs.png").c_str(), 32, 10, 4, rgba.data(), 32 * 4));
        Run("TEXTURES = { glyphs = { file = '" + scratch + "/glyphs.png' } }"
            "IMAGES = { glyphs = { tex = 'glyphs', hot_spot = {0, 0}, x = 0, y = 0, w = 8, h = 10, frames = 4 } }"
            "FONTS = { f = { image = 'glyphs', num_symbols = 4, fw = 8, fh = 10, dh = 2,"
            "  w = { 4, 6, 8, 5 }, k = { 0, 0, 1, 0 }, char_map = { [65] = 1, [66] = 2, [67] = 3 } } }");
        InitTextures();
        RegisterFXModules();
        SetWordWrapMode(1);
    }
    void TearDown() override {
        SetWordWrapMode(1);
        ResetFontsForTests();
        Run("TEXTURES = nil; IMAGES = nil; FONTS = nil; T = nil");
        EngineTest::TearDown();
    }
    void Run(const std::string& lua) { ASSERT_EQ(Lua::GetEngineState()->DoString(lua), 0) << lua; }

    // A text node made by the factory from an inline descriptor; `keys` adds
    // to the font and node_data.
    std::shared_ptr<TextNode> Make(const std::string& keys) {
        Run("T = { type = 4, font = 'f', node_data = { x = 0, y = 0, hscale = 1, vscale = 1,"
            " color = { 255, 255, 255, 255 } }, " + keys + " }");
        NodePtr node = NodeFactory::Instance().LoadNode(Lua::GetEngineState()->GetGlobal("T"));
        EXPECT_EQ(node->GetType(), kTextNodeType);
        return std::dynamic_pointer_cast<TextNode>(node);
    }
    static NodePtr Glyph(const TextNode& t, int i) { return t.GetLetters().Get(i)->GetChild(0); }
};

}  // namespace

TEST_F(TextNodeTest, EmptyTextHasOneLineAndNoLetters) {
    std::shared_ptr<TextNode> t = Make("text = ''");
    EXPECT_EQ(t->GetLetters().Count(), 0);
    EXPECT_EQ(t->GetLineCount(), 1);
    EXPECT_FLOAT_EQ(t->GetTextWidth(), 2.0f);
}

TEST_F(TextNodeTest, LettersArePlacedByAlignment) {
    // "AB" over "C": widths 6 + 7 + 2 = 15 and 5 + 2 = 7; block height 10 + 2 + 10.
    // Each letter sits at its cell's left edge plus its glyph width, at mid cell height.
    struct Case {
        int h_al, v_al;
        float ax, bx, cx;  // letter x of A, B, C
        float y0, y1;      // letter y on the first and second line
    } cases[] = {
        {0, 0, 6, 13, 5, 5, 17},
        {1, 0, -1.5f, 5.5f, 1.5f, 5, 17},
        {2, 0, -9, -2, -2, 5, 17},  // both lines end at the node's x
        {0, 1, 6, 13, 5, -6, 6},
        {0, 2, 6, 13, 5, -17, -5},
        {5, 7, 6, 8, 5, 5, 5},  // other values put every cell at 0
    };
    for (const Case& c : cases) {
        std::shared_ptr<TextNode> t =
            Make("text = 'AB\\nC', h_al = " + std::to_string(c.h_al) + ", v_al = " + std::to_string(c.v_al));
        SCOPED_TRACE("h_al " + std::to_string(c.h_al) + ", v_al " + std::to_string(c.v_al));
        ASSERT_EQ(t->GetLetters().Count(), 3);
        EXPECT_EQ(t->GetLineCount(), 2);
        EXPECT_FLOAT_EQ(t->GetTextWidth(), 15.0f);
        const float xs[] = {c.ax, c.bx, c.cx}, ys[] = {c.y0, c.y0, c.y1};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(t->GetLetters().Get(i)->GetPosition().x, xs[i]) << "letter " << i;
            EXPECT_FLOAT_EQ(t->GetLetters().Get(i)->GetPosition().y, ys[i]) << "letter " << i;
        }
    }
}

TEST_F(TextNodeTest, LettersCarryTheirGlyphDepthLayerAndVividFlag) {
    std::shared_ptr<TextNode> t = Make("text = 'A?B C', layer = 3, vivid_letters = true");
    // '?' and the space have no glyph: they advance by 4 and make no letter.
    ASSERT_EQ(t->GetLetters().Count(), 3);
    const float xs[] = {6, 6 + 4 - 1 + 8, 6 + 4 + 7 + 4 + 5};
    const int frames[] = {1, 2, 3};
    const float widths[] = {6, 8, 5};
    for (int i = 0; i < 3; ++i) {
        const NodePtr& letter = t->GetLetters().Get(i);
        auto glyph = std::dynamic_pointer_cast<ImageNode>(Glyph(*t, i));
        ASSERT_TRUE(glyph);
        EXPECT_EQ(letter->GetChildCount(), 1);
        EXPECT_EQ(letter->GetParent(), t.get());
        EXPECT_EQ(t->GetChildCount(), 0) << "letters are no children";
        EXPECT_FLOAT_EQ(letter->GetPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(letter->GetZ(), 0.001f * i);
        EXPECT_EQ(letter->GetLayer(), 3);
        EXPECT_TRUE(glyph->IsVivid());
        EXPECT_EQ(glyph->GetSprite().GetFrame(), frames[i]);
        float hx, hy;
        glyph->GetSprite().GetHotSpot(&hx, &hy);
        EXPECT_EQ(hx, widths[i]);
        EXPECT_EQ(hy, 5);
    }
}

TEST_F(TextNodeTest, DrawingPutsEachGlyphCellAtItsLetterOrigin) {
    std::shared_ptr<TextNode> t = Make("text = 'AB\\nC', h_al = 1");
    t->SetPosition(100, 50, true);
    fake->quads.clear();
    UpdateAndRenderNode(t);
    ASSERT_EQ(fake->quads.size(), 3u);
    const float left[] = {100 - 7.5f, 100 - 2.5f, 100 - 3.5f}, top[] = {50, 50, 62};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(fake->quads[i].v[0].x, left[i]) << "letter " << i;
        EXPECT_FLOAT_EQ(fake->quads[i].v[0].y, top[i]) << "letter " << i;
    }
}

TEST_F(TextNodeTest, ATrailingLineFeedCountsAsALine) {
    std::shared_ptr<TextNode> t = Make("text = 'A\\n', v_al = 2");
    EXPECT_EQ(t->GetLineCount(), 2);
    EXPECT_EQ(t->GetLetters().Count(), 1);
    // The block is two lines high: 10 + 2 + 10.
    EXPECT_FLOAT_EQ(t->GetLetters().Get(0)->GetPosition().y, 5 - 22.0f);
}

TEST_F(TextNodeTest, WrappingFollowsTheModeAndTheWidth) {
    // "AB AB" measures 6 + 7 + 4 + 6 + 7 + 2 = 32. The test at the break
    // adds the half default width of both pieces, so it wraps up to 33.
    struct Case {
        int mode;
        const char* text;
        float max_width;
        std::u16string stored;
    } cases[] = {
        {1, "AB AB", 32, u"AB \nAB"},
        {1, "AB AB", 33, u"AB \nAB"},
        {1, "AB AB", 34, u"AB AB"},
        {1, "AB AB", 0, u"AB AB"},  // no wrapping
        {1, "AB  AB", 22, u"AB \nAB"},  // a wrapped line loses its leading space
        {1, "AB\\n  AB", 100, u"AB\nAB"},  // and so does a paragraph
        {1, "AB\\n", 100, u"AB\n"},
        {0, "ABC", 10, u"A\nB\nC"},  // every character may break
        {2, "AB AB", 34, u"AB AB"},
        {2, "AB AB", 20, u"\nAB AB"},  // no break inside: the paragraph moves to a line of its own
        {1, "A BBBBBBB C", 20, u"A \nBBBBBBB \nC"},  // a long word is never split
    };
    for (const Case& c : cases) {
        SetWordWrapMode(c.mode);
        std::shared_ptr<TextNode> t =
            Make(std::string("text = '") + c.text + "', max_width = " + std::to_string(c.max_width));
        EXPECT_EQ(t->GetText(), c.stored) << "mode " << c.mode << " '" << c.text << "' at " << c.max_width;
    }
}

TEST_F(TextNodeTest, LinesMeasureTheirGlyphAdvances) {
    std::shared_ptr<TextNode> t = Make("text = ''");
    const std::u16string s = u"  AB\n C?";
    EXPECT_FLOAT_EQ(t->MeasureLine(s, 0, true), 4 + 4 + 6 + 7 + 2);
    EXPECT_FLOAT_EQ(t->MeasureLine(s, 0, false), 6 + 7 + 2);
    EXPECT_FLOAT_EQ(t->MeasureLine(s, 5, true), 4 + 5 + 4 + 2);
    // Skipping leading white space also skips line feeds.
    EXPECT_FLOAT_EQ(t->MeasureLine(s, 4, false), 5 + 4 + 2);
    EXPECT_FLOAT_EQ(t->MeasureLine(s, 8, true), 2);
}

TEST_F(TextNodeTest, SetTextRelaysOutFromUtf8) {
    Run("FONTS.f.char_map[228] = 3");
    ResetFontsForTests();
    std::shared_ptr<TextNode> t = Make("text = 'A'");
    t->SetText("\xC3\xA4\xC3\xA4");
    EXPECT_EQ(t->GetText(), std::u16string(2, 0xE4));
    EXPECT_EQ(t->GetLetters().Count(), 2);
    t->SetWideText(u"");
    EXPECT_EQ(t->GetLetters().Count(), 0);
}

TEST_F(TextNodeTest, WithoutAFontNothingIsLaidOut) {
    std::shared_ptr<TextNode> t = Make("font = 'missing', text = 'ABC', max_width = 10");
    EXPECT_EQ(CountLogLines("font descriptor [missing] not found"), 1);
    EXPECT_EQ(t->GetLetters().Count(), 0);
    auto bare = std::make_shared<TextNode>();
    bare->SetText("ABC");
    EXPECT_EQ(bare->GetLetters().Count(), 0);
    EXPECT_EQ(bare->GetLineCount(), 0);
}

TEST_F(TextNodeTest, LetterTransformsReplaceTheGlyphsOwnAndIgnoreBadIndexes) {
    std::shared_ptr<TextNode> t = Make("text = 'AB'");
    NodeTransform moved;
    moved.x = 3;
    moved.hscale = 2;
    t->GetLetters().SetLetterTransform(1, moved);
    EXPECT_FLOAT_EQ(Glyph(*t, 1)->GetLocal().x, 3);
    EXPECT_FLOAT_EQ(Glyph(*t, 1)->GetLocal().hscale, 2);
    EXPECT_FLOAT_EQ(Glyph(*t, 0)->GetLocal().x, 0);
    t->GetLetters().SetLetterTransform(-1, moved);
    t->GetLetters().SetLetterTransform(2, moved);
    EXPECT_FLOAT_EQ(Glyph(*t, 0)->GetLocal().x, 0);
}

TEST_F(TextNodeTest, AnAlgorithmAnimatesTheLettersEveryFrame) {
    std::shared_ptr<TextNode> t =
        Make("text = 'ABC', algorithm = { name = 'wave', amplitude = 10, frequency = 2, velocity = 0.5 }");
    ASSERT_TRUE(t->GetModule());
    fake->frame_delta = 0.25f;
    fake->StepFrame();
    t->Update(true);
    auto* wave = dynamic_cast<CFXTextModule*>(t->GetModule().get());
    ASSERT_TRUE(wave);
    EXPECT_FLOAT_EQ(wave->GetTime(), 0.25f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Glyph(*t, i)->GetLocal().y, wave->LetterTransform(i).y) << i;
    EXPECT_NE(Glyph(*t, 0)->GetLocal().y, Glyph(*t, 1)->GetLocal().y);

    // An unknown algorithm leaves the text still, without a message.
    const size_t lines = LogLines().size();
    EXPECT_FALSE(Make("text = 'A', algorithm = { name = 'spin' }")->GetModule());
    EXPECT_FALSE(Make("text = 'A', algorithm = 'wave'")->GetModule());
    EXPECT_EQ(LogLines().size(), lines);
}

TEST_F(TextNodeTest, ClonesHaveLettersAndAModuleOfTheirOwn) {
    std::shared_ptr<TextNode> t = Make("text = 'AB', h_al = 2, algorithm = { name = 'zoom', scale = 2, velocity = 1 }");
    t->GetModule()->Update(t.get(), 0.5f);
    auto copy = std::dynamic_pointer_cast<TextNode>(t->CloneTree(true));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetText(), t->GetText());
    EXPECT_EQ(copy->GetFont(), t->GetFont());
    EXPECT_EQ(copy->GetTextWidth(), t->GetTextWidth());
    ASSERT_EQ(copy->GetLetters().Count(), 2);
    EXPECT_EQ(copy->GetLetters().Get(0)->GetParent(), copy.get());
    EXPECT_NE(copy->GetLetters().Get(0), t->GetLetters().Get(0));
    EXPECT_FLOAT_EQ(copy->GetLetters().Get(1)->GetPosition().x, t->GetLetters().Get(1)->GetPosition().x);

    ASSERT_TRUE(copy->GetModule());
    EXPECT_NE(copy->GetModule(), t->GetModule());
    EXPECT_FLOAT_EQ(copy->GetModule()->GetTime(), 0.5f);

    NodeTransform moved;
    moved.y = 9;
    copy->GetLetters().SetLetterTransform(0, moved);
    EXPECT_FLOAT_EQ(Glyph(*copy, 0)->GetLocal().y, 9);
    EXPECT_FLOAT_EQ(Glyph(*t, 0)->GetLocal().y, 0) << "the source's letters stay";
    copy->GetModule()->Update(copy.get(), 1.0f);
    EXPECT_FLOAT_EQ(t->GetModule()->GetTime(), 0.5f);
}

TEST(WordWrapMode, StartsAtWhiteSpaceBreaks) { EXPECT_EQ(GetWordWrapMode(), 1); }

// A window kept made to be shown later (a trophy's popup) keeps its
// pictures on the device: those of its tree's image and text nodes are
// readied, evicted ones too, each once; one not loaded is left to the copy
// that shows it; with no time left, none.
TEST_F(TextNodeTest, AWindowsImageAndFontPicturesAreReadiedEvictedOnesToo) {
    Run("NODES = {} TEXTURES.card = { file = '" + scratch + "/glyphs.png' } TEXTURES.unloaded = { file = '" + scratch +
        "/glyphs.png' }"
        "IMAGES.card = { tex = 'card', hot_spot = {0, 0}, x = 0, y = 0, w = 8, h = 10 }"
        "IMAGES.unloaded = { tex = 'unloaded', hot_spot = {0, 0}, x = 0, y = 0, w = 8, h = 10 }"
        "local white = { 255, 255, 255, 255 }"
        "NODES.word = { type = 4, font = 'f', text = 'AB', node_data = { x = 0, y = 0, hscale = 1, vscale = 1,"
        " color = white } }"
        "NODES.window = { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white }, children = {"
        " { type = 1, image = 'card', node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white } }, 'word' } }"
        "NODES.other = { type = 1, image = 'unloaded', node_data = { x = 0, y = 0, hscale = 1, vscale = 1,"
        " color = white } }");
    LoadTextureTable();
    NodePtr window = NodeFactory::Instance().CreateNode("window");
    NodePtr word = NodeFactory::Instance().CreateNode("word");
    NodePtr other = NodeFactory::Instance().CreateNode("other");
    TextureRef unloaded = GetTexture("unloaded");
    unloaded->Unload();
    const HTEXTURE card = GetTexture("card")->GetHandle(), glyphs = GetTexture("glyphs")->GetHandle();
    ASSERT_NE(card, 0u);
    ASSERT_NE(glyphs, 0u);

    fake->readied.clear();
    EXPECT_TRUE(ReadyNodeTextures({window, word, other}, 1000.0));
    EXPECT_EQ(fake->readied_evicted_too, (std::vector<HTEXTURE>{card, glyphs}));
    EXPECT_EQ(fake->readied, fake->readied_evicted_too);

    fake->readied.clear();
    EXPECT_FALSE(ReadyNodeTextures({window}, 0.0));
    EXPECT_TRUE(fake->readied.empty());
    Run("NODES = nil");
}
