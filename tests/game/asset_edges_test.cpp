// The asset tool's pictures that stand alone on screen (clouds, tree
// crowns, the serpent's cell, the floor shade, the level backgrounds' mist,
// light shafts and massifs) keep their edges clear, so nothing in them is
// cut flat where the picture ends; the backgrounds' bands are never
// scrolled across their own edges; their shapes have no dark fringe and
// their snow caps no steps. Read from the game folder the build lays out.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_lua.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> rgba{nullptr, stbi_image_free};
    int Alpha(int x, int y) const { return rgba.get()[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    int Channel(int x, int y, int c) const { return rgba.get()[(static_cast<size_t>(y) * width + x) * 4 + c]; }
    int Lightest(int x, int y) const { return std::max({Channel(x, y, 0), Channel(x, y, 1), Channel(x, y, 2)}); }
    int Darkest(int x, int y) const { return std::min({Channel(x, y, 0), Channel(x, y, 1), Channel(x, y, 2)}); }
};

Picture Load(const std::string& name) {
    Picture p;
    int channels = 0;
    p.rgba.reset(stbi_load((std::string(GAME_ASSETS_DIR) + "/textures/" + name).c_str(), &p.width, &p.height,
                           &channels, 4));
    return p;
}

// The most opaque pixel along each of a rectangle's four edges.
struct Edges {
    int top = 0, bottom = 0, left = 0, right = 0;
};
Edges EdgeAlpha(const Picture& p, int x0, int y0, int w, int h) {
    Edges e;
    for (int x = x0; x < x0 + w; ++x) {
        e.top = std::max(e.top, p.Alpha(x, y0));
        e.bottom = std::max(e.bottom, p.Alpha(x, y0 + h - 1));
    }
    for (int y = y0; y < y0 + h; ++y) {
        e.left = std::max(e.left, p.Alpha(x0, y));
        e.right = std::max(e.right, p.Alpha(x0 + w - 1, y));
    }
    return e;
}

TEST(AssetEdgesTest, PicturesThatStandAloneAreNotCutByTheirEdges) {
    // A picture, or a cell of a sheet, and whether its foot may stand on
    // the edge (a trunk on the ground).
    struct Case {
        const char* file;
        int x, y, w, h;  // w 0: the whole picture
        bool foot_on_edge;
    };
    const Case cases[] = {
        {"hero/cloud.png", 0, 0, 0, 0, false},
        {"olive/cloud.png", 0, 0, 0, 0, false},
        {"olive/hero_cloud.png", 0, 0, 0, 0, false},
        {"city/crash_storm_cloud.png", 0, 0, 0, 0, false},
        {"ispy/apollo_seal.png", 0, 0, 0, 0, false},
        {"ispy/apollo_tree_1.png", 0, 0, 0, 0, true},
        {"ispy/apollo_tree_2.png", 0, 0, 0, 0, true},
        {"ispy/artemis_tree.png", 0, 0, 0, 0, true},
        {"ispy/artemis_righttree.png", 0, 0, 0, 0, true},
        {"gb_cave.png", 200, 236, 128, 128, false},  // the serpent's cell
        {"gb_hydra.png", 200, 236, 128, 128, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture p = Load(c.file);
        ASSERT_TRUE(p.rgba) << "the asset tool wrote no " << c.file;
        const Edges e = EdgeAlpha(p, c.x, c.y, c.w ? c.w : p.width, c.h ? c.h : p.height);
        EXPECT_EQ(e.top, 0);
        EXPECT_EQ(e.left, 0);
        EXPECT_EQ(e.right, 0);
        if (!c.foot_on_edge) EXPECT_EQ(e.bottom, 0);
    }
}

// Every level background's sheet (one per kind, one layout).
std::vector<std::string> BackgroundSheets() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_ASSETS_DIR) + "/textures")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("gb_", 0) == 0 && entry.path().extension() == ".png") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AssetEdgesTest, BackgroundPiecesDrawnFreeFadeOutBeforeTheirEdges) {
    // Cells of the sheets' common layout drawn small somewhere in a scene:
    // the tall mist patch (bubble streams, a sail's breath), the light
    // shaft (its foot fades out below) and the massif (it stands on its foot).
    struct Case {
        const char* cell;
        int x, y, w, h;
        bool foot_on_edge;
    };
    const Case cases[] = {
        {"vmist", 396, 368, 64, 96, false},
        {"ray", 768, 236, 32, 128, true},
        {"massif", 0, 436, 256, 72, true},
    };
    const std::vector<std::string> sheets = BackgroundSheets();
    ASSERT_GE(sheets.size(), 20u);
    for (const std::string& sheet : sheets) {
        const Picture p = Load(sheet);
        ASSERT_TRUE(p.rgba) << sheet;
        for (const Case& c : cases) {
            SCOPED_TRACE(sheet + " " + c.cell);
            // The foot's own corners lie on the side edges too: those are
            // looked at without the bottom row.
            const Edges e = EdgeAlpha(p, c.x, c.y, c.w, c.foot_on_edge ? c.h - 1 : c.h);
            EXPECT_EQ(e.top, 0);
            EXPECT_EQ(e.left, 0);
            EXPECT_EQ(e.right, 0);
            if (!c.foot_on_edge) EXPECT_EQ(e.bottom, 0);
        }
    }
}

