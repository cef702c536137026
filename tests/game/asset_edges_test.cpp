// The asset tool's pictures that stand alone on screen (clouds, tree
// crowns, the serpent's cell, the floor shade) keep their edges clear, so
// nothing in them is cut flat where the picture ends. Read from the game
// folder the build lays out.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <memory>
#include <string>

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
