/*
 * Draws the frame, name field, caret and two medallions of the dialogs and saves them as PNG files
 * in textures/front/ under game_dir. Each function returns an image built in layers from back to
 * front, so shadow, rim, face and emblem must keep that order. WriteDialogArt hands each image to
 * put, which saves it and records a failure in ok without stopping the later ones.
 */
#include "tools/make_assets/dialog_art.h"

#include <cmath>

#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"

namespace assets {

namespace {

const uint32_t kGoldLight = 0xFFFBE08A, kGoldDark = 0xFFA06A18;
const uint32_t kInk = 0xFF4A2E12;

// A marble card with a gold rim: the frame of the small questions.
Image QuestionCard(int w, int h) {
    Image img(w, h);
    const float m = 14;
    SoftShadow(img, m + 4, m + 8, w - m + 4, h - m + 8, 24, 14, 120);
    FillRoundRect(img, m, m, w - m, h - m, 24, kGoldLight, kGoldDark);
    Bevel(img, m, m, w - m, h - m, 24, 6, 0.7f);
    // The marble lies 8 inside the gold slab and covers the rest of it, which leaves an 8-pixel
    // rim; the radius shrinks from 24 to 18 to suit the smaller shape.
    FillRoundRect(img, m + 8, m + 8, w - m - 8, h - m - 8, 18, 0xFFF8F2E4, 0xFFE2D6BE);
    RoundRectBand(img, m + 18, m + 18, w - m - 18, h - m - 18, 12, 1.5f, 0x90C89A3A, 0x90C89A3A);
    // A gold ribbon under the title.
    FillRoundRect(img, w * 0.3f, m + 62, w * 0.7f, m + 65, 1.5f, 0xA0C89A3A, 0xA0A06A18);
    FillDisc(img, w * 0.5f, m + 63.5f, 5, kGoldLight, kGoldDark);
    return img;
}

// The name field: a parchment strip set into the marble.
Image NameField(int w, int h) {
    Image img(w, h);
    // The darker colour comes first, the reverse of the card's gold, so that the strip looks sunk
    // in and not raised.
    FillRoundRect(img, 2, 2, w - 2, h - 2, 10, 0xFF9A7A4A, 0xFFE8D8B0);
    FillRoundRect(img, 5, 6, w - 5, h - 4, 8, 0xFFEADBB8, 0xFFFBF4E2);
    RoundRectBand(img, 5, 6, w - 5, h - 4, 8, 2, 0x70402810, 0x10402810);
    return img;
}

Image Caret() {
    Image img(4, 26);
    FillRoundRect(img, 0.5f, 0.5f, 3.5f, 25.5f, 1.5f, kInk, kInk);
    return img;
}

// A bronze medallion with an emblem in cream.
Image Medallion(bool hourglass) {
    const int s = 80;
    Image img(s, s);
    const float c = s / 2.0f;
    DiscShadow(img, c + 2, c + 4, 32, 6, 110);
    FillDisc(img, c, c, 32, kGoldLight, kGoldDark);
    // A disc of radius 27 over one of 32 leaves a gold rim 5 pixels wide.
    FillDisc(img, c, c, 27, hourglass ? 0xFF6A88B8 : 0xFF6AA060, hourglass ? 0xFF2A3A6A : 0xFF2A5A2A);
    DiscBevel(img, c, c, 27, 6, 0.5f);
    const uint32_t ink = 0xFFFFF4D0;
    if (hourglass) {
        FillPolygon(img, {c - 14, c - 19, c + 14, c - 19, c + 14, c - 15, c - 14, c - 15}, ink);
        FillPolygon(img, {c - 14, c + 15, c + 14, c + 15, c + 14, c + 19, c - 14, c + 19}, ink);
        FillPolygon(img, {c - 11, c - 15, c + 11, c - 15, c + 2, c, c - 2, c}, 0xFFF0E0B0);
        FillPolygon(img, {c - 2, c, c + 2, c, c + 11, c + 15, c - 11, c + 15}, 0xFFE8C060);
    } else {
        // A leaf with its midrib and veins.
        std::vector<float> leaf;
        // Traces the left side from the foot up to the tip; the second loop returns down the right
        // side, so the outline does not cross itself. The half width is 13 in the middle and about
        // 0 at both ends, and 4 * t leans the tip to the right. At t = 0.5 the sides are at x = 29
        // and 55.
        for (int i = 0; i <= 24; ++i) {
            const float t = i / 24.0f, y = c + 18 - 36 * t, half = 13 * std::sin(t * 3.14159f);
            leaf.push_back(c - half + 4 * t), leaf.push_back(y);
        }
        for (int i = 24; i >= 0; --i) {
            const float t = i / 24.0f, y = c + 18 - 36 * t, half = 13 * std::sin(t * 3.14159f);
            leaf.push_back(c + half + 4 * t), leaf.push_back(y);
        }
        FillPolygon(img, leaf, ink);
        // Starts 4 below the leaf's foot, which shows as a stalk, and ends at the leaning tip.
        Line(img, c, c + 22, c + 4, c - 18, 2, 0xFF3A6A30);
        for (int k = 0; k < 3; ++k) {
            const float y = c + 8 - k * 10;
            Line(img, c + 1, y, c - 8, y - 6, 1.2f, 0xFF3A6A30);
            Line(img, c + 2, y, c + 10, y - 6, 1.2f, 0xFF3A6A30);
        }
    }
    return img;
}

}  // namespace

bool WriteDialogArt(const std::string& game_dir) {
    const std::string dir = game_dir + "textures/front/";
    bool ok = true;
    auto put = [&ok, &dir](const std::string& name, const Image& im) { ok = WritePng(dir + name + ".png", im) && ok; };
    put("question_card", QuestionCard(460, 230));
    put("name_field", NameField(300, 44));
    put("caret", Caret());
    put("emblem_timed", Medallion(true));
    put("emblem_relax", Medallion(false));
    return ok;
}

}  // namespace assets
