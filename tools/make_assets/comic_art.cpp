/*
 * Paints the comic's story panels and page pieces into PNG files and synthesizes its voices,
 * effects and two looping tunes into sound files. Each scene function paints one image from back
 * to front, so a later call covers what lies under it, and Panel then sets that scene into a
 * bordered card. The sound functions fill a sample buffer or a module's byte array in memory
 * before it is written. Random placement and noise come from generators with fixed seeds, not from
 * the clock. WriteComicArt and WriteComicSounds share no state and can run in either order.
 */
#include "tools/make_assets/comic_art.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"
#include "tools/make_assets/sound_synth.h"

namespace assets {

namespace {

const float kPi = 3.14159265f;
const int kPanelW = 448, kPanelH = 320, kBorder = 12;
// The scene comes to 424 by 296 pixels (448 - 24 and 320 - 24). The scene functions use literal
// coordinates, such as 212 for the middle, so a change here does not move them along.
const int kSceneW = kPanelW - 2 * kBorder, kSceneH = kPanelH - 2 * kBorder;
const char* const kSerif = "DejaVuSerif-Bold.ttf";

// ---- pieces of the scenes ----

void Sky(Image& img, uint32_t top, uint32_t bottom) { GradientRect(img, 0, 0, img.width, img.height, top, bottom); }

void Sea(Image& img, int top, uint32_t near, uint32_t far, uint32_t crest) {
    GradientRect(img, 0, top, img.width, img.height, far, near);
    std::minstd_rand rnd(static_cast<unsigned>(top));
    for (int k = 0; k < 26; ++k) {
        // The crest lies between top + 8 and the bottom row. The modulus needs top below
        // img.height - 8: at equality it divides by zero, and above that the negative difference
        // turns into a huge unsigned number.
        const float y = static_cast<float>(top + 8 + static_cast<int>(rnd() % static_cast<unsigned>(img.height - top - 8)));
        const float x = static_cast<float>(rnd() % static_cast<unsigned>(img.width));
        // Crests grow longer towards the viewer, 12 pixels at 8 below the horizon and 34.75 at 99
        // below it, which gives the water depth.
        const float len = 10 + (y - static_cast<float>(top)) * 0.25f;
        Line(img, x, y, x + len, y, 2, crest);
    }
}

void Cloud(Image& img, float x, float y, float s, uint32_t color) {
    FillEllipse(img, x, y, 40 * s, 14 * s, color);
    FillEllipse(img, x - 22 * s, y - 6 * s, 20 * s, 14 * s, color);
    FillEllipse(img, x + 14 * s, y - 12 * s, 24 * s, 18 * s, color);
}

// A row of harbour houses on the shore line `base`; `ruin` breaks the roofs.
void Houses(Image& img, float base, uint32_t wall, uint32_t roof, bool ruin, unsigned seed) {
    std::minstd_rand rnd(seed);
    float x = 6;
    while (x < static_cast<float>(img.width) - 30) {
        // A house is 34 to 55 wide and 26 to 55 high. The loop tests only its left side, so the
        // last one may run past the right edge: from 393 with width 55 it ends at 448 in a scene
        // 424 wide.
        const float w = 34 + static_cast<float>(rnd() % 22), h = 26 + static_cast<float>(rnd() % 30);
        const float top = base - h;
        FillRoundRect(img, x, top, x + w, base, 2, wall, Mix(wall, 0xFF000000, 0.25f));
        // The test of ruin comes first, so a random number is drawn here only for ruined rows. Two
        // rows with the same seed therefore share the first house's size but part ways from the
        // gap after it.
        if (ruin && rnd() % 2 == 0) {
            FillPolygon(img, {x - 2, top, x + w * 0.4f, top - 8, x + w * 0.55f, top + 6, x + w + 2, top}, roof);
        } else {
            FillPolygon(img, {x - 4, top, x + w * 0.5f, top - 16, x + w + 4, top}, roof);
        }
        // Windows are 6 wide, 14 apart, and stop while there is still wall to their right: a house
        // 34 wide gets two, at 7 and 21, and one 55 wide gets three.
        for (float wx = x + 7; wx + 7 < x + w; wx += 14) {
            img.FillRect(static_cast<int>(wx), static_cast<int>(top + 8), static_cast<int>(wx + 6), static_cast<int>(top + 16),
                         ruin ? 0xFF201818 : 0xFF4A6A8A);
        }
        x += w + 4 + static_cast<float>(rnd() % 10);
    }
}

// The point (x, y) is the middle of the deck line: the hull hangs 12 * s below it and the mast
// rises 46 * s above it.
void Boat(Image& img, float x, float y, float s, uint32_t hull, uint32_t sail) {
    FillPolygon(img, {x - 30 * s, y, x + 30 * s, y, x + 20 * s, y + 12 * s, x - 20 * s, y + 12 * s}, hull);
    Line(img, x, y, x, y - 46 * s, 2.5f * s, 0xFF4A3420);
    FillPolygon(img, {x + 2 * s, y - 44 * s, x + 2 * s, y - 6 * s, x + 26 * s, y - 8 * s}, sail);
    FillPolygon(img, {x - 2 * s, y - 40 * s, x - 2 * s, y - 8 * s, x - 20 * s, y - 10 * s}, Mix(sail, 0xFF000000, 0.12f));
}

void Gull(Image& img, float x, float y, float s, uint32_t color) {
    Line(img, x - 8 * s, y - 3 * s, x, y + 2 * s, 2, color);
    Line(img, x, y + 2 * s, x + 8 * s, y - 3 * s, 2, color);
}

void Burst(Image& img, float cx, float cy, float r, uint32_t color) {
    // Keeps the red, green and blue of the burst and swaps its alpha for 0x50, so 0xFFFF6A8A glows
    // as 0x50FF6A8A behind the opaque rays.
    Glow(img, cx, cy, r * 1.3f, (color & 0x00FFFFFF) | 0x50000000);
    for (int i = 0; i < 18; ++i) {
        // The 18 rays stand 20 degrees apart. They start at 0.3 of the radius, which leaves the
        // middle to the glow alone.
        const float a = 2 * kPi * static_cast<float>(i) / 18;
        Line(img, cx + std::cos(a) * r * 0.3f, cy + std::sin(a) * r * 0.3f, cx + std::cos(a) * r, cy + std::sin(a) * r, 2, color);
        FillDisc(img, cx + std::cos(a) * r, cy + std::sin(a) * r, 3, 0xFFFFFFFF, color);
    }
}

// The point (x, y) is the middle of the flame's foot, and the tongues rise to smaller y. The
// yellow core has to follow the orange body, which would otherwise cover it.
void Flame(Image& img, float x, float y, float s) {
    Glow(img, x, y - 10 * s, 40 * s, 0x80FF8A20);
    FillPolygon(img, {x - 12 * s, y, x - 6 * s, y - 24 * s, x, y - 14 * s, x + 4 * s, y - 34 * s, x + 12 * s, y}, 0xFFF07020);
    FillPolygon(img, {x - 6 * s, y, x - 2 * s, y - 14 * s, x + 4 * s, y - 20 * s, x + 7 * s, y}, 0xFFFFD060);
}

// A small figure on a deck: head, robe and a coloured cloak.
void Figure(Image& img, float x, float y, uint32_t robe) {
    // The robe reaches from y to y + 28 and the head overlaps its top by 2, so y is the neck and a
    // figure meant to stand on a line at 222 needs y = 194.
    FillEllipse(img, x, y + 14, 8, 14, robe);
    FillDisc(img, x, y - 4, 6, 0xFFE8C09A, 0xFFD0A07A);
}

// ---- the panels ----

Image Harbour() {
    Image img(kSceneW, kSceneH);
    Sky(img, 0xFF5C9AE0, 0xFFF6E8C8);
    Glow(img, 330, 60, 70, 0x90FFF0B0);
    FillDisc(img, 330, 60, 24, 0xFFFFF6C8, 0xFFFFD870);
    Cloud(img, 90, 50, 1.0f, 0xE0FFFFFF);
    Cloud(img, 250, 90, 0.7f, 0xC0FFFFFF);
    FillEllipse(img, 330, 170, 140, 50, 0xFF8AAA5A);  // the hill with its temple
    for (int c = 0; c < 5; ++c) Line(img, 300.0f + c * 14, 132, 300.0f + c * 14, 110, 4, 0xFFF4F0E4);
    FillPolygon(img, {292, 110, 334, 94, 364, 110}, 0xFFF4F0E4);
    Houses(img, 196, 0xFFF4ECDC, 0xFFC8643A, false, 7);
    // The sea begins at the houses' base line, 196, and comes after the hill, whose ellipse
    // reaches down to 220, so the water hides the hill's lower edge.
    Sea(img, 196, 0xFF1E5A96, 0xFF4A9AD0, 0xC0FFFFFF);
    Boat(img, 90, 240, 1.0f, 0xFF8A5030, 0xFFF8F4E8);
    Boat(img, 300, 262, 0.7f, 0xFF6A3A20, 0xFFE86A4A);
    Gull(img, 160, 70, 1.2f, 0xFF30303A);
    Gull(img, 190, 56, 0.9f, 0xFF30303A);
    return img;
}

Image Storm() {
    Image img(kSceneW, kSceneH);
    Sky(img, 0xFF101828, 0xFF3A4A66);
    for (int k = 0; k < 6; ++k) Cloud(img, 40.0f + k * 70, 40.0f + (k % 2) * 20, 1.3f, 0xF0202838);
    Glow(img, 250, 90, 110, 0x50C0D8FF);
    FillPolygon(img, {256, 40, 226, 120, 250, 118, 222, 190, 276, 104, 250, 106, 276, 40}, 0xFFF8F4C0);
    // Drawn after the lightning, whose tip reaches down to 190, so that the bolt strikes behind
    // the houses it overlaps.
    Houses(img, 200, 0xFF6A6A7A, 0xFF4A2A2A, true, 7);
    Flame(img, 86, 184, 1.1f);
    Flame(img, 190, 176, 0.8f);
    Sea(img, 200, 0xFF0A1A2A, 0xFF28445E, 0xD0D0E0F0);
    for (int k = 0; k < 40; ++k) {
        // The multiples spread the rain without a generator. Since 424 is 8 * 53, x repeats every
        // eight drops, which makes eight columns of five drops at differing heights; a new scene
        // width changes this pattern.
        const float x = static_cast<float>((k * 53) % kSceneW), y = static_cast<float>((k * 97) % kSceneH);
        Line(img, x, y, x - 8, y + 22, 1.2f, 0x70C0D0E8);
    }
    return img;
}

Image Heroes() {
    Image img(kSceneW, kSceneH);
    Sky(img, 0xFFE87A5A, 0xFFFFE0A0);
    for (int r = 0; r < 7; ++r) {
        // Angles between pi and 2 * pi have a negative sine, which points up in the image. The
        // added half step keeps the seven rays symmetric and off the horizon itself.
        const float a = kPi + kPi * (static_cast<float>(r) + 0.5f) / 7;
        Line(img, 212, 190, 212 + std::cos(a) * 260, 190 + std::sin(a) * 260, 10, 0x30FFFFFF);
    }
    Glow(img, 212, 190, 80, 0x90FFF4C0);
    Sea(img, 190, 0xFF2A4A7A, 0xFF6A8AB4, 0xA0FFFFFF);
    // The heroes' ship, its sail marked with the thunderbolt.
    FillPolygon(img, {90, 220, 330, 220, 300, 256, 120, 256}, 0xFF7A4A24);
    Line(img, 92, 222, 328, 222, 4, 0xFFF4C84A);
    Line(img, 210, 220, 210, 70, 5, 0xFF4A3420);
    FillPolygon(img, {140, 80, 280, 80, 270, 180, 150, 180}, 0xFFF8F0DC);
    FillPolygon(img, {214, 98, 196, 134, 208, 134, 198, 166, 224, 124, 212, 124}, 0xFFF4C84A);
    const uint32_t robes[] = {0xFFE8E2F4, 0xFFC84A3A, 0xFFF2C848, 0xFF3A8AB4, 0xFF8A5A30, 0xFF5A9A4A};
    // At y = 194 the robes end at 222, on the gold rail of the deck. They come after the sail so
    // that it does not hide them.
    for (int f = 0; f < 6; ++f) Figure(img, 120.0f + f * 34, 194, robes[f]);
    Gull(img, 60, 60, 1.2f, 0xFF503030);
    return img;
}

Image Rebuilt() {
    Image img(kSceneW, kSceneH);
    Sky(img, 0xFF4A90E0, 0xFFE8F4FF);
    for (int b = 0; b < 5; ++b) {  // a rainbow over the mended town
        const uint32_t bands[] = {0x70FF5050, 0x70FFB040, 0x70F8F060, 0x7060D070, 0x706090F0};
        // Each band is 7 wide and starts where the last one ended: 170 to 177, then 163 to 170.
        // Rings are full circles, and the houses and the quay painted later cover the lower part.
        FillRing(img, 212, 230, 170.0f - b * 7, 177.0f - b * 7, bands[b]);
    }
    Houses(img, 220, 0xFFFFF8EC, 0xFF3A7ACA, false, 11);
    for (int f = 0; f < 4; ++f) {
        const float x = 50.0f + f * 100;
        Line(img, x, 180, x, 140, 2, 0xFF5A4030);
        FillPolygon(img, {x, 140, x + 22, 146, x, 152}, f % 2 ? 0xFFF4C84A : 0xFFE84A4A);
    }
    GradientRect(img, 0, 220, kSceneW, kSceneH, 0xFFE8D4A0, 0xFFB89460);  // the new quay
    for (int s = 0; s < kSceneW; s += 28) Line(img, static_cast<float>(s), 220, static_cast<float>(s), kSceneH, 1, 0x40000000);
    Glow(img, 212, 250, 90, 0x60FFF0A0);
    return img;
}

Image Treasure() {
    Image img(kSceneW, kSceneH);
    Sky(img, 0xFF2A1E2E, 0xFF5A3A3A);
    for (int c = 0; c < 4; ++c) {  // the hidden temple's columns
        const float x = 40.0f + c * 112;
        FillRoundRect(img, x - 14, 20, x + 14, 280, 4, 0xFF8A7A6A, 0xFF4A3E36);
    }
    Glow(img, 212, 200, 130, 0xB0FFD860);
    FillRoundRect(img, 150, 190, 274, 260, 6, 0xFF8A5028, 0xFF4A2810);  // the chest
    FillPolygon(img, {150, 190, 160, 140, 264, 140, 274, 190}, 0xFF6A3A1C);
    Line(img, 150, 214, 274, 214, 5, 0xFFF4C84A);
    for (int k = 0; k < 14; ++k) {
        // 37 shares no factor with 100, nor 13 with 20, so no two of the 14 coins land on the same
        // spot; coin 1 lies at (199, 189). They follow the chest and lid, so they heap over its
        // rim.
        FillDisc(img, 162.0f + (k * 37) % 100, 176.0f + (k * 13) % 20, 7, 0xFFFFF0A0, 0xFFD8A020);
    }
    for (int k = 0; k < 10; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / 10;
        Line(img, 212 + std::cos(a) * 60, 170 + std::sin(a) * 50, 212 + std::cos(a) * 90, 170 + std::sin(a) * 76, 2, 0xA0FFF4C0);
    }
    return img;
}

Image Feast() {
    Image img(kSceneW, kSceneH);
    Sky(img, 0xFF2A2A6A, 0xFFE88A5A);
    Houses(img, 210, 0xFFE8D8C0, 0xFFB85A3A, false, 23);
    for (int k = 0; k < 12; ++k) {  // lanterns on a string across the square
        const float x = 20.0f + k * 36, y = 120 + 18 * std::sin(static_cast<float>(k) * 0.6f);
        // The string ends at the height of lantern k + 1, so the pieces join into one curve. It
        // runs 6 above the lantern's centre, the top of its disc, and the last piece leaves the
        // scene at 452.
        Line(img, x, y - 6, x + 36, 120 + 18 * std::sin(static_cast<float>(k + 1) * 0.6f) - 6, 1.2f, 0xFF302020);
        Glow(img, x, y, 16, 0x80FFC060);
        FillDisc(img, x, y, 6, 0xFFFFE8A0, k % 2 ? 0xFFE85A3A : 0xFFF4C84A);
    }
    GradientRect(img, 0, 210, kSceneW, kSceneH, 0xFF8A6A4A, 0xFF4A3424);
    Flame(img, 212, 270, 1.6f);
    const uint32_t robes[] = {0xFF3A8AB4, 0xFFC84A3A, 0xFF5A9A4A, 0xFFF2C848, 0xFF9AA0AE};
    // The extra 40 from the third figure on opens a gap for the fire at 212: the figures stand at
    // 90, 152, 254, 316 and 378.
    for (int f = 0; f < 5; ++f) Figure(img, 90.0f + f * 62 + (f > 1 ? 40 : 0), 236, robes[f]);
    return img;
}

Image Fireworks() {
    Image img(kSceneW, kSceneH);
    Sky(img, 0xFF060A1E, 0xFF1E2A5A);
    std::minstd_rand rnd(5);
    for (int k = 0; k < 60; ++k) {
        FillDisc(img, static_cast<float>(rnd() % kSceneW), static_cast<float>(rnd() % 170), 1.2f, 0xFFFFFFFF, 0x80FFFFFF);
    }
    Burst(img, 110, 80, 46, 0xFFFF6A8A);
    Burst(img, 300, 60, 40, 0xFF7AE0FF);
    Burst(img, 220, 140, 30, 0xFFFFE070);
    // The town follows the stars and bursts, so its dark roofs stand in front of any that reach
    // down to them.
    Houses(img, 236, 0xFF2A2A44, 0xFF1A1A2E, false, 31);
    Sea(img, 236, 0xFF0A1230, 0xFF1A2A5A, 0x60FFC0E0);
    Boat(img, 320, 270, 0.8f, 0xFF1A1420, 0xFF3A3A5A);
    return img;
}

// The scene inside a cream border with rounded corners, and a shadow.
Image Panel(const Image& scene) {
    Image img(kPanelW, kPanelH);
    FillRoundRect(img, 0, 0, kPanelW, kPanelH, 14, 0xFFFBF2DC, 0xFFE0CDA4);
    for (int y = 0; y < kSceneH; ++y) {
        for (int x = 0; x < kSceneW; ++x) {
            // The distance is taken at the pixel's centre and is negative inside the rounded
            // rectangle. Coverage is 0.5 - d: full from half a pixel inside, 0.5 on the edge, none
            // from half a pixel outside, which smooths the corners.
            const float d = RoundRectDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0, 0, kSceneW, kSceneH, 8);
            // The index takes kSceneW as the row length, so the scene must be exactly that wide
            // and at least kSceneH high.
            BlendPixel(img, x + kBorder, y + kBorder, scene.pixels[static_cast<size_t>(y) * kSceneW + x],
                       std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
    // The line's rectangle is 2 larger than the scene on each side and its radius is 10 instead of
    // 8, which keeps both corners concentric.
    RoundRectBand(img, kBorder - 2, kBorder - 2, kPanelW - kBorder + 2, kPanelH - kBorder + 2, 10, 3, 0xFF4A3420, 0xFF2A1A10);
    Bevel(img, 0, 0, kPanelW, kPanelH, 14, 4, 0.5f);
    return img;
}

// ---- page pieces ----

Image Backdrop(uint32_t top, uint32_t bottom, uint32_t dots) {
    Image img(256, 192);
    GradientRect(img, 0, 0, 256, 192, top, bottom);
    for (int y = 8; y < 192; y += 16) {
        // Odd rows start at 12 instead of 4, half the spacing of 16, so the dots are staggered. As
        // 256 is a multiple of 16, the dots also keep their spacing when the picture is repeated
        // sideways.
        for (int x = (y / 16) % 2 * 8 + 4; x < 256; x += 16) FillDisc(img, static_cast<float>(x), static_cast<float>(y), 1.4f, dots, dots);
    }
    return img;
}

// A frame for the whole page (drawn at twice its size): a band with corner studs.
Image PageFrame(uint32_t outer, uint32_t inner) {
    Image img(512, 384);
    RoundRectBand(img, 2, 2, 510, 382, 18, 9, outer, inner);
    Bevel(img, 2, 2, 510, 382, 18, 9, 0.6f);
    RoundRectBand(img, 14, 14, 498, 370, 10, 2, inner, outer);
    // The studs mirror each other about the middle: 512 - 18 = 494 and 384 - 18 = 366. A new image
    // size needs new numbers here.
    for (float cx : {18.0f, 494.0f}) {
        for (float cy : {18.0f, 366.0f}) {
            FillDisc(img, cx, cy, 10, 0xFFFFF4C8, outer);
            DiscBevel(img, cx, cy, 10, 3, 0.6f);
        }
    }
    return img;
}

// The ribbon at the top of the page with the town's name.
Image Ribbon() {
    Image img(520, 84);
    FillPolygon(img, {4, 22, 60, 22, 60, 70, 4, 70, 24, 46}, 0xFF8A2A20);
    FillPolygon(img, {516, 22, 460, 22, 460, 70, 516, 70, 496, 46}, 0xFF8A2A20);
    // The shadow comes between the tails and the band, so it falls on the tails. The band starts
    // at 40 and covers their inner ends, which reach to 60.
    SoftShadow(img, 40, 12, 480, 66, 10, 6, 90);
    FillRoundRect(img, 40, 8, 480, 62, 10, 0xFFD84A3A, 0xFF9A2A20);
    Bevel(img, 40, 8, 480, 62, 10, 4, 0.6f);
    Line(img, 52, 16, 468, 16, 1.5f, 0xC0F4C84A);
    Line(img, 52, 54, 468, 54, 1.5f, 0xC0F4C84A);
    DrawText(img, kSerif, 34, 260, 35, "Aurenfield", 0xFFFFF4C8, 0xFFF4C84A, 0xFF5A1A10, 2, 90);
    return img;
}

// The caption plate under the pictures.
Image CaptionPlate() {
    Image img(800, 124);
    SoftShadow(img, 12, 12, 792, 118, 18, 8, 110);
    FillRoundRect(img, 8, 6, 788, 112, 18, 0xFFFFF8E4, 0xFFEAD8B0);
    RoundRectBand(img, 8, 6, 788, 112, 18, 5, 0xFFC8943A, 0xFF8A5A1C);
    Bevel(img, 8, 6, 788, 112, 18, 5, 0.6f);
    return img;
}

// The plate under the title page: the logo and the last words stand on it.
Image TitlePlate() {
    Image img(620, 300);
    SoftShadow(img, 14, 14, 612, 292, 24, 10, 120);
    FillRoundRect(img, 8, 8, 604, 284, 24, 0xFF2A3A6A, 0xFF141C3A);
    RoundRectBand(img, 8, 8, 604, 284, 24, 6, 0xFFF4C84A, 0xFF9A6A1A);
    Bevel(img, 8, 8, 604, 284, 24, 6, 0.7f);
    Glow(img, 306, 130, 200, 0x503C78FF);
    return img;
}

// ---- sounds ----

// A spoken phrase: voiced syllables gliding in pitch, with short pauses.
std::vector<float> Voice(unsigned seed, double base) {
    std::minstd_rand rnd(seed);
    const int syllables = 5 + static_cast<int>(rnd() % 4);
    std::vector<float> out = Silence(0.2 + syllables * 0.17);
    double at = 0.05;
    for (int s = 0; s < syllables; ++s) {
        const double len = 0.09 + static_cast<double>(rnd() % 60) / 1000.0;
        const double f0 = base * (1.0 + 0.12 * std::sin(s * 1.7 + static_cast<double>(seed)));
        const double formant = 500 + static_cast<double>(rnd() % 900);
        const size_t first = static_cast<size_t>(at * kSoundRate);
        const size_t count = static_cast<size_t>(len * kSoundRate);
        // The second test cuts off a syllable that would pass the end: eight of the longest, 0.149
        // s each, with their pauses finish at 1.572 s, while the buffer lasts 1.56 s.
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kSoundRate;
            // Half a sine wave, zero at both ends of the syllable, so that it starts and stops
            // without a click.
            const double env = std::sin(3.14159265 * t / len);
            // Because f is multiplied by t again in the phase, the heard pitch falls by twice this
            // share: a syllable at 150 Hz ends near 105 Hz.
            const double f = f0 * (1.0 - 0.15 * t / len);
            double v = 0;
            for (int h = 1; h <= 8; ++h) {
                const double fh = f * h;
                // Harmonics near the formant are loudest, as in a vowel, and 0.3 / h keeps some of
                // the low ones. With f = 150 and a formant of 500, the third harmonic weighs about
                // 1.06 and the eighth about 0.15.
                const double weight = 1.0 / (1.0 + std::pow((fh - formant) / 250.0, 2)) + 0.3 / h;
                v += weight * std::sin(2 * 3.14159265 * fh * t);
            }
            out[first + i] += static_cast<float>(0.18 * env * v);
        }
        at += len + (s % 3 == 2 ? 0.09 : 0.03);
    }
    return out;
}

std::vector<float> Sweep(double from, double to, double seconds) {
    std::vector<float> out = Silence(seconds + 0.6);
    const int notes = 6;
    for (int n = 0; n < notes; ++n) {
        // The notes are spaced by equal ratios, which the ear hears as equal steps: 523 to 1568
        // climbs by about 1.25 each time. When to is below from, the same formula descends.
        const double f = from * std::pow(to / from, static_cast<double>(n) / (notes - 1));
        AddTone(out, n * seconds / notes, 0.6, f, 0.22f, 5);
    }
    return out;
}

// Crackling fire: noise bursts over a low rumble.
std::vector<float> Fire(unsigned seed, double seconds, float rumble) {
    std::vector<float> out = Silence(seconds);
    std::minstd_rand rnd(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double p = static_cast<double>(i) / static_cast<double>(out.size());
        // A simple low-pass filter: low moves only a hundredth of the way towards each noise
        // sample, so the hiss is lost and a rumble remains.
        low += 0.01f * (white(rnd) - low);
        // The rumble fades in over the first eighth and out over the last quarter. The crackles
        // are added afterwards and are not faded.
        out[i] = static_cast<float>(std::min(1.0, p * 8) * std::min(1.0, (1 - p) * 4)) * low * rumble;
    }
    for (int k = 0; k < static_cast<int>(seconds * 30); ++k) {
        // The sound must be longer than 400 samples, or the unsigned subtraction wraps or gives a
        // zero modulus. The margin also keeps all 300 samples of a crackle inside the buffer.
        const size_t at = rnd() % (out.size() - 400);
        const float gain = 0.2f + 0.3f * static_cast<float>(rnd() % 100) / 100.0f;
        for (size_t i = 0; i < 300; ++i) out[at + i] += gain * std::exp(-static_cast<float>(i) / 40.0f) * white(rnd);
    }
    return out;
}

// A tune of one looping pattern: melody over a bass, in a major or minor mode.
std::vector<uint8_t> Tune(const char* title, const std::vector<int>& melody, const std::vector<int>& bass, int speed) {
    constexpr size_t kLeadBytes = 32, kBassBytes = 64;
    std::vector<uint8_t> mod(kModHeaderBytes + kPatternBytes + kLeadBytes + kBassBytes, 0);
    // The title field of a module holds 20 bytes; a longer title is cut and a shorter one is
    // padded by the zeros already there.
    for (size_t i = 0; title[i] && i < 20; ++i) mod[i] = static_cast<uint8_t>(title[i]);
    // All 31 sample slots are emptied first, and the two in use are set after that; the other
    // order would wipe them.
    for (int slot = 1; slot <= 31; ++slot) SetModSample(mod, slot, "", 0, 0, false);
    SetModSample(mod, 1, "lead", kLeadBytes, 40, true);
    SetModSample(mod, 2, "bass", kBassBytes, 56, true);
    // The song is one pattern long, and the first entry of the order table, at 952, names pattern
    // 0.
    mod[950] = 1;
    mod[951] = 127;
    mod[952] = 0;
    mod[1080] = 'M', mod[1081] = '.', mod[1082] = 'K', mod[1083] = '.';
    for (size_t i = 0; i < melody.size() && i < 32; ++i) {
        // Entries are Amiga periods, where a smaller number is a higher note, and 0 is a rest. The
        // speed effect rides on the first note, so a melody that began with a rest would leave the
        // speed unset. Speed 8 at the default tempo plays the 64 rows in 10.24 s.
        if (melody[i] > 0) PutNote(mod, static_cast<int>(2 * i), 0, melody[i], 1, i == 0 ? 0xF : 0, i == 0 ? speed : 0);
    }
    for (size_t i = 0; i < bass.size() && i < 16; ++i) PutNote(mod, static_cast<int>(4 * i), 1, bass[i], 2);
    size_t at = kModHeaderBytes + kPatternBytes;
    // Sample data follows the pattern in slot order, and the module stores only lengths, so lead
    // must come before bass. The wave runs from -70 at i = 0 through 0 at 8 to 70 at 16 and back.
    for (size_t i = 0; i < kLeadBytes; ++i) {  // a soft triangle
        const double tri = 1.0 - 4.0 * std::fabs(static_cast<double>(i) / kLeadBytes - 0.5);
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(70 * tri)));
    }
    at += kLeadBytes;
    for (size_t i = 0; i < kBassBytes; ++i) {
        const double s = std::sin(2 * 3.14159265 * static_cast<double>(i) / kBassBytes);
        // Module samples are signed bytes, hence the cast through int8_t. One cycle fills 64
        // bytes, twice the lead's, so the same period sounds an octave lower here.
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(80 * s)));
    }
    return mod;
}

}  // namespace

