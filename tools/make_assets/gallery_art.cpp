#include "tools/make_assets/gallery_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/make_assets/hero_busts.h"
#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"

namespace assets {

namespace {

const float kPi = 3.14159265f;
const int kW = 240, kH = 300;

// The hero's emblem in the lower right corner.
void Emblem(Image& img, int hero, bool closed) {
    const uint32_t gold = closed ? 0xFF303038 : 0xFFF4C84A, dark = closed ? 0xFF202028 : 0xFF8A5A14;
    const float cx = 190, cy = 236;
    FillDisc(img, cx, cy, 34, closed ? 0xFF2A2A32 : 0xFFFFF4D8, closed ? 0xFF1A1A20 : 0xFFE0C890);
    FillRing(img, cx, cy, 31, 35, dark);
    switch (hero) {
        case 0:  // thunderbolt
            FillPolygon(img, {cx + 6, cy - 24, cx - 12, cy + 2, cx, cy + 2, cx - 8, cy + 24, cx + 12, cy - 4, cx, cy - 4}, gold);
            break;
        case 1:  // winged sandal
            FillEllipse(img, cx, cy + 10, 20, 7, dark);
            for (int f = 0; f < 3; ++f) Line(img, cx - 4, cy + 2, cx - 22 + f * 6, cy - 16 + f * 4, 4, gold);
            break;
        case 2:  // lyre
            Line(img, cx - 12, cy + 16, cx - 16, cy - 18, 4, gold);
            Line(img, cx + 12, cy + 16, cx + 16, cy - 18, 4, gold);
            Line(img, cx - 14, cy + 16, cx + 14, cy + 16, 4, gold);
            for (int s = -6; s <= 6; s += 6) Line(img, cx + s, cy + 14, cx + s, cy - 10, 1.5f, dark);
            break;
        case 3:  // trident
            Line(img, cx, cy + 24, cx, cy - 12, 4, gold);
            for (int s = -12; s <= 12; s += 12) Line(img, cx + s, cy - 4, cx + s, cy - 24, 3.5f, gold);
            Line(img, cx - 12, cy - 4, cx + 12, cy - 4, 3.5f, gold);
            break;
        case 4:  // club
            Line(img, cx - 14, cy + 20, cx + 8, cy - 12, 6, dark);
            FillEllipse(img, cx + 10, cy - 14, 10, 12, gold);
            break;
        case 5:  // wind
            for (int w = 0; w < 3; ++w) {
                const float y = cy - 12 + w * 12;
                for (int i = 0; i < 24; ++i) {
                    const float t = i / 24.0f;
                    FillDisc(img, cx - 20 + t * 36, y + 3 * std::sin(t * 2 * kPi), 2, gold, gold);
                }
            }
            break;
        case 6:  // bow
            for (int i = 0; i <= 30; ++i) {
                const float a = -kPi / 2 + kPi * i / 30;
                FillDisc(img, cx - 4 + 16 * std::cos(a), cy + 22 * std::sin(a), 2.5f, gold, gold);
            }
            Line(img, cx - 4, cy - 22, cx - 4, cy + 22, 1.5f, dark);
            Line(img, cx - 16, cy, cx + 18, cy, 2, dark);
            break;
        default:  // owl
            FillEllipse(img, cx, cy + 4, 16, 20, gold);
            FillDisc(img, cx - 7, cy - 2, 6, 0xFFFFFFFF, 0xFFFFFFFF);
            FillDisc(img, cx + 7, cy - 2, 6, 0xFFFFFFFF, 0xFFFFFFFF);
            FillDisc(img, cx - 7, cy - 2, 3, dark, dark);
            FillDisc(img, cx + 7, cy - 2, 3, dark, dark);
            break;
    }
}

Image Portrait(int hero, bool closed) {
    Image img(kW, kH);
    SoftShadow(img, 12, 12, kW - 4, kH - 4, 20, 10, 90);
    FillRoundRect(img, 8, 8, kW - 8, kH - 8, 20, 0xFFFBE08A, 0xFFA06A18);
    Bevel(img, 8, 8, kW - 8, kH - 8, 20, 5, 0.7f);
    FillRoundRect(img, 18, 18, kW - 18, kH - 18, 14, closed ? 0xFF3A3A48 : 0xFF8EC0E8, closed ? 0xFF14141C : 0xFFF4E8D0);
    // The bust is painted apart and laid into the plaque's window, so that
    // its shoulders end at the window's edge instead of spilling over the
    // frame and the picture's border.
    Image bust(kW, kH);
    if (!closed) Glow(bust, 120, 130, 90, 0x60FFFFFF);
    HeroBust(bust, hero, 120, 140, 1, closed);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float d = RoundRectDistance(x + 0.5f, y + 0.5f, 18, 18, kW - 18, kH - 18, 14);
            const float inside = std::min(1.0f, std::max(0.0f, 0.5f - d));
            if (inside > 0) BlendPixel(img, x, y, bust.At(x, y), inside);
        }
    }
    RoundRectBand(img, 18, 18, kW - 18, kH - 18, 14, 3, 0xFF8A5A14, 0xFF6A4010);
    Emblem(img, hero, closed);
    if (closed) DrawText(img, "DejaVuSerif-Bold.ttf", 64, 120, 140, "?", 0xFF8A8AA0, 0xFF50506A, 0xFF101018, 2, 80);
    return img;
}

Image Sky() {
    Image img(256, 192);
    GradientRect(img, 0, 0, 256, 192, 0xFF3C78C8, 0xFFF4E2C0);
    FillEllipse(img, 60, 60, 40, 12, 0xA0FFFFFF);
    FillEllipse(img, 190, 90, 50, 14, 0x90FFFFFF);
    return img;
}

// The shade laid over the foot of the gallery and of the new-hero screen:
// clear at its top, so it rises from the floor below the portraits without
// an edge across them. Its last rows, below the screen, are clear too: a
// scaled sprite filters its top row against them.
Image Cover() {
    Image img(256, 64);
    for (int y = 0; y < 60; ++y) {
        const float t = (y + 0.5f) / 60;
        const int alpha = static_cast<int>(std::lround(110 * t * t * (3 - 2 * t)));
        for (int x = 0; x < 256; ++x) img.At(x, y) = Argb(alpha, 10, 6, 2);
    }
    return img;
}

}  // namespace

bool WriteGalleryArt(const std::string& game_dir) {
    bool ok = WritePng(game_dir + "textures/front/gallery_sky.png", Sky());
    ok = WritePng(game_dir + "textures/front/gallery_cover.png", Cover()) && ok;
    for (int h = 0; h < 8; ++h) {
        const std::string name = kHeroLooks[h].name;
        ok = WritePng(game_dir + "textures/front/gallery_hero_" + name + ".png", Portrait(h, false)) && ok;
        ok = WritePng(game_dir + "textures/front/gallery_closed_" + name + ".png", Portrait(h, true)) && ok;
    }
    return ok;
}

}  // namespace assets
