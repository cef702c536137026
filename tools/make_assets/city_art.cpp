/*
 * Paints the city map's ground, water, buildings and scenery, plus four window icons, in code and
 * saves each picture as a PNG. Small helpers for grain, marble, columns and roof colour serve one
 * function per picture, which fills a fresh Image from back to front, so the order of calls inside
 * it decides what covers what. No random numbers are drawn and no state is kept between pictures.
 * BuildingLook chooses a building by name and is also offered through the header. WriteCityArt
 * runs the whole set and reports whether every write succeeded.
 */
#include "tools/make_assets/city_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"

namespace assets {

namespace {

// Colours are ARGB with alpha in the top byte, so a leading 0xFF means opaque. Mill and Ruin test
// that byte to tell drawn pixels from empty ones.
const uint32_t kMarble = 0xFFEAE6DC;
const uint32_t kMarbleShade = 0xFFC9C2B4;
const uint32_t kMarbleDark = 0xFF9C9486;
const uint32_t kGold = 0xFFD9AE3C;
const uint32_t kGoldLight = 0xFFF6DA7A;
const uint32_t kBronze = 0xFFA8683A;
const uint32_t kBronzeDark = 0xFF6E4222;
const uint32_t kTerracotta = 0xFFB8553A;
const uint32_t kOutline = 0xFF3A2A1C;

// A small deterministic noise for stone and grass grain.
float Grain(int x, int y) {
    // The unsigned casts let the products wrap, where signed ints would overflow with undefined
    // results.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits are scaled to the range 0 to 1, both ends included.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// The frame lies inside the rectangle, t pixels deep on each side, so it does not widen the shape
// it edges.
void Outline(Image& im, int x0, int y0, int x1, int y1, uint32_t color, int t = 2) {
    im.FillRect(x0, y0, x1, y0 + t, color);
    im.FillRect(x0, y1 - t, x1, y1, color);
    im.FillRect(x0, y0, x0 + t, y1, color);
    im.FillRect(x1 - t, y0, x1, y1, color);
}

// Marble with grain between two rows.
void MarbleRect(Image& im, int x0, int y0, int x1, int y1) {
    // The loops are clamped because pixels are written directly through At. Grain is read per 3 x
    // 3 block of image coordinates, not from the rectangle's corner, so marble pieces that touch
    // share one continuous pattern.
    for (int y = std::max(0, y0); y < std::min(im.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(im.width, x1); ++x)
            im.At(x, y) = Mix(kMarble, kMarbleShade, Grain(x / 3, y / 3) * 0.6f);
}

// A column from (x, y0) to (x + w, y1) with a capital and a base.
void Column(Image& im, int x, int y0, int w, int y1) {
    // y0 to y1 is the shaft alone: the capital adds 4 pixels above, the base 4 below, and both
    // stick out 2 pixels at each side. Villa's shafts from 52 to 74 thus fill rows 48 to 78,
    // starting right under its cornice.
    MarbleRect(im, x, y0, x + w, y1);
    im.FillRect(x + w / 3, y0, x + w / 3 + 1, y1, kMarbleShade);
    im.FillRect(x + 2 * w / 3, y0, x + 2 * w / 3 + 1, y1, kMarbleShade);
    im.FillRect(x - 2, y0 - 4, x + w + 2, y0, kMarbleDark);
    im.FillRect(x - 2, y1, x + w + 2, y1 + 4, kMarbleDark);
}

// Variant 1 is terracotta and 2 is gold; 3 and any other number fall through to bronze.
uint32_t RoofColor(int variant) { return variant == 1 ? kTerracotta : variant == 2 ? kGold : kBronze; }

// A house: marble walls, a door, windows, a pitched roof.
Image House(int variant) {
    Image im(96, 80);
    MarbleRect(im, 12, 34, 84, 78);
    Outline(im, 12, 34, 84, 78, kMarbleDark);
    im.FillRect(42, 52, 56, 78, kBronzeDark);
    im.FillRect(20, 44, 32, 56, 0xFF4A5A70);
    im.FillRect(64, 44, 76, 56, 0xFF4A5A70);
    FillPolygon(im, {4, 36, 92, 36, 48, 6}, RoofColor(variant));
    FillPolygon(im, {14, 33, 82, 33, 48, 12}, Mix(RoofColor(variant), 0xFFFFFFFF, 0.2f));
    // The eaves bar goes on last to hide the seam where the roof's lower edge at 36 overlaps the
    // wall's top at 34.
    im.FillRect(4, 34, 92, 38, kOutline);
    return im;
}

// A potter's cottage: a low house with a chimney and the round kiln
// beside it.
Image Cottage(int variant) {
    Image im(96, 80);
    // The kiln: a brick dome with its mouth glowing.
    im.FillEllipse(74, 66, 17, 14, 0xFF9A5A3A);
    im.FillEllipse(74, 62, 14, 11, 0xFFB06A44);
    im.FillRect(57, 66, 92, 78, 0xFF9A5A3A);
    im.FillEllipse(74, 72, 6, 5, 0xFFF0A040);
    im.FillEllipse(74, 72, 3, 3, 0xFFFFE08A);
    // The house, lower and wider than the fisher's, its roof almost flat.
    MarbleRect(im, 6, 44, 60, 78);
    Outline(im, 6, 44, 60, 78, kMarbleDark);
    im.FillRect(26, 58, 38, 78, kBronzeDark);
    im.FillRect(12, 52, 22, 62, 0xFF4A5A70);
    im.FillRect(44, 52, 54, 62, 0xFF4A5A70);
    // Drawn before the roof, which then covers the chimney's foot below row 32.
    im.FillRect(38, 22, 46, 40, 0xFF8A5A3A);  // the chimney
    im.FillRect(36, 20, 48, 24, kOutline);
    FillPolygon(im, {2, 46, 64, 46, 54, 32, 12, 32}, RoofColor(variant));
    FillPolygon(im, {10, 43, 56, 43, 50, 35, 16, 35}, Mix(RoofColor(variant), 0xFFFFFFFF, 0.2f));
    im.FillRect(2, 44, 64, 47, kOutline);
    // Pots drying by the door.
    im.FillEllipse(48, 74, 4, 4, 0xFFB8553A);
    im.FillEllipse(55, 75, 3, 3, 0xFFC86A44);
    return im;
}

// A merchant's house: two storeys over a porch of columns, the storeroom's
// wide door in the middle.
Image Villa(int variant) {
    Image im(96, 80);
    MarbleRect(im, 10, 22, 86, 78);
    Outline(im, 10, 22, 86, 78, kMarbleDark);
    // The upper storey's windows and the cornice between the storeys.
    for (int i = 0; i < 4; ++i) im.FillRect(17 + i * 18, 30, 25 + i * 18, 40, 0xFF4A5A70);
    im.FillRect(8, 44, 88, 48, kMarbleDark);
    // The porch: four columns before its shaded back wall and the door.
    im.FillRect(12, 48, 84, 76, Mix(kMarbleDark, kOutline, 0.35f));
    for (int i = 0; i < 4; ++i) Column(im, 14 + i * 22, 52, 6, 74);
    im.FillRect(38, 56, 58, 78, kBronzeDark);
    im.FillRect(46, 56, 48, 78, kOutline);
    FillPolygon(im, {4, 24, 92, 24, 80, 8, 16, 8}, RoofColor(variant));
    FillPolygon(im, {12, 21, 84, 21, 76, 11, 20, 11}, Mix(RoofColor(variant), 0xFFFFFFFF, 0.2f));
    im.FillRect(4, 22, 92, 25, kOutline);
    return im;
}

// A windmill: a round stone body under a conical cap, its four sails
// crossed on the hub, the door at its foot.
Image Mill(int variant) {
    Image im(96, 80);
    FillPolygon(im, {34, 78, 62, 78, 58, 30, 38, 30}, kMarbleShade);
    for (int y = 30; y < 78; ++y) {
        for (int x = 30; x < 66; ++x) {
            // Only the tapered body has been drawn so far, so a non-zero alpha marks it and the
            // grain stays within its outline. The door, window, cap and sails have to come after
            // this pass, or it would turn them to marble too.
            if ((im.At(x, y) >> 24) == 0) continue;
            // The second term darkens the stone towards the right so that it looks round: 0 at x =
            // 34, about 0.47 at x = 62. With full grain the sum could reach 1.07, hence the cap at
            // 1.
            im.At(x, y) = Mix(kMarble, kMarbleShade, std::min(1.0f, Grain(x / 3, y / 3) * 0.6f + (x - 34) / 60.0f));
        }
    }
    im.FillRect(44, 62, 52, 78, kBronzeDark);
    im.FillRect(45, 42, 51, 50, 0xFF4A5A70);
    FillPolygon(im, {34, 32, 62, 32, 48, 16}, RoofColor(variant));
    const float hx = 48, hy = 28;
    // Each sail: a spar and a lattice of cloth to one side of it.
    for (int k = 0; k < 4; ++k) {
        // The angles start at 45 degrees and step by 90. (dx, dy) points along the spar and (nx,
        // ny) is that direction turned by a quarter, so each corner of the cloth is the hub plus a
        // distance along and a width across.
        const float a = 0.785f + k * 1.5708f, dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx;
        const float r0 = 6, r1 = 34, w = 9;
        FillPolygon(im, {hx + dx * r0, hy + dy * r0, hx + dx * r1, hy + dy * r1, hx + dx * r1 + nx * w,
                         hy + dy * r1 + ny * w, hx + dx * r0 + nx * w, hy + dy * r0 + ny * w},
                    0xE0F4ECD8);
        // Crossbars land at 12, 19, 26 and 33 from the hub, short of the cloth's end at 34.
        for (float r = r0 + 6; r < r1; r += 7) {
            Line(im, hx + dx * r, hy + dy * r, hx + dx * r + nx * w, hy + dy * r + ny * w, 1, kBronzeDark);
        }
        Line(im, hx + dx * r0 + nx * w, hy + dy * r0 + ny * w, hx + dx * r1 + nx * w, hy + dy * r1 + ny * w, 1,
             kBronzeDark);
        Line(im, hx, hy, hx + dx * (r1 + 1), hy + dy * (r1 + 1), 2.5f, kBronzeDark);
    }
    im.FillCircle(hx, hy, 4, variant == 3 ? kGoldLight : kBronze);
    return im;
}

// A temple: steps, columns, a frieze and a pediment.
Image Temple(int variant) {
    Image im(128, 96);
    MarbleRect(im, 4, 84, 124, 96);
    MarbleRect(im, 10, 78, 118, 84);
    // The beam drawn next covers the capitals in rows 34 to 38, while the bases, in rows 76 to 80,
    // overlap the top of the upper step.
    for (int i = 0; i < 6; ++i) Column(im, 16 + i * 18, 38, 10, 76);
    MarbleRect(im, 8, 28, 120, 38);
    im.FillRect(8, 30, 120, 33, RoofColor(variant));
    FillPolygon(im, {4, 28, 124, 28, 64, 4}, Mix(kMarble, kMarbleShade, 0.3f));
    FillPolygon(im, {18, 26, 110, 26, 64, 10}, RoofColor(variant));
    return im;
}

// A tower: a round marble shaft with a bronze or gold crown.
Image Tower(int variant) {
    Image im(64, 112);
    MarbleRect(im, 16, 24, 48, 110);
    Outline(im, 16, 24, 48, 110, kMarbleDark);
    im.FillRect(28, 40, 36, 54, 0xFF4A5A70);
    im.FillRect(28, 70, 36, 84, 0xFF4A5A70);
    im.FillRect(10, 16, 54, 26, RoofColor(variant));
    // Battlements: blocks 6 wide at a step of 10 leave gaps of 4.
    for (int i = 0; i < 5; ++i) im.FillRect(10 + i * 10, 8, 16 + i * 10, 16, RoofColor(variant));
    if (variant == 2) im.FillCircle(32, 6, 5, kGoldLight);
    return im;
}

// A ruin: a broken base, fallen drums and stumps of columns.
Image Ruin(int w, int h) {
    Image im(w, h);
    MarbleRect(im, 4, h - 12, w - 4, h);
    // The shafts are 12, 22 and 32 pixels tall in turn. With its capital the tallest reaches up to
    // h - 50, so a picture lower than 50 must be narrow enough to stop at two columns, as the 64 x
    // 48 one does.
    for (int x = 10, i = 0; x < w - 16; x += 20, ++i) Column(im, x, h - 12 - 14 - (i % 3) * 10, 9, h - 14);
    im.FillEllipse(w * 0.7f, h - 8, 10, 5, kMarbleShade);
    im.FillEllipse(w * 0.3f, h - 6, 7, 4, kMarbleDark);
    // Weathering: drawn pixels move 35 percent towards a dull grey. Empty ones are skipped, since
    // mixing in an opaque colour would fill the background.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (im.At(x, y) >> 24) im.At(x, y) = Mix(im.At(x, y), 0xFF807868, 0.35f);
    return im;
}

// Scaffolding of bronze poles.
Image Scaffold() {
    Image im(96, 96);
    // Poles start at 10, 36, 62 and 88 and rails at 20, 44, 68 and 92; the rails are drawn second,
    // so they cross in front.
    for (int x = 10; x < 90; x += 26) im.FillRect(x, 10, x + 4, 94, kBronze);
    for (int y = 20; y < 94; y += 24) im.FillRect(8, y, 92, y + 3, kBronzeDark);
    return im;
}

Image Tree() {
    Image im(56, 72);
    im.FillRect(25, 44, 31, 72, kBronzeDark);
    im.FillCircle(28, 26, 22, 0xFF3E6E2A);
    im.FillCircle(20, 30, 14, 0xFF4C8234);
    im.FillCircle(36, 20, 12, 0xFF5A9440);
    return im;
}

Image Hill() {
    Image im(192, 80);
    // Both ellipses are centred on the bottom edge, so just their upper halves land in the picture
    // and the hill stands on a flat foot.
    im.FillEllipse(96, 80, 96, 70, 0xFF8A8A4C);
    im.FillEllipse(80, 80, 60, 50, 0xFF9C9A58);
    for (int i = 0; i < 6; ++i) im.FillCircle(40 + i * 22, 44 + (i % 2) * 8, 7, 0xFF4C7A30);
    return im;
}

Image Hut() {
    Image im(72, 64);
    MarbleRect(im, 12, 30, 60, 62);
    FillPolygon(im, {6, 32, 66, 32, 36, 6}, kGold);
    im.FillRect(30, 42, 42, 62, kBronzeDark);
    return im;
}

Image Ground() {
    Image im(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const float g = Grain(x / 4, y / 4);
            // Grain in 4 x 4 blocks gives up to half of the mix, and a slow slanting wave shifts
            // it by up to a quarter either way, which breaks the grass into broad patches.
            im.At(x, y) = Mix(0xFF7FA048, 0xFF9CB45A, g * 0.5f + 0.25f * std::sin(x * 0.01f + y * 0.02f));
        }
    // Paths of beaten earth.
    auto path = [&im](int x, float y0, float width) {
        // The last argument is how much of the pixel the path covers. With y0 = 500.25 and width
        // 10, row 500 gets 0.75 and row 510 gets 0.25. Rows between them get values above 1, so
        // this relies on Cover taking those as full.
        for (int y = static_cast<int>(y0); y <= static_cast<int>(y0 + width); ++y)
            im.Cover(x, y, 0xFFC9B07A, std::min(y + 1 - y0, y0 + width - y));
    };
    for (int x = 0; x < 1024; ++x) {
        path(x, 500 + 20 * std::sin((x + 0.5f) * 0.012f), 10);
        path(x, 210 + 16 * std::sin((x + 0.5f) * 0.015f + 1), 8);
    }
    return im;
}

// A band of water with soft banks; `light` for the sea's paler surface.
Image WaterBand(int w, int h, uint32_t deep, uint32_t shallow, bool waves_top_only) {
    Image im(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float top = 8 + 6 * std::sin(x * 0.02f);
            // For the sea the lower bank is put below the picture: its last row still gets a bank
            // of 2, so the water runs fully covered to the edge.
            const float bottom = waves_top_only ? h + 1.0f : h - 8 - 6 * std::sin(x * 0.017f + 2);
            // Banks covered in part where they cross a pixel, so they stay smooth.
            const float bank = std::min(y + 1 - top, bottom - y);
            if (bank <= 0) continue;
            const float edge = std::min(y - top, bottom - y);
            // The colour goes from shallow at a bank to deep 18 pixels in. At x = 0 the top is 8,
            // so row 8 is shallow, row 17 halfway and row 26 fully deep.
            const float t = std::min(1.0f, edge / 18.0f);
            uint32_t c = Mix(shallow, deep, t);
            // Ripples: every 17th row is lightened by a quarter, with the row number bent by a
            // sine of up to 6 pixels so the lines undulate.
            if (static_cast<int>(y + 6 * std::sin(x * 0.05f)) % 17 == 0) c = Mix(c, 0xFFFFFFFF, 0.25f);
            im.Cover(x, y, c, bank);
        }
    return im;
}

Image Patch(uint32_t color) {
    Image im(48, 20);
    for (int ring = 0; ring < 5; ++ring) {
        // Alpha rises from 24 to 104 in steps of 20 as the ellipses shrink, so the patch is faint
        // at its rim and strongest in the middle. The colour's own alpha is dropped.
        const uint32_t alpha = 0x18 + ring * 0x14;
        im.FillEllipse(24, 10, 24 - ring * 4, 10 - ring * 2, alpha << 24 | (color & 0xFFFFFF));
    }
    return im;
}




Image Coin() {
    Image im(40, 40);
    im.FillCircle(20, 20, 18, kBronze);
    im.FillCircle(20, 20, 15, kGold);
    im.FillCircle(16, 16, 5, kGoldLight);
    return im;
}

Image Star() {
    Image im(40, 40);
    std::vector<float> points;
    for (int i = 0; i < 10; ++i) {
        // Corners alternate between the outer and inner radius every 36 degrees, starting straight
        // up. 7.3 is about 0.38 of 19, the ratio at which the edges of a five-pointed star line
        // up.
        const float a = -1.5708f + i * 0.6283f, r = i % 2 == 0 ? 19.0f : 7.3f;
        points.push_back(20 + r * std::cos(a));
        points.push_back(20 + r * std::sin(a));
    }
    FillPolygon(im, points, kGold);
    return im;
}

Image Hourglass() {
    Image im(40, 40);
    im.FillRect(8, 2, 32, 6, kBronze);
    im.FillRect(8, 34, 32, 38, kBronze);
    // The two glass halves meet at a shared tip, (20, 20).
    FillPolygon(im, {10, 6, 30, 6, 20, 20}, 0xFFE8D8A8);
    FillPolygon(im, {10, 34, 30, 34, 20, 20}, kGold);
    return im;
}

Image Laurel() {
    Image im(48, 40);
    for (int i = 0; i < 6; ++i) {
        // The two branches mirror each other about x = 24: each pair of x values adds up to 48.
        im.FillEllipse(8 + i * 2.0f, 30 - i * 4.5f, 5, 3, 0xFF5A8A34);
        im.FillEllipse(40 - i * 2.0f, 30 - i * 4.5f, 5, 3, 0xFF5A8A34);
    }
    im.FillCircle(24, 22, 9, kGold);
    return im;
}


}  // namespace

// An unknown name is not an error, as it falls through to the tower. Variants outside 1 to 3 also
// draw, with the bronze roof.
Image BuildingLook(const std::string& picture, int variant) {
    if (picture == "house") return House(variant);
    if (picture == "cottage") return Cottage(variant);
    if (picture == "villa") return Villa(variant);
    if (picture == "mill") return Mill(variant);
    if (picture == "temple") return Temple(variant);
    return Tower(variant);
}

bool WriteCityArt(const std::string& game_dir) {
    // The path is joined without adding a separator, so game_dir must already end in one.
    const std::string dir = game_dir + "textures/city/";
    bool ok = true;
    // WritePng stands before "&& ok" so that it still runs after an earlier failure: one bad write
    // makes the result false but does not stop the remaining pictures.
    auto put = [&ok, &dir](const std::string& name, const Image& im) { ok = WritePng(dir + name + ".png", im) && ok; };
    put("ground", Ground());
    put("river", WaterBand(1024, 96, 0xFF2A5C8A, 0xFF5C9CC0, false));
    put("sea", WaterBand(1024, 160, 0xFF1E4A7A, 0xFF4C8CB8, true));
    put("patch_dark", Patch(0xFF10304C));
    put("patch_light", Patch(0xFFE0F4FF));
    for (int v = 1; v <= 3; ++v) {
        for (const char* picture : {"house", "cottage", "villa", "mill", "temple", "tower"}) {
            // Six pictures in three variants make 18 files, named like house_1 and tower_3.
            put(std::string(picture) + "_" + std::to_string(v), BuildingLook(picture, v));
        }
    }
    put("ruin_house", Ruin(96, 56));
    put("ruin_temple", Ruin(128, 64));
    put("ruin_tower", Ruin(64, 48));
    put("scaffold", Scaffold());
    put("tree", Tree());
    put("hill", Hill());
    put("hut", Hut());
    const std::string win = game_dir + "textures/windows/";
    auto put_win = [&ok, &win](const std::string& name, const Image& im) {
        ok = WritePng(win + name + ".png", im) && ok;
    };
    put_win("coin", Coin());
    put_win("star", Star());
    put_win("hourglass", Hourglass());
    put_win("laurel", Laurel());
    return ok;
}

}  // namespace assets
