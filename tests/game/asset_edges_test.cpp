// The asset tool's pictures that stand alone on screen (clouds, tree
// crowns, the serpent's cell, the floor shade, the level backgrounds' mist,
// light shafts and massifs) keep their edges clear, so nothing in them is
// cut flat where the picture ends; and the backgrounds' bands are never
// scrolled across their own edges. Read from the game folder the build
// lays out.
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