bool WriteComicArt(const std::string& game_dir) {
    // No separator is added, so game_dir has to end with a slash.
    const std::string dir = game_dir + "textures/comics/";
    bool ok = true;
    // The write stands to the left of &&, so it runs even when ok is already false; the other way
    // round, the first failure would skip the rest.
    ok = WritePng(dir + "panel_harbour.png", Panel(Harbour())) && ok;
    ok = WritePng(dir + "panel_storm.png", Panel(Storm())) && ok;
    ok = WritePng(dir + "panel_heroes.png", Panel(Heroes())) && ok;
    ok = WritePng(dir + "panel_rebuilt.png", Panel(Rebuilt())) && ok;
    ok = WritePng(dir + "panel_treasure.png", Panel(Treasure())) && ok;
    ok = WritePng(dir + "panel_feast.png", Panel(Feast())) && ok;
    ok = WritePng(dir + "panel_fireworks.png", Panel(Fireworks())) && ok;
    ok = WritePng(dir + "back_intro.png", Backdrop(0xFF1C2E58, 0xFF3A5488, 0x40FFFFFF)) && ok;
    ok = WritePng(dir + "back_final.png", Backdrop(0xFF4A2A5A, 0xFFC8804A, 0x40FFF0C0)) && ok;
    ok = WritePng(dir + "frame_sky.png", PageFrame(0xFFC8943A, 0xFF6A4418)) && ok;
    ok = WritePng(dir + "frame_storm.png", PageFrame(0xFF6A7A94, 0xFF2A3448)) && ok;
    ok = WritePng(dir + "frame_gold.png", PageFrame(0xFFFFD860, 0xFFB07A1A)) && ok;
    ok = WritePng(dir + "ribbon.png", Ribbon()) && ok;
    ok = WritePng(dir + "caption_plate.png", CaptionPlate()) && ok;
    ok = WritePng(dir + "title_plate.png", TitlePlate()) && ok;
    return ok;
}

