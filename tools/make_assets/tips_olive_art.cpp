#include "tools/make_assets/tips_olive_art.h"

#include <cmath>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"

namespace assets {

namespace {

const uint32_t kGoldLight = 0xFFFBE08A, kGoldDark = 0xFFA06A18;
const uint32_t kBark = 0xFF6A4A2A, kBarkDark = 0xFF3E2A16;
const uint32_t kLeafLight = 0xFF9CB878, kLeafDark = 0xFF4E6E3A;

// A parchment card with a gold rim and a space on the left for the owl.
Image TipCard(int w, int h) {
    Image img(w, h);
    const float m = 12;
    SoftShadow(img, m + 4, m + 8, w - m + 4, h - m + 8, 22, 12, 120);
    FillRoundRect(img, m, m, w - m, h - m, 22, kGoldLight, kGoldDark);
    Bevel(img, m, m, w - m, h - m, 22, 5, 0.7f);
    FillRoundRect(img, m + 7, m + 7, w - m - 7, h - m - 7, 16, 0xFFFBF3DC, 0xFFEAD9AE);
    RoundRectBand(img, m + 16, m + 16, w - m - 16, h - m - 16, 10, 1.5f, 0x90C89A3A, 0x90C89A3A);
    // A laurel sprig in each corner of the inner band.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? m + 30 : w - m - 30, dir = side == 0 ? 1.0f : -1.0f;
        for (int k = 0; k < 4; ++k) FillEllipse(img, x + dir * k * 9, h - m - 26 - k * 3, 5, 2.5f, 0xC07A9A50);
    }
    return img;
}

// The owl who gives the tips: 100 x 120, standing on a branch.
Image Owl() {
    Image img(100, 120);
    Line(img, 8, 108, 92, 104, 7, kBark);
    FillEllipse(img, 50, 72, 30, 36, 0xFF8A6A48);
    FillEllipse(img, 50, 80, 20, 26, 0xFFD8C09A);
    for (int row = 0; row < 4; ++row)
        for (int k = -1; k <= 1; ++k) FillEllipse(img, 50 + k * 10 + (row % 2) * 5, 66 + row * 9, 3, 2, 0xFFA8885E);
    FillEllipse(img, 50, 36, 28, 24, 0xFF8A6A48);
    FillPolygon(img, {26, 22, 32, 6, 38, 20}, 0xFF6A4A2A);
    FillPolygon(img, {74, 22, 68, 6, 62, 20}, 0xFF6A4A2A);
    for (int side = -1; side <= 1; side += 2) {
        FillDisc(img, 50 + side * 12, 36, 11, 0xFFFFF8E0, 0xFFE8D8B0);
        FillDisc(img, 50 + side * 12, 37, 6, 0xFFE0A020, 0xFFA06010);
        FillDisc(img, 50 + side * 12, 37, 3, 0xFF201008, 0xFF201008);
        FillDisc(img, 48 + side * 12, 35, 1.3f, 0xFFFFFFFF, 0xFFFFFFFF);
    }
    FillPolygon(img, {46, 44, 54, 44, 50, 54}, 0xFFE0A030);
    for (int k = -1; k <= 1; k += 2) {
        FillEllipse(img, 50 + k * 26, 76, 9, 24, 0xFF6E5034);
        Line(img, 44 + k * 8, 104, 44 + k * 8, 110, 3, 0xFFE0A030);
    }
    return img;
}

// A gold arrow pointing up; its tip is the top middle of the picture.
Image Arrow() {
    Image img(48, 72);
    FillPolygon(img, {24, 2, 46, 30, 32, 30, 32, 70, 16, 70, 16, 30, 2, 30}, 0xFF6A3A08);
    FillPolygon(img, {24, 7, 41, 28, 29, 28, 29, 67, 19, 67, 19, 28, 7, 28}, kGoldLight);
    FillPolygon(img, {24, 7, 41, 28, 29, 28, 29, 67, 24, 67}, 0xFFE0B050);
    return img;
}

// The olive tree at growth g (0 to 7): the trunk thickens, the crown widens
// and the olives ripen. 160 x 180, the foot at the bottom middle.
Image OliveTree(int g) {
    Image img(160, 180);
    const float cx = 80, foot = 176;
    const float crown = 26 + g * 6.5f, trunk_h = 40 + g * 6, trunk_w = 6 + g * 1.2f;
    FillEllipse(img, cx, foot - 2, 30 + g * 4, 5, 0x50201808);
    FillPolygon(img, {cx - trunk_w, foot, cx + trunk_w, foot, cx + trunk_w * 0.6f, foot - trunk_h,
                      cx - trunk_w * 0.5f, foot - trunk_h},
                kBark);
    Line(img, cx - trunk_w * 0.3f, foot - 4, cx - trunk_w * 0.1f, foot - trunk_h + 4, 2, kBarkDark);
    if (g >= 2) Line(img, cx, foot - trunk_h + 6, cx - crown * 0.6f, foot - trunk_h - 8, trunk_w * 0.5f, kBark);
    if (g >= 3) Line(img, cx, foot - trunk_h + 6, cx + crown * 0.6f, foot - trunk_h - 10, trunk_w * 0.5f, kBark);
    const float top = foot - trunk_h - crown * 0.6f;
    const int blobs = 3 + g;
    for (int k = 0; k < blobs; ++k) {
        const float a = k * 2.39996f, r = crown * 0.55f * std::sqrt((k + 0.5f) / blobs);
        const float bx = cx + std::cos(a) * r * 1.2f, by = top + std::sin(a) * r * 0.7f;
        FillDisc(img, bx, by, crown * 0.42f, kLeafLight, kLeafDark);
    }
    FillDisc(img, cx - crown * 0.2f, top - crown * 0.2f, crown * 0.3f, 0xB0B8D090, 0x00B8D090);
    // Olives from the fourth growth on, more and darker each time.
    for (int k = 0; g >= 3 && k < (g - 2) * 4; ++k) {
        const float a = k * 1.7f, r = crown * 0.6f * ((k % 5) + 1) / 5.0f;
        FillEllipse(img, cx + std::cos(a) * r, top + std::sin(a) * r * 0.6f, 3, 4,
                    g >= 6 ? 0xFF3A2A4A : 0xFF6A7A2A);
    }
    return img;
}

// The upgrade hint: a gold watering can with a glow, 64 x 64.
Image OliveHint() {
    Image img(64, 64);
    Glow(img, 32, 34, 30, 0xA0FFE080);
    FillEllipse(img, 30, 40, 14, 11, kGoldDark);
    FillEllipse(img, 30, 38, 12, 9, kGoldLight);
    Line(img, 40, 36, 54, 24, 4, kGoldDark);
    FillEllipse(img, 55, 23, 4, 3, kGoldLight);
    FillRing(img, 22, 32, 6, 8, kGoldDark);
    for (int k = 0; k < 3; ++k) FillEllipse(img, 58 + k * 1.5f, 30 + k * 6, 1.5f, 2.5f, 0xFF80B8F0);
    return img;
}

// A clay pot with gold showing at its mouth, 48 x 48, its foot at the bottom.
Image TreasurePot() {
    Image img(48, 48);
    FillEllipse(img, 24, 45, 16, 3, 0x60201008);
    FillEllipse(img, 24, 30, 15, 15, 0xFFB0683A);
    FillEllipse(img, 20, 26, 6, 8, 0x60FFFFFF);
    FillRoundRect(img, 15, 10, 33, 18, 3, 0xFFC07848, 0xFF8A4A26);
    for (int k = 0; k < 4; ++k) FillDisc(img, 18 + k * 4, 10 - (k % 2) * 2, 3.5f, kGoldLight, kGoldDark);
    Line(img, 10, 28, 38, 28, 2, 0xFF7A3E1E);
    return img;
}

Image Sparkle() {
    Image img(16, 16);
    Glow(img, 8, 8, 8, 0xFFFFF0A0);
    Line(img, 8, 1, 8, 15, 1.2f, 0xC0FFFFFF);
    Line(img, 1, 8, 15, 8, 1.2f, 0xC0FFFFFF);
    return img;
}

}  // namespace

bool WriteTipsOliveArt(const std::string& game_dir) {
    bool ok = true;
    auto put = [&ok](const std::string& path, const Image& im) { ok = WritePng(path, im) && ok; };
    const std::string front = game_dir + "textures/front/", city = game_dir + "textures/city/";
    put(front + "tip_card.png", TipCard(460, 200));
    put(front + "tip_owl.png", Owl());
    put(front + "tip_arrow.png", Arrow());
    for (int g = 0; g < 8; ++g) put(city + "olive_tree_" + std::to_string(g + 1) + ".png", OliveTree(g));
    put(city + "olive_hint.png", OliveHint());
    put(city + "treasure_pot.png", TreasurePot());
    put(city + "olive_sparkle.png", Sparkle());
    return ok;
}

}  // namespace assets
