#include "tools/make_assets/fonts.h"

#include <stb/stb_truetype.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {

const char* const kFontDir = "/usr/share/fonts/truetype/dejavu/";
// The lists of numbers in the descriptors are written this many to a line.
const int kColumns = 16;

struct DemoFont {
    const char* name;       // the TEXTURES, IMAGES and FONTS name
    const char* file;       // in kFontDir
    float pixel_height;     // ascent to descent
    int line_gap;           // the FONTS dh
    int outline = 0;        // a dark outline this many pixels wide around each glyph
};

const DemoFont kFonts[] = {
    {"font_small", "DejaVuSans.ttf", 15, 2},
    {"font_large", "DejaVuSans-Bold.ttf", 30, 4},
    {"font_title", "DejaVuSerif-Bold.ttf", 34, 4, 2},
    {"font_button", "DejaVuSans-Bold.ttf", 20, 2},
    {"font_mono", "DejaVuSansMono-Bold.ttf", 10, 0},
    // Words that stand over a picture without a plate (hover labels): light
    // letters in a dark outline read over any scene.
    {"font_label", "DejaVuSans-Bold.ttf", 16, 2, 2},
    // The large letters that rise over the board and the scene (points,
    // gold, time won), outlined for the same reason.
    {"font_large_outline", "DejaVuSans-Bold.ttf", 30, 4, 2},
};

// The characters with a glyph, in frame order from frame 1: printable ASCII,
// the printable Latin-1 supplement, typographic quotes, dashes, the ellipsis
// and the euro sign. The space, the no-break space and the soft hyphen have
// no glyph: they advance by the blank frame 0.
std::vector<int> Characters() {
    std::vector<int> chars;
    for (int c = 33; c <= 126; ++c) chars.push_back(c);
    for (int c = 0xA1; c <= 0xFF; ++c) {
        if (c != 0xAD) chars.push_back(c);
    }
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2026, 0x20AC}) chars.push_back(c);
    return chars;
}

struct Glyph {
    int code;
    int x0, y0, x1, y1;  // bitmap box relative to the pen on the baseline
    int width;           // the FONTS w: advance plus offset
    int offset;          // the FONTS k: how far the cell starts left of the pen
};

struct Atlas {
    int cell_w = 0, cell_h = 0, line_height = 0;
    std::vector<Glyph> glyphs;  // frame i + 1
    int blank_width = 0;        // frame 0
    int columns = 0;            // cells a row; frames run left to right, row by row
};

int PowerOfTwoAbove(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// The cells a row: kGlyphColumns, unless another count gives the atlas a
// smaller surface once the game rounds its sides up to powers of two (the
// padding is memory the driver holds all session); then the count that
// gives the smallest, of those the squarest.
const int kGlyphColumns = 16;
int ColumnsForSmallestSurface(int frames, int cell_w, int cell_h) {
    auto area = [&](int columns) {
        const int rows = (frames + columns - 1) / columns;
        return 1LL * PowerOfTwoAbove(columns * cell_w) * PowerOfTwoAbove(rows * cell_h);
    };
    auto skew = [&](int columns) {
        const int rows = (frames + columns - 1) / columns;
        return std::abs(PowerOfTwoAbove(columns * cell_w) - PowerOfTwoAbove(rows * cell_h));
    };
    int best = kGlyphColumns;
    for (int columns = 1; columns <= frames; ++columns) {
        const bool smaller = area(columns) < area(best);
        const bool as_small_and_squarer = area(columns) == area(best) && best != kGlyphColumns && skew(columns) < skew(best);
        if (smaller || as_small_and_squarer) best = columns;
    }
    return best;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes->empty();
}

// Metrics of every glyph and the cell that holds the largest. Each cell keeps
// a transparent last column and row, so filtering never picks up a neighbour.
Atlas Measure(const stbtt_fontinfo& font, float scale, int outline, int* baseline) {
    Atlas atlas;
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    *baseline = static_cast<int>(std::lround(ascent * scale));
    atlas.line_height = static_cast<int>(std::ceil((ascent - descent) * scale));

    int advance, lsb;
    stbtt_GetCodepointHMetrics(&font, ' ', &advance, &lsb);
    atlas.blank_width = static_cast<int>(std::lround(advance * scale));

    int top = 0, bottom = atlas.line_height, widest = atlas.blank_width;
    for (int code : Characters()) {
        if (stbtt_FindGlyphIndex(&font, code) == 0) {
            std::fprintf(stderr, "make_assets: no glyph for U+%04X, left out\n", code);
            continue;
        }
        Glyph g{code, 0, 0, 0, 0, 0, 0};
        stbtt_GetCodepointHMetrics(&font, code, &advance, &lsb);
        stbtt_GetCodepointBitmapBox(&font, code, scale, scale, &g.x0, &g.y0, &g.x1, &g.y1);
        g.x0 -= outline, g.y0 -= outline, g.x1 += outline, g.y1 += outline;
        g.offset = std::max(0, -g.x0);
        g.width = static_cast<int>(std::lround(advance * scale)) + g.offset;
        widest = std::max({widest, g.width, g.offset + g.x1});
        top = std::min(top, *baseline + g.y0);
        bottom = std::max(bottom, *baseline + g.y1);
        atlas.glyphs.push_back(g);
    }
    // Marks reaching above the ascent push the baseline down.
    *baseline -= top;
    atlas.cell_w = widest + 1;
    atlas.cell_h = bottom - top + 1;
    atlas.columns = ColumnsForSmallestSurface(static_cast<int>(atlas.glyphs.size()) + 1, atlas.cell_w, atlas.cell_h);
    return atlas;
}

Image Rasterise(const stbtt_fontinfo& font, float scale, int outline, int baseline, const Atlas& atlas) {
    const int frames = static_cast<int>(atlas.glyphs.size()) + 1;
    const int rows = (frames + atlas.columns - 1) / atlas.columns;
    Image image(atlas.columns * atlas.cell_w, rows * atlas.cell_h);
    std::vector<unsigned char> coverage;
    for (size_t i = 0; i < atlas.glyphs.size(); ++i) {
        const Glyph& g = atlas.glyphs[i];
        const int w = g.x1 - g.x0, h = g.y1 - g.y0;
        const int iw = w - 2 * outline, ih = h - 2 * outline;  // the glyph's own box
        if (iw <= 0 || ih <= 0) continue;
        coverage.assign(static_cast<size_t>(w) * h, 0);
        stbtt_MakeCodepointBitmap(&font, coverage.data() + outline * w + outline, iw, ih, w, scale, scale, g.code);
        const int frame = static_cast<int>(i) + 1;
        const int left = (frame % atlas.columns) * atlas.cell_w + g.offset + g.x0;
        const int top = (frame / atlas.columns) * atlas.cell_h + baseline + g.y0;
        auto at = [&](int x, int y) -> uint32_t {
            if (x < 0 || y < 0 || x >= w || y >= h) return 0;
            return coverage[static_cast<size_t>(y) * w + x];
        };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The outline: the glyph widened by a disc, drawn dark under
                // the white glyph, which the text colour tints.
                uint32_t ring = 0;
                for (int dy = -outline; dy <= outline; ++dy)
                    for (int dx = -outline; dx <= outline; ++dx) {
                        if (dx * dx + dy * dy <= outline * outline + outline) ring = std::max(ring, at(x + dx, y + dy));
                    }
                const uint32_t fill = at(x, y);
                if (!ring && !fill) continue;
                const uint32_t alpha = std::max(ring, fill);
                const uint32_t grey = alpha ? fill * 255 / alpha : 0;
                image.At(left + x, top + y) = alpha << 24 | grey << 16 | grey << 8 | grey;
            }
        }
    }
    return image;
}