bool WriteComicSounds(const std::string& game_dir) {
    const std::string dir = game_dir + "sounds/";
    bool ok = true;
    const double bases[] = {150, 210, 120, 180, 240};
    for (int v = 0; v < 5; ++v) {
        // The seeds are 3 to 7 and the file numbers 1 to 5. The loop count has to match the length
        // of bases.
        ok = WriteWav(dir + "comic_voice_" + std::to_string(v + 1) + ".wav", Voice(static_cast<unsigned>(v + 3), bases[v])) && ok;
    }
    ok = WriteWav(dir + "comic_hero_in.wav", Sweep(523, 1568, 0.4)) && ok;
    ok = WriteWav(dir + "comic_hero_out.wav", Sweep(1318, 392, 0.4)) && ok;
    ok = WriteWav(dir + "comic_fire_1.wav", Fire(1, 2.5, 1.6f)) && ok;
    ok = WriteWav(dir + "comic_fire_2.wav", Fire(2, 2.0, 2.4f)) && ok;
    // C major, calm, for the story's start; D major, brighter, for its end.
    ok = WriteBytes(dir + "music_comics_start.mod",
                    Tune("aurenfield story", {214, 0, 170, 0, 143, 0, 170, 0, 160, 0, 190, 0, 214, 0, 0, 0,
                                              190, 0, 160, 0, 127, 0, 160, 0, 170, 0, 190, 0, 214, 0, 0, 0},
                         {428, 428, 320, 320, 360, 360, 428, 428, 380, 380, 320, 320, 428, 428, 428, 428}, 8)) &&
         ok;
    ok = WriteBytes(dir + "music_comics_final.mod",
                    Tune("aurenfield finale", {190, 151, 127, 151, 190, 0, 127, 113, 101, 113, 127, 0, 151, 127, 190, 0,
                                               170, 143, 113, 143, 170, 0, 113, 101, 95, 101, 113, 0, 127, 151, 190, 0},
                         {381, 381, 254, 254, 285, 285, 381, 381, 339, 339, 254, 254, 381, 381, 381, 381}, 6)) &&
         ok;
    return ok;
}

}  // namespace assets
