/*
 * Paints the pictures of the front end, such as backdrops, windows, buttons, icons, figures and
 * medallions, and saves them as PNG files under textures/front/. Each painter returns a finished
 * Image built from back to front: shadow, rim, face, then shine. WriteFrontArt collects the images
 * with their names in a list and writes them at the end. The gold and marble colours are shared
 * constants, so changing one alters many pictures at once, while `look`, `mood` and `symbol`
 * numbers choose variants within a painter. Random details come from local generators with fixed
 * seeds, so painters do not affect one another.
 */
#include "tools/make_assets/front_art.h"

#include <cmath>
#include <random>
#include <vector>

#include "tools/make_assets/painter.h"

namespace assets {

namespace {

const char kSerif[] = "DejaVuSerif-Bold.ttf";
const char kSans[] = "DejaVuSans-Bold.ttf";

// One look: warm daylight, cream marble, gold rims, bronze buttons.
const uint32_t kMarbleTop = 0xFFF7F1E3, kMarbleBottom = 0xFFDDD2BA;
// Passed in this order as the first and second colour of a fill, these two make the gold rims
// shared by windows, buttons, bars and medallions.
const uint32_t kGoldLight = 0xFFFBE08A, kGoldDark = 0xFFA06A18;
const uint32_t kBronzeTop = 0xFFD79A55, kBronzeBottom = 0xFF7E4A1E;
const uint32_t kInk = 0xFF4A2E12;

// `dir` must end with a slash, as nothing is put between it and "textures".
std::string Path(const std::string& dir, const std::string& name) { return dir + "textures/front/" + name + ".png"; }

// Veins of the marble: faint wandering lines.
// The random draws are unsigned: they are turned to int before the offsets
// are taken off, or a negative offset wraps round to a huge one. A vein ends
// where it would leave the marble.
void MarbleVeins(Image& img, float x0, float y0, float x1, float y1, unsigned seed) {
    std::minstd_rand rnd(seed);
    for (int v = 0; v < 7; ++v) {
        float x = x0 + static_cast<int>(rnd() % 1000) / 1000.0f * (x1 - x0), y = y0;
        // The drift, from -1 to 0.99, is fixed for a whole vein and gives it a direction, up to 6
        // pixels sideways per 12 down. The jitter added at each step, -5 to 4.9, makes it wander.
        const float drift = (static_cast<int>(rnd() % 200) - 100) / 100.0f;
        while (y + 12 < y1 - 6) {
            const float nx = x + drift * 6 + (static_cast<int>(rnd() % 100) - 50) / 10.0f, ny = y + 12;
            // This check comes before the stroke, so a vein that starts too close to a side may
            // leave no mark at all.
            if (nx < x0 + 8 || nx > x1 - 8) break;
            Line(img, x, y, nx, ny, 1.2f, 0x30806850);
            x = nx, y = ny;
        }
    }
}

// A marble window with a gold rim and a soft shadow.
Image MarbleFrame(int w, int h, unsigned seed, uint32_t top = kMarbleTop, uint32_t bottom = kMarbleBottom) {
    // The margin of 14 leaves room for the shadow, which is shifted by 4 and 8. The bevel has to
    // come before the marble, so that only the gold rim, 9 wide, keeps its shading. Veins get the
    // same rectangle as the marble: in a window 560 wide it runs from x = 23 to 537.
    Image img(w, h);
    const float m = 14;
    SoftShadow(img, m + 4, m + 8, w - m + 4, h - m + 8, 26, 14, 110);
    FillRoundRect(img, m, m, w - m, h - m, 26, kGoldLight, kGoldDark);
    Bevel(img, m, m, w - m, h - m, 26, 6, 0.7f);
    FillRoundRect(img, m + 9, m + 9, w - m - 9, h - m - 9, 18, top, bottom);
    MarbleVeins(img, m + 9, m + 9, w - m - 9, h - m - 9, seed);
    RoundRectBand(img, m + 9, m + 9, w - m - 9, h - m - 9, 18, 3, 0x60704010, 0x60704010);
    RoundRectBand(img, m + 20, m + 20, w - m - 20, h - m - 20, 12, 1.5f, 0x80C89A3A, 0x80C89A3A);
    return img;
}

// A parchment scroll with rolled ends.
Image Scroll(int w, int h) {
    Image img(w, h);
    SoftShadow(img, 40, 34, w - 40, h - 20, 10, 14, 100);
    FillRoundRect(img, 44, 30, w - 44, h - 30, 8, 0xFFF3E2BC, 0xFFE2C890);
    std::minstd_rand rnd(5);
    for (int i = 0; i < 900; ++i) {
        // Specks fall only on the parchment, whose margins are 44 and 30. The remainders need w
        // above 88 and h above 60.
        BlendPixel(img, 44 + rnd() % (w - 88), 30 + rnd() % (h - 60), 0x20704818, 1);
    }
    RoundRectBand(img, 56, 42, w - 56, h - 42, 6, 2, 0x90A06A18, 0x90A06A18);
    // The rolls are drawn after the sheet because they hide its cut ends: the upper one covers y =
    // 4 to 40, while the sheet starts at 30. The cast gives both list entries the same type, which
    // the loop needs.
    for (float y : {22.0f, static_cast<float>(h - 22)}) {
        FillRoundRect(img, 24, y - 18, w - 24, y + 18, 18, 0xFFEAD2A0, 0xFFB88E50);
        Bevel(img, 24, y - 18, w - 24, y + 18, 18, 6, 0.6f);
        FillDisc(img, 24, y, 16, kGoldLight, kGoldDark);
        FillDisc(img, w - 24, y, 16, kGoldLight, kGoldDark);
    }
    return img;
}

// A bronze plaque; look 0 normal, 1 cover (a little brighter, with a glow), 2 pressed
// (darker and 2 px lower).
Image Plaque(int w, int h, int look) {
    Image img(w, h);
    // Only the plaque moves when pressed; the margin and image size are the same for all three
    // looks, so swapping the pictures does not shift the button. A pressed plaque also loses its
    // shadow and most of its bevel, as if pushed flat.
    const float dy = look == 2 ? 2 : 0, m = 8;
    if (look == 1) {
        // Six nested one-pixel bands, at insets 2 to 7, fill the margin just outside the rim with
        // a pale glow.
        for (int i = 0; i < 6; ++i) RoundRectBand(img, m - 6 + i, m - 6 + i, w - m + 6 - i, h - m + 6 - i, 20, 1, 0x30FFE9A0, 0x30FFE9A0);
    }
    if (look != 2) SoftShadow(img, m + 2, m + 5, w - m + 2, h - m + 5, 16, 6, 100);
    // Deep enough for the light words written on it to read clearly.
    const uint32_t top = look == 1 ? 0xFFBC8444 : (look == 2 ? 0xFFA06E38 : 0xFFA87842);
    const uint32_t bottom = look == 1 ? 0xFF6A3E1A : (look == 2 ? 0xFF5E3614 : 0xFF623A18);
    FillRoundRect(img, m, m + dy, w - m, h - m + dy, 16, kGoldLight, kGoldDark);
    FillRoundRect(img, m + 4, m + 4 + dy, w - m - 4, h - m - 4 + dy, 12, top, bottom);
    Bevel(img, m + 4, m + 4 + dy, w - m - 4, h - m - 4 + dy, 12, 7, look == 2 ? 0.3f : 0.55f);
    // The shine covers the upper part of the face and fades to clear. At h = 64 it runs from y =
    // 15 to 29.6.
    FillRoundRect(img, m + 10, m + 7 + dy, w - m - 10, m + (h - 2 * m) * 0.45f + dy, 8, 0x50FFFFFF, 0x00FFFFFF);
    return img;
}

// Uses the same numbers as Plaque: 0 normal, 1 glowing, 2 pressed, darker and 2 pixels lower. The
// radius leaves 8 pixels around the disc for the glow and the shadow, so a button of 84 has a disc
// of radius 34.
Image RoundButton(int size, int look) {
    Image img(size, size);
    const float c = size / 2.0f, r = size / 2.0f - 8, dy = look == 2 ? 2 : 0;
    if (look == 1) Glow(img, c, c, size / 2.0f, 0x90FFE290);
    if (look != 2) DiscShadow(img, c + 2, c + 4, r, 6, 110);
    FillDisc(img, c, c + dy, r, kGoldLight, kGoldDark);
    const uint32_t centre = look == 1 ? 0xFFF3C27E : (look == 2 ? 0xFFA0703A : 0xFFDCA262);
    const uint32_t rim = look == 1 ? 0xFFA86E32 : (look == 2 ? 0xFF50300F : kBronzeBottom);
    FillDisc(img, c, c + dy, r - 5, centre, rim);
    DiscBevel(img, c, c + dy, r - 5, 8, look == 2 ? 0.3f : 0.6f);
    FillEllipse(img, c, c - r * 0.35f + dy, r * 0.6f, r * 0.3f, 0x40FFFFFF);
    return img;
}

// Icons in dark ink for the round buttons, drawn on a 64 x 64 cell.
Image Icon(const std::string& kind) {
    // The kinds are matched by name; an unknown one falls through all branches and returns the
    // image with nothing drawn on it.
    Image img(64, 64);
    const uint32_t ink = 0xFF3A220C, hi = 0xFFFFF2C8;
    // Runs a drawing twice, first in the light colour one pixel lower and then in ink, so a bright
    // lower edge makes the icon look engraved. `draw` must add its first argument to the y values,
    // or the ink covers the light copy completely.
    auto both = [&](auto draw) {
        draw(1.0f, hi);
        draw(0.0f, ink);
    };
    if (kind == "menu") {
        both([&](float o, uint32_t c) {
            for (int i = 0; i < 3; ++i) Line(img, 16, 20 + i * 12 + o, 48, 20 + i * 12 + o, 6, c);
        });
    } else if (kind == "help") {
        DrawText(img, kSerif, 46, 32, 32, "?", ink, ink, hi, 1, 0);
    } else if (kind == "view") {
        both([&](float o, uint32_t c) {
            FillEllipse(img, 32, 32 + o, 24, 13, c);
        });
        // The parts inside the eye are drawn once, after both passes, or the second pass would
        // cover them.
        FillEllipse(img, 32, 32, 19, 9, 0xFFF8EBC8);
        FillDisc(img, 32, 32, 8, 0xFF2E5A8A, 0xFF16304E);
        FillDisc(img, 29, 29, 2.5f, 0xFFFFFFFF, 0xFFFFFFFF);
    } else if (kind == "exit") {
        both([&](float o, uint32_t c) {
            Line(img, 18, 18 + o, 46, 46 + o, 8, c);
            Line(img, 46, 18 + o, 18, 46 + o, 8, c);
        });
    } else if (kind == "change") {
        both([&](float o, uint32_t c) {
            FillDisc(img, 24, 22 + o, 8, c, c);
            FillEllipse(img, 24, 44 + o, 13, 10, c);
            FillDisc(img, 42, 24 + o, 7, c, c);
            FillEllipse(img, 43, 44 + o, 11, 9, c);
        });
    } else if (kind == "play") {
        // The smaller gold triangle on top leaves the pale one showing as a rim.
        FillPolygon(img, {22, 13, 22, 51, 54, 32}, 0xFFFFF6D8);
        FillPolygon(img, {24, 17, 24, 47, 50, 32}, 0xFFE8B848);
    } else if (kind == "back") {
        both([&](float o, uint32_t c) {
            FillPolygon(img, {12, 32 + o, 30, 16 + o, 30, 26 + o, 52, 26 + o, 52, 38 + o, 30, 38 + o, 30, 48 + o}, c);
        });
    }
    return img;
}

// The dawn over a harbour town.
Image HarbourDawn() {
    Image img(1024, 768, 0xFF000000);
    GradientRect(img, 0, 0, 1024, 330, 0xFF5A4A8A, 0xFFF2A66A);
    // Starts with the colour the gradient above ends with, so no seam shows at y = 330.
    GradientRect(img, 0, 330, 1024, 470, 0xFFF2A66A, 0xFFFCD89A);
    Glow(img, 700, 455, 260, 0xA0FFE6A0);
    // The sun reaches down to y = 509, below the horizon at 470. The sea is painted later and
    // covers that part, which makes the sun look half risen; moving the sea up in the order would
    // spoil this.
    FillDisc(img, 700, 455, 54, 0xFFFFF6D0, 0xFFFFD070);
    std::minstd_rand rnd(3);
    for (int i = 0; i < 6; ++i) {
        const float cx = 80 + rnd() % 900, cy = 90 + rnd() % 200;
        for (int k = 0; k < 5; ++k) FillEllipse(img, cx + k * 34 - 70, cy + (k % 2) * 8, 60, 16, 0x50FFD8C0);
    }
    // Hills.
    FillPolygon(img, {0, 470, 0, 380, 140, 340, 300, 390, 420, 350, 560, 410, 560, 470}, 0xFF6A4A6A);
    FillPolygon(img, {500, 470, 620, 400, 780, 380, 900, 360, 1024, 390, 1024, 470}, 0xFF5E4466);
    // The sea.
    GradientRect(img, 0, 470, 1024, 768, 0xFFE09A78, 0xFF30406A);
    for (int i = 0; i < 140; ++i) {
        const float y = 480 + rnd() % 280, x = rnd() % 1024, len = 10 + rnd() % 40;
        Line(img, x, y, x + len, y, 2, y < 600 ? 0x60FFE0B0 : 0x405080B0);
    }
    // The sun's reflection: strokes centred below it at x = 700, each 2 pixels shorter than the
    // one above, from 80 down to 38.
    for (int i = 0; i < 22; ++i) {
        const float y = 478 + i * 12;
        Line(img, 700 - 40 + i, y, 700 + 40 - i, y, 3, 0x70FFF0C0);
    }
    // The town on the left shore.
    FillPolygon(img, {0, 520, 0, 440, 420, 440, 470, 520}, 0xFF4E3650);
    for (int i = 0; i < 14; ++i) {
        // The heights vary without a random draw: (i * 37) % 50 gives 0, 37, 24 and so on, for
        // houses 40, 77 and 64 high. The last house lies partly behind the tower, which is drawn
        // after it.
        const float x = 10 + i * 30, w = 26, h = 40 + (i * 37) % 50, base = 470;
        FillRoundRect(img, x, base - h, x + w, base, 2, 0xFF8A5A6A, 0xFF5E3E54);
        FillPolygon(img, {x - 3, base - h, x + w / 2, base - h - 16, x + w + 3, base - h}, 0xFF7A3A3A);
        for (int k = 0; k < 2; ++k) FillRoundRect(img, x + 6 + k * 9, base - h + 12, x + 10 + k * 9, base - h + 20, 1, 0xFFFFD27A, 0xFFFFB04A);
    }
    // A tower with a light.
    FillRoundRect(img, 380, 330, 410, 470, 3, 0xFF94687A, 0xFF5A3C50);
    FillPolygon(img, {374, 330, 395, 296, 416, 330}, 0xFF803838);
    Glow(img, 395, 345, 40, 0xC0FFE090);
    // Boats.
    for (int b = 0; b < 3; ++b) {
        // Each boat lies 160 further right and 50 lower than the one before; hull, mast and sail
        // are placed from the same x and y.
        const float x = 480 + b * 160, y = 560 + b * 50;
        FillPolygon(img, {x, y, x + 90, y, x + 76, y + 18, x + 14, y + 18}, 0xFF3A2430);
        Line(img, x + 45, y, x + 45, y - 70, 3, 0xFF3A2430);
        FillPolygon(img, {x + 48, y - 66, x + 48, y - 6, x + 84, y - 10}, 0xFFF4E0C0);
    }
    return img;
}

// The town by day, seen from the hill.
Image TownByDay() {
    Image img(1024, 768, 0xFF000000);
    GradientRect(img, 0, 0, 1024, 360, 0xFF5E9AD8, 0xFFBFE0F6);
    FillDisc(img, 880, 90, 46, 0xFFFFFBE0, 0xFFFFE890);
    Glow(img, 880, 90, 150, 0x60FFF6C0);
    std::minstd_rand rnd(7);
    for (int i = 0; i < 5; ++i) {
        const float cx = 60 + rnd() % 780, cy = 60 + rnd() % 160;
        for (int k = 0; k < 6; ++k) FillEllipse(img, cx + k * 28 - 70, cy - (k % 3) * 10, 42, 22, 0xE0FFFFFF);
    }
    // Sea and hills.
    GradientRect(img, 0, 300, 1024, 420, 0xFF3C8CC0, 0xFF2A6A9C);
    FillPolygon(img, {0, 360, 200, 300, 420, 330, 620, 290, 820, 320, 1024, 300, 1024, 768, 0, 768}, 0xFF7EB05A);
    // Starts fully clear and ends as a translucent brown, so it darkens the foreground without
    // hiding the hills beneath.
    GradientRect(img, 0, 420, 1024, 768, 0x0060A040, 0x70406A28);
    // Streets.
    FillPolygon(img, {470, 768, 520, 430, 560, 430, 640, 768}, 0xFFD8C49A);
    FillPolygon(img, {0, 600, 540, 520, 560, 540, 0, 650}, 0xFFD2BE94);
    // Houses: marble walls and red roofs, far ones smaller.
    for (int row = 0; row < 3; ++row) {
        const float scale = 0.6f + row * 0.35f, base = 400 + row * 130;
        const uint32_t roofs[] = {0xFFC0503A, 0xFFB8462E, 0xFFCC6A40};
        for (int i = 0; i < 9 - row * 2; ++i) {
            // The draw is turned to float before 10 is taken off, which gives a shift of -10 to
            // 10; in unsigned arithmetic a negative shift would wrap round to a huge number.
            const float x = 20 + i * (120 * scale + 14) + (row % 2) * 40 + static_cast<float>(rnd() % 21) - 10;
            if (x > 1000) break;
            const float w = 90 * scale * (0.85f + (rnd() % 30) / 100.0f), h = 60 * scale * (0.9f + (rnd() % 25) / 100.0f);
            const uint32_t roof = roofs[rnd() % 3];
            SoftShadow(img, x + 4, base - h + 4, x + w + 4, base + 4, 2, 6, 70);
            FillRoundRect(img, x, base - h, x + w, base, 2, 0xFFF8F2E4, 0xFFD8CCB0);
            FillPolygon(img, {x - 6 * scale, base - h, x + w / 2, base - h - 32 * scale, x + w + 6 * scale, base - h},
                        roof);
            Line(img, x - 6 * scale, base - h, x + w / 2, base - h - 32 * scale, 2, 0xFF8A3020);
            // A window is drawn only if its right edge lies inside the wall. The third ends at 76
            // * scale and the narrowest wall is 76.5 * scale, so all three just fit; slightly
            // wider windows would drop the third on narrow houses.
            for (int k = 0; k < 3 && (12 + k * 26 + 12) * scale < w; ++k) {
                FillRoundRect(img, x + (12 + k * 26) * scale, base - h + 16 * scale, x + (24 + k * 26) * scale,
                              base - h + 36 * scale, 2, 0xFF4A6A8A, 0xFF2A3E5A);
            }
        }
    }
    // A temple on the hill.
    FillRoundRect(img, 600, 236, 800, 250, 2, 0xFFFFFFFF, 0xFFE0D8C8);
    // Seven columns, 28 apart and 12 wide, span x = 608 to 788 and so stay under the beam, which
    // runs from 600 to 800.
    for (int c = 0; c < 7; ++c) FillRoundRect(img, 608 + c * 28, 250, 620 + c * 28, 300, 2, 0xFFFFFFFF, 0xFFD0C8B4);
    FillRoundRect(img, 596, 300, 804, 312, 2, 0xFFF0EAD8, 0xFFD0C4A8);
    FillPolygon(img, {596, 236, 700, 196, 804, 236}, 0xFFF4EEDE);
    // Cypresses.
    for (int t = 0; t < 8; ++t) {
        const float x = 40 + t * 130 + (t % 2) * 30, y = 700 - (t % 3) * 40;
        FillEllipse(img, x, y - 50, 14, 60, 0xFF2E5A2A);
        FillEllipse(img, x - 3, y - 56, 6, 40, 0x4080B060);
    }
    return img;
}

// A logo card: the art on black with the name in gold serif letters.
Image LogoMaker() {
    Image img(640, 320);
    Glow(img, 320, 120, 120, 0x60FFC860);
    // A quill.
    FillPolygon(img, {360, 40, 300, 150, 292, 196, 310, 160, 372, 56}, 0xFFF6E6C0);
    Line(img, 300, 150, 282, 206, 4, 0xFFE8B848);
    for (int i = 0; i < 10; ++i) Line(img, 352 - i * 6, 58 + i * 10, 332 - i * 6, 54 + i * 10, 1.5f, 0x80A07840);
    DrawText(img, kSerif, 84, 320, 245, "Quillfen", kGoldLight, kGoldDark, 0xFF3A2208, 2.5f, 160);
    return img;
}

// The text is centred on the card and its outline grows with the letters: size 72 gives 3 pixels,
// 78 gives 3.25. The card does not widen for the text, so a larger `size` may need a larger `w`.
Image TitleCard(int w, int h, float size) {
    Image img(w, h);
    DrawText(img, kSerif, size, w / 2.0f, h / 2.0f, "Aurenfield 3", 0xFFFFF0B0, 0xFFC07C1C, 0xFF3A2208,
             size / 24, 170);
    return img;
}

// The points of the star touch the borders of the picture, and its inner corners lie only 3 pixels
// from the centre on each axis, which keeps the rays thin.
Image Spark() {
    Image img(32, 32);
    Glow(img, 16, 16, 16, 0xC0FFF0B0);
    FillPolygon(img, {16, 0, 19, 13, 32, 16, 19, 19, 16, 32, 13, 19, 0, 16, 13, 13}, 0xFFFFFBE6);
    return img;
}

Image GlowRing() {
    Image img(128, 128);
    // Each ring is a pixel wider on both sides than the last, so the faint layers pile up: radii
    // 44 to 48 are covered ten times, 35 and 57 only by the widest. This makes the soft fall-off
    // around the solid ring drawn next.
    for (int i = 0; i < 10; ++i) FillRing(img, 64, 64, 44 - i, 48 + i, Argb(40, 255, 226, 140));
    FillRing(img, 64, 64, 45, 49, 0xC0FFE8A0);
    return img;
}

// Saved as "shadow". Alpha grows with the squared distance from about 114 in the centre to about
// 204, reached on the ellipse that touches the four sides; the corners beyond it stay at that
// value because of the cap.
Image Vignette() {
    Image img(256, 192);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
            const float dx = (x - 128) / 128.0f, dy = (y - 96) / 96.0f;
            const float a = 0.45f + 0.35f * std::min(1.0f, dx * dx + dy * dy);
            img.At(x, y) = Argb(static_cast<int>(a * 255), 10, 6, 2);
        }
    return img;
}

// The dark trough inside the rim is 444 by 24, which takes the 440 by 24 picture of BarFill with 2
// pixels to spare at each end. Change the two sizes together.
Image BarGroove() {
    Image img(480, 60);
    SoftShadow(img, 12, 14, 468, 50, 18, 8, 100);
    FillRoundRect(img, 10, 10, 470, 50, 20, kGoldLight, kGoldDark);
    Bevel(img, 10, 10, 470, 50, 20, 5, 0.6f);
    FillRoundRect(img, 18, 18, 462, 42, 12, 0xFF3A2410, 0xFF6A4A28);
    return img;
}

// Fills its image right to the borders, with no margin for a shadow, unlike the other plates.
Image BarFill() {
    Image img(440, 24);
    FillRoundRect(img, 0, 0, 440, 24, 10, 0xFFFFF0A0, 0xFFC8801C);
    FillRoundRect(img, 4, 3, 436, 10, 4, 0x90FFFFFF, 0x10FFFFFF);
    return img;
}

Image BarCap() {
    Image img(48, 48);
    Glow(img, 24, 24, 24, 0xFFFFF2B0);
    FillDisc(img, 24, 24, 7, 0xFFFFFFFF, 0xFFFFE090);
    return img;
}

Image GoldCounter() {
    Image img(240, 80);
    SoftShadow(img, 12, 14, 232, 72, 24, 8, 100);
    FillRoundRect(img, 10, 10, 230, 70, 30, kGoldLight, kGoldDark);
    FillRoundRect(img, 16, 16, 224, 64, 24, kMarbleTop, kMarbleBottom);
    Bevel(img, 10, 10, 230, 70, 30, 5, 0.6f);
    FillDisc(img, 44, 40, 24, 0xFFFFF2A0, 0xFFB87A18);
    FillRing(img, 44, 40, 16, 19, 0xFFA06A18);
    DrawText(img, kSerif, 22, 44, 40, "A", 0xFFA06A18, 0xFF7A4A10, 0, 0, 0);
    // The bevel comes after the letter, so its shading lies over the whole coin. The plate to the
    // right of the coin, from x = 68 on, stays empty.
    DiscBevel(img, 44, 40, 24, 5, 0.6f);
    return img;
}

// The bearded figure of the exit question: 0 calm, 1 glad, 2 sad.
Image Figure(int mood) {
    // The order matters throughout: the hair and beard go under the face, and the moustache over
    // the lower face before the mouth is drawn on it.
    Image img(200, 240);
    Glow(img, 100, 110, 100, 0x50FFE6A0);
    FillEllipse(img, 100, 226, 80, 22, 0x40000000);
    // Robe and shoulders.
    FillPolygon(img, {30, 240, 50, 160, 150, 160, 170, 240}, 0xFFF2ECE0);
    FillPolygon(img, {100, 160, 150, 160, 170, 240, 120, 240}, 0xFFD8CCB4);
    Line(img, 60, 170, 130, 236, 8, 0xFFC89A3A);
    // Hair and beard.
    FillEllipse(img, 100, 78, 52, 56, 0xFFE8E8EE);
    FillEllipse(img, 100, 140, 44, 48, 0xFFF0F0F4);
    // The face.
    FillEllipse(img, 100, 92, 34, 40, 0xFFF2C8A0);
    // Moves the outer ends of the brows by this much and the inner ends by half as much the other
    // way. Sad gives outer ends at y = 82 and inner ones at 73, so the brows droop outwards; glad
    // gives 73 and 77.5.
    const float brow = mood == 2 ? 6 : (mood == 1 ? -3 : 0);
    Line(img, 76, 76 + brow, 94, 76 - brow / 2, 4, 0xFFB8B8C0);
    Line(img, 106, 76 - brow / 2, 124, 76 + brow, 4, 0xFFB8B8C0);
    FillDisc(img, 86, 88, 4.5f, 0xFF3A5A8A, 0xFF1A2A4A);
    FillDisc(img, 114, 88, 4.5f, 0xFF3A5A8A, 0xFF1A2A4A);
    FillEllipse(img, 100, 102, 5, 8, 0xFFE0A880);
    FillEllipse(img, 100, 124, 30, 16, 0xFFF4F4F8);  // moustache and beard over the mouth
    if (mood == 1) {
        // Eleven small discs follow half a sine wave. Here the middle lies at y = 124, below the
        // corners at 118, which makes a smile; the sad branch subtracts the sine, so its middle
        // rises to 119 above corners at 124.
        for (int i = 0; i <= 10; ++i) {
            const float t = i / 10.0f, x = 86 + 28 * t, y = 118 + 6 * std::sin(t * 3.14159f);
            FillDisc(img, x, y, 2.2f, 0xFF8A3A2A, 0xFF8A3A2A);
        }
        FillEllipse(img, 78, 104, 7, 4, 0x60E07060);
        FillEllipse(img, 122, 104, 7, 4, 0x60E07060);
    } else if (mood == 2) {
        for (int i = 0; i <= 10; ++i) {
            const float t = i / 10.0f, x = 88 + 24 * t, y = 124 - 5 * std::sin(t * 3.14159f);
            FillDisc(img, x, y, 2.2f, 0xFF6A2A20, 0xFF6A2A20);
        }
        FillEllipse(img, 121, 100, 2.5f, 4, 0xC080C0F0);
    } else {
        Line(img, 90, 119, 110, 119, 3.5f, 0xFF7A3A2A);
    }
    // A laurel.
    for (int i = 0; i < 6; ++i) {
        // The two branches mirror each other about x = 100 and meet there at the last leaf.
        FillEllipse(img, 60 + i * 8, 46 - i * 3, 7, 4, 0xFF6A9A3A);
        FillEllipse(img, 140 - i * 8, 46 - i * 3, 7, 4, 0xFF6A9A3A);
    }
    return img;
}

// A gold medallion with a symbol.
Image Medallion(int size, int symbol, uint32_t field) {
    Image img(size, size);
    const float c = size / 2.0f, r = size / 2.0f - 6;
    DiscShadow(img, c + 2, c + 3, r, 5, 100);
    FillDisc(img, c, c, r, kGoldLight, kGoldDark);
    FillDisc(img, c, c, r - 6, Mix(field, 0xFFFFFFFF, 0.35f), field);
    DiscBevel(img, c, c, r, 6, 0.7f);
    // Symbols are designed around (0, 0) for a medallion of radius 40, with coordinates up to 26
    // either way. A size of 96 gives r = 42 and a scale of 1.05, so the farthest corner, about 31
    // from the centre, stays inside the field of radius 36.
    const float s = r / 40.0f;
    const uint32_t ink = 0xFFFFF4D0;
    // Takes x, y pairs by value because it scales and moves them in place. The list must have an
    // even length, or the last step reads past its end.
    auto P = [&](std::vector<float> pts) {
        for (size_t i = 0; i < pts.size(); i += 2) pts[i] = c + pts[i] * s, pts[i + 1] = c + pts[i + 1] * s;
        FillPolygon(img, pts, ink);
    };
    switch (symbol) {
        case 0: P({-10, 22, -12, -18, 0, -26, 12, -18, 10, 22}); break;                                     // monolith
        case 1: P({0, -24, 20, -6, 0, 24, -20, -6}); break;                                                   // gem
        // The ring is drawn in the field's colour, so it looks cut out of the tile.
        case 2: P({-18, -18, 18, -18, 18, 18, -18, 18}); FillRing(img, c, c, 6 * s, 10 * s, field); break;  // tile
        case 3: P({0, -26, 8, -6, 26, -10, 10, 6, 16, 24, 0, 12, -16, 24, -10, 6, -26, -10, -8, -6}); break;  // phoenix
        case 4: FillDisc(img, c, c, 20 * s, ink, 0xFFE0B040); FillRing(img, c, c, 12 * s, 15 * s, field); break;
        case 5: P({0, -22, 19, -11, 19, 11, 0, 22, -19, 11, -19, -11}); break;                               // chip
        case 6: P({-4, -26, 10, -26, 2, -4, 14, -4, -8, 26, -2, 4, -14, 4}); break;                           // hero bolt
        case 7: P({-22, -4, 22, -4, 22, 20, -22, 20}); P({-22, -8, -16, -20, 16, -20, 22, -8}); break;        // chest
        case 8: P({-20, -20, 20, 20, 14, 26, -26, -14}); P({20, -20, -20, 20, -26, 14, 14, -26}); break;      // no Zeus
        case 9: P({-16, -24, 16, -24, 2, 0, 16, 24, -16, 24, -2, 0}); break;                                 // half time
        case 10: P({-22, -2, 22, -2, 22, 18, -22, 18}); FillDisc(img, c, c - 8 * s, 10 * s, ink, ink); break;  // treasure
        case 11: P({-22, 22, -22, -6, 0, -24, 22, -6, 22, 22, 8, 22, 8, 6, -8, 6, -8, 22}); break;          // build
        case 12: P({-24, 8, -12, -14, 0, 4, 12, -14, 24, 8, 16, 22, -16, 22}); break;                       // laurel crown
        case 13: P({-20, -6, 20, -6, 20, 20, -20, 20}); P({-20, -10, 0, -24, 20, -10}); break;              // bonus chest
        case 14: P({-14, 24, -8, -24, 4, -24, -2, -2, 10, -2, 16, 24, 6, 24, 2, 8, -4, 8, -4, 24}); break;   // broken column
        case 15:  // a piece of a puzzle: a square with a knob above and at its right
            P({-18, -14, 18, -14, 18, 22, -18, 22});
            // The knobs overlap the square, so they join it without a gap: this one reaches from
            // -26 to -10, while the square begins at -14.
            FillDisc(img, c, c - 18 * s, 8 * s, ink, ink);
            FillDisc(img, c + 22 * s, c + 4 * s, 8 * s, ink, ink);
            break;
        // An unknown symbol gives a blank medallion.
        default: break;
    }
    return img;
}

// Holds a finished picture until it is written; the name is the file name without folder or
// ending.
struct Job {
    std::string name;
    Image image;
};

}  // namespace