void WriteIntList(std::ostream& out, const char* key, const std::vector<int>& values) {
    out << "    " << key << " = {";
    for (size_t i = 0; i < values.size(); ++i) {
        out << (i % kColumns == 0 ? "\n        " : " ") << values[i] << ",";
    }
    out << "\n    },\n";
}

void WriteEntries(std::ostream& out, const DemoFont& demo, const Atlas& atlas) {
    const int frames = static_cast<int>(atlas.glyphs.size()) + 1;
    out << "\n-- " << demo.file << " at " << demo.pixel_height << " pixels.\n";
    out << "IMAGES." << demo.name << " = { tex = \"" << demo.name << "\", hot_spot = { 0, 0 }, x = 0, y = 0, w = "
        << atlas.cell_w << ", h = " << atlas.cell_h << ", frames = " << frames << ", blend_mode = 2 }\n";
    out << "FONTS." << demo.name << " = {\n";
    out << "    image = \"" << demo.name << "\", num_symbols = " << frames << ", fw = " << atlas.cell_w
        << ", fh = " << atlas.line_height << ", dh = " << demo.line_gap << ",\n";
    std::vector<int> widths{atlas.blank_width}, offsets{0};
    for (const Glyph& g : atlas.glyphs) {
        widths.push_back(g.width);
        offsets.push_back(g.offset);
    }
    WriteIntList(out, "w", widths);
    WriteIntList(out, "k", offsets);
    out << "    char_map = {";
    for (size_t i = 0; i < atlas.glyphs.size(); ++i) {
        out << (i % 8 == 0 ? "\n        " : " ") << "[" << atlas.glyphs[i].code << "] = " << i + 1 << ",";
    }
    out << "\n    },\n}\n";
}

bool WriteFont(const std::string& game_dir, const DemoFont& demo, std::ostream& lua) {
    const std::string path = std::string(kFontDir) + demo.file;
    std::vector<unsigned char> ttf;
    stbtt_fontinfo font;
    if (!ReadFile(path, &ttf) || !stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        std::fprintf(stderr, "make_assets: cannot read the font %s (package fonts-dejavu-core)\n", path.c_str());
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&font, demo.pixel_height);
    int baseline = 0;
    const Atlas atlas = Measure(font, scale, demo.outline, &baseline);
    if (!WritePng(game_dir + "textures/" + demo.name + ".png", Rasterise(font, scale, demo.outline, baseline, atlas))) return false;
    WriteEntries(lua, demo, atlas);
    return true;
}

}  // namespace

bool WriteFonts(const std::string& game_dir) {
    std::ostringstream lua;
    lua << "-- Written by make_assets: the glyph atlases of the demo fonts. Frame 0 is a\n"
           "-- blank cell whose width is the advance of the space and of every character\n"
           "-- without a glyph; k is how far a glyph's cell starts left of the pen.\n";
    bool ok = true;
    for (const DemoFont& demo : kFonts) ok = WriteFont(game_dir, demo, lua) && ok;
    if (!ok) return false;
    ::mkdir((game_dir + "descriptors").c_str(), 0755);  // the data may not be laid out yet
    const std::string path = game_dir + "descriptors/fonts_generated.lua";
    std::ofstream out(path, std::ios::binary);
    out << lua.str();
    if (out.flush()) return true;
    std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace assets
