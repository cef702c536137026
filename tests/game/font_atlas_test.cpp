// The asset tool's glyph atlases: each is laid out to need the smallest
// surface once the game rounds its sides up to powers of two (the padding
// is memory the driver holds while the fonts are loaded, all session), and
// each glyph's cell keeps its last column and row clear, so a glyph drawn
// scaled never filters in its neighbour, however the cells are laid out.
// Read from the game folder the build lays out.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct AtlasEntry {
    std::string tex;
    int cell_w = 0, cell_h = 0, frames = 0;
};

// The IMAGES entries of the generated fonts.
std::vector<AtlasEntry> GlyphAtlases() {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/descriptors/fonts_generated.lua");
    std::stringstream text;
    text << in.rdbuf();
    const std::string lua = text.str();
    const std::regex entry(R"re(IMAGES\.\w+ = \{ tex = "(\w+)".* w = (\d+), h = (\d+), frames = (\d+))re");
    std::vector<AtlasEntry> atlases;
    for (std::sregex_iterator it(lua.begin(), lua.end(), entry), end; it != end; ++it) {
        atlases.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])});
    }
    return atlases;
}

long long PowerOfTwoAbove(long long n) {
    long long p = 1;
    while (p < n) p *= 2;
    return p;
}

}  // namespace

TEST(FontAtlasTest, EachAtlasNeedsTheSmallestSurfaceAndKeepsItsCellsApart) {
    const std::vector<AtlasEntry> atlases = GlyphAtlases();
    ASSERT_FALSE(atlases.empty()) << "no glyph atlas in fonts_generated.lua";
    for (const AtlasEntry& a : atlases) {
        SCOPED_TRACE(a.tex);
        int w = 0, h = 0, channels = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> rgba(
            stbi_load((std::string(GAME_ASSETS_DIR) + "/textures/" + a.tex + ".png").c_str(), &w, &h, &channels, 4),
            stbi_image_free);
        ASSERT_TRUE(rgba) << "the asset tool wrote no atlas";
        long long smallest = -1;
        for (int columns = 1; columns <= a.frames; ++columns) {
            const int rows = (a.frames + columns - 1) / columns;
            const long long area = PowerOfTwoAbove(1LL * columns * a.cell_w) * PowerOfTwoAbove(1LL * rows * a.cell_h);
            if (smallest < 0 || area < smallest) smallest = area;
        }
        EXPECT_EQ(PowerOfTwoAbove(w) * PowerOfTwoAbove(h), smallest) << w << "x" << h;

        // Frames run left to right over the picture's width, row by row.
        const int columns = w / a.cell_w;
        ASSERT_GT(columns, 0);
        ASSERT_LE((a.frames + columns - 1) / columns * a.cell_h, h) << "every frame's cell is in the picture";
        for (int frame = 0; frame < a.frames; ++frame) {
            const int x0 = frame % columns * a.cell_w, y0 = frame / columns * a.cell_h;
            int inked = 0;
            for (int i = 0; i < a.cell_h; ++i) inked += rgba.get()[((y0 + i) * size_t(w) + x0 + a.cell_w - 1) * 4 + 3] != 0;
            for (int i = 0; i < a.cell_w; ++i) inked += rgba.get()[((y0 + a.cell_h - 1) * size_t(w) + x0 + i) * 4 + 3] != 0;
            EXPECT_EQ(inked, 0) << "frame " << frame << ": its cell's last column or row";
        }
    }
}