// Paints everything first, so all images are in memory together before the first is saved. Returns
// true only if each file was written.
bool WriteFrontArt(const std::string& dir) {
    std::vector<Job> jobs;
    jobs.push_back({"a13_back", HarbourDawn()});
    jobs.push_back({"m_city_preview", TownByDay()});
    jobs.push_back({"logo_1", LogoMaker()});
    jobs.push_back({"logo_2", TitleCard(640, 320, 78)});
    jobs.push_back({"title", TitleCard(600, 180, 72)});
    jobs.push_back({"win_medium", MarbleFrame(560, 380, 1)});
    jobs.push_back({"win_medium_2", MarbleFrame(600, 420, 2, 0xFFF4ECDA, 0xFFD4C6A8)});
    jobs.push_back({"win_light_small_2", MarbleFrame(360, 200, 3)});
    jobs.push_back({"menu_panel", MarbleFrame(300, 420, 4)});
    jobs.push_back({"scroll", Scroll(620, 500)});
    jobs.push_back({"shadow", Vignette()});
    for (int look = 0; look < 3; ++look) {
        // The normal look has no suffix, so its name is the stem of the other two, as in round,
        // round_cover and round_pressed.
        const std::string suffix = look == 0 ? "" : (look == 1 ? "_cover" : "_pressed");
        jobs.push_back({"plaque" + suffix, Plaque(260, 64, look)});
        jobs.push_back({"round" + suffix, RoundButton(84, look)});
        jobs.push_back({"round_big" + suffix, RoundButton(150, look)});
    }
    // These strings choose the branch in Icon as well as the file name, so a new one needs a
    // branch there or its icon comes out blank.
    for (const char* icon : {"menu", "help", "view", "exit", "change", "play", "back"}) {
        jobs.push_back({std::string("icon_") + icon, Icon(icon)});
    }
    jobs.push_back({"spark", Spark()});
    jobs.push_back({"glow_ring", GlowRing()});
    jobs.push_back({"bar_groove", BarGroove()});
    jobs.push_back({"bar_fill", BarFill()});
    jobs.push_back({"bar_cap", BarCap()});
    jobs.push_back({"gold_counter", GoldCounter()});
    for (int mood = 0; mood < 3; ++mood) jobs.push_back({"figure_" + std::to_string(mood), Figure(mood)});
    const uint32_t fields[] = {0xFF6A6A7A, 0xFF3A6AB0, 0xFF8A6A3A, 0xFFC04A2A, 0xFFC09A2A, 0xFF3A8A5A,
                               0xFF6A3AA0, 0xFF8A5A2A, 0xFF3A4A8A, 0xFF2A8A8A, 0xFF9A7A2A, 0xFF8A3A3A};
    // Symbols count from 0 but file names from 1. `fields` must have a colour for each of the 12;
    // symbols 12 to 15 belong to the mode emblems below.
    for (int k = 0; k < 12; ++k) jobs.push_back({"trophy_" + std::to_string(k + 1), Medallion(96, k, fields[k])});
    jobs.push_back({"mode_normal", Medallion(128, 12, 0xFF3A7A4A)});
    jobs.push_back({"mode_bonus", Medallion(128, 13, 0xFFB08A2A)});
    jobs.push_back({"mode_crash", Medallion(128, 14, 0xFF8A3A3A)});
    jobs.push_back({"mode_puzzle", Medallion(128, 15, 0xFF3A5A8A)});
    bool ok = true;
    // The write comes before `&& ok`, so the remaining files are still written after a failure.
    for (const Job& job : jobs) ok = WritePng(Path(dir, job.name), job.image) && ok;
    return ok;
}

}  // namespace assets