TEST(AssetEdgesTest, TheMistBandsTopAndBottomWanderAndFadeOut) {
    // The band lies across a whole scene: its edges are clear, and neither
    // its top nor its bottom runs level, which would read as a ruled line.
    const int kBandWidth = 1024, kBandHeight = 64, kSeen = 16;
    for (const std::string& sheet : BackgroundSheets()) {
        SCOPED_TRACE(sheet);
        const Picture p = Load(sheet);
        ASSERT_TRUE(p.rgba);
        const Edges e = EdgeAlpha(p, 0, 0, kBandWidth, kBandHeight);
        EXPECT_EQ(e.top, 0);
        EXPECT_EQ(e.bottom, 0);
        int top_lo = kBandHeight, top_hi = -1, bottom_lo = kBandHeight, bottom_hi = -1;
        for (int x = 0; x < kBandWidth; ++x) {
            int first = -1, last = -1;
            for (int y = 0; y < kBandHeight; ++y) {
                if (p.Alpha(x, y) < kSeen) continue;
                if (first < 0) first = y;
                last = y;
            }
            if (first < 0) continue;
            top_lo = std::min(top_lo, first), top_hi = std::max(top_hi, first);
            bottom_lo = std::min(bottom_lo, last), bottom_hi = std::max(bottom_hi, last);
        }
        EXPECT_GE(top_hi - top_lo, 10) << "its top lies between rows " << top_lo << " and " << top_hi;
        EXPECT_GE(bottom_hi - bottom_lo, 10) << "its bottom lies between rows " << bottom_lo << " and " << bottom_hi;
    }
}

TEST(AssetEdgesTest, NoBackgroundBandScrollsAcrossItsOwnEdges) {
    // A scrolling layer wraps its picture inside a window of its own size:
    // scrolled up or down, every row of a band comes to the window's top
    // and bottom edge in turn and is cut flat there. Bands drift sideways.
    int layers = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(GAME_ASSETS_DIR) + "/config_gamedata/g_back")) {
        tern_engine::Lua::State scene;
        ASSERT_EQ(scene.DoFile(entry.path().string()), 0) << entry.path();
        tern_engine::Lua::StackValue globals = scene.GetGlobal("_G");
        for (const std::string& name : globals.Keys()) {
            tern_engine::Lua::StackValue t = globals[name];
            if (!t.IsTable() || t["node"].Type() != 4 || t["dir"].IsNil() || t["vel"].IsNil()) continue;
            ++layers;
            const int dir = t["dir"].ToInt();
            EXPECT_TRUE(dir == 1 || dir == 2) << entry.path().filename() << " " << name << " scrolls with dir " << dir;
        }
    }
    EXPECT_GE(layers, 10);
}

// A sheet's pieces are drawn scaled, and a scaled picture filters its edge
// against the clear texels beside it: those carry the colour of the shape
// they border, or every outline gets a dark fringe.
TEST(AssetEdgesTest, ClearTexelsBesideABackgroundsShapesTakeTheirColour) {
    // The pieces of the sheets' common layout that stand against a scene:
    // the three ridges, the massif, the cloud, the tree, the figure, the
    // bush and the stones.
    struct Cell {
        int x, y, w, h;
    };
    const Cell cells[] = {{204, 136, 256, 96}, {464, 136, 256, 96}, {724, 136, 256, 96},
                          {0, 436, 256, 72},   {0, 236, 128, 64},   {132, 236, 64, 128},
                          {200, 236, 128, 128}, {468, 236, 128, 64}, {600, 236, 128, 64}};
    int edges = 0;
    for (const std::string& sheet : BackgroundSheets()) {
        SCOPED_TRACE(sheet);
        const Picture p = Load(sheet);
        ASSERT_TRUE(p.rgba);
        int dark = 0, first_x = -1, first_y = -1;
        for (const Cell& c : cells) {
            for (int y = c.y + 1; y + 1 < c.y + c.h; ++y) {
                for (int x = c.x + 1; x + 1 < c.x + c.w; ++x) {
                    if (p.Alpha(x, y) != 0) continue;
                    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        if (p.Alpha(x + dx, y + dy) < 128 || p.Lightest(x + dx, y + dy) < 64) continue;
                        ++edges;
                        if (p.Lightest(x, y) * 2 < p.Lightest(x + dx, y + dy)) {
                            if (dark++ == 0) first_x = x, first_y = y;
                        }
                        break;
                    }
                }
            }
        }
        EXPECT_EQ(dark, 0) << "clear texels darker than the shape beside them, the first at (" << first_x << ","
                           << first_y << ")";
    }
    EXPECT_GT(edges, 10000);
}

// The snow on a background's mountains (the range and the massif pieces of
// every sheet) ends in a smooth curve: down its foot, column by column, no
// step breaks the curve, as one that copies every notch of the rock does.
TEST(AssetEdgesTest, SnowCapsEndInASmoothCurve) {
    struct Piece {
        const char* name;
        int x, y, w, h;
    };
    const Piece pieces[] = {{"range", 464, 136, 256, 96}, {"massif", 0, 436, 256, 72}};
    int capped = 0;
    for (const std::string& sheet : BackgroundSheets()) {
        const Picture p = Load(sheet);
        ASSERT_TRUE(p.rgba) << sheet;
        for (const Piece& c : pieces) {
            SCOPED_TRACE(sheet + " " + c.name);
            // Per column, the lowest texel of snow: much lighter than the
            // rock at the column's foot, where no snow lies.
            std::vector<int> foot(c.w, -1);
            for (int i = 0; i < c.w; ++i) {
                const int x = c.x + i;
                int rock = -1;
                for (int y = c.y + c.h - 1; y >= c.y && rock < 0; --y) {
                    if (p.Alpha(x, y) >= 250) rock = p.Darkest(x, y);
                }
                if (rock < 0) continue;
                for (int y = c.y; y < c.y + c.h; ++y) {
                    if (p.Alpha(x, y) > 128 && p.Darkest(x, y) * 2 >= rock + 255) foot[i] = y;
                }
            }
            for (int i = 1; i + 1 < c.w; ++i) {
                if (foot[i - 1] < 0 || foot[i] < 0 || foot[i + 1] < 0) continue;
                ++capped;
                EXPECT_LE(std::abs(foot[i - 1] + foot[i + 1] - 2 * foot[i]), 4)
                    << "the snow's foot steps at column " << c.x + i;
            }
        }
    }
    EXPECT_GT(capped, 1000);
}

TEST(AssetEdgesTest, TheGalleryShadeRisesFromClearAndWrapsOntoClear) {
    // A scaled sprite filters its top row against its bottom one: both clear.
    const Picture p = Load("front/gallery_cover.png");
    ASSERT_TRUE(p.rgba);
    const Edges e = EdgeAlpha(p, 0, 0, p.width, p.height);
    EXPECT_EQ(e.top, 0);
    EXPECT_EQ(e.bottom, 0);
    EXPECT_GT(p.Alpha(p.width / 2, p.height * 3 / 4), 40);
}

}  // namespace
