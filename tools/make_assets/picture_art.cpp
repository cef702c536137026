/*
 * Paints two scenes, cuts each into twelve interlocking pieces and writes them as PNG files,
 * together with the frame, table, panels, bars and sounds that go with them. WritePictureArt
 * drives it all: it paints a scene, derives the faint back from it, then has CutPiece make four
 * images per cell. InPiece holds the shape of the cut, and both PieceMask and FaintBack ask it, so
 * the pieces and the lines drawn on the back follow the same edges. Scenes are built from back to
 * front, since later shapes cover earlier ones. Random details come from generators with fixed
 * seeds.
 */
#include "tools/make_assets/picture_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"
#include "tools/make_assets/sound_synth.h"

namespace assets {

namespace {

// The cut, shared with the hit shapes in intersects.lua and the places in
// the picture tables: a 480 x 360 picture in 4 x 3 cells of 120 pixels.
// Each inner edge carries a round knob on one side and the matching notch
// on the other; a piece's image has a margin for its knobs.
const int kCols = 4, kRows = 3, kCell = 120;
// A piece image is 120 + 2 * 32 = 184 pixels square, with the cell's top left at (32, 32).
const int kMargin = 32, kPiece = kCell + 2 * kMargin;
// The knob's centre lies 12 pixels beyond the edge and its radius is 17, so the disc overlaps the
// cell and joins it by a neck about 24 pixels wide. It reaches 12 + 17 = 29 pixels out, which must
// stay below kMargin.
const float kKnobOut = 12, kKnobRadius = 17;

// +1 when the knob of the edge below cell (c, r) points down, -1 up.
int KnobDown(int c, int r) { return (r + c) % 2 == 0 ? 1 : -1; }
// +1 when the knob of the edge right of cell (c, r) points right, -1 left.
int KnobRight(int c, int r) { return (r + c) % 2 == 1 ? 1 : -1; }

bool InDisc(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; }

// Whether the point (x, y), relative to the cell's top left, is in piece (c, r).
bool InPiece(int c, int r, float x, float y) {
    const float h = kCell / 2.0f, e = static_cast<float>(kCell);
    bool in = x >= 0 && y >= 0 && x < e && y < e;
    // One entry for each side: top, bottom, left, right. An edge is named after the cell above or
    // left of it, so the top and left sides ask that neighbour and turn the sign round. Cell (0,
    // 0) has its lower knob pointing down (+1), and cell (0, 1) sees the same edge as -1, a notch.
    struct Edge {
        bool inner;
        int out;  // +1: the knob is ours, -1: the neighbour's knob cuts into us
        float cx, cy;
    };
    const Edge edges[4] = {
        {r > 0, r > 0 ? -KnobDown(c, r - 1) : 0, h, -kKnobOut},
        {r < kRows - 1, KnobDown(c, r), h, e + kKnobOut},
        {c > 0, c > 0 ? -KnobRight(c - 1, r) : 0, -kKnobOut, h},
        {c < kCols - 1, KnobRight(c, r), e + kKnobOut, h},
    };
    for (const Edge& ed : edges) {
        // The rim of the whole picture stays straight.
        if (!ed.inner) continue;
        if (ed.out > 0 && InDisc(x, y, ed.cx, ed.cy, kKnobRadius)) in = true;
        // The neighbour's knob sits mirrored inside our edge.
        const float mx = ed.cx == h ? h : (ed.cx < 0 ? kKnobOut : e - kKnobOut);
        const float my = ed.cy == h ? h : (ed.cy < 0 ? kKnobOut : e - kKnobOut);
        // For a knob coming in from above, the neighbour's centre at its y = 132 is our y = 12,
        // the same disc seen from the other side. What one piece gains the other loses, so the
        // pieces neither overlap nor leave a gap.
        if (ed.out < 0 && InDisc(x, y, mx, my, kKnobRadius)) in = false;
    }
    return in;
}

// Coverage of each pixel of a piece image by 4 x 4 samples.
std::vector<float> PieceMask(int c, int r) {
    std::vector<float> mask(static_cast<size_t>(kPiece) * kPiece);
    for (int y = 0; y < kPiece; ++y) {
        for (int x = 0; x < kPiece; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Taking off kMargin turns image pixels into cell coordinates, negative in the
                    // left and upper margins, where knobs may lie.
                    hits += InPiece(c, r, x - kMargin + (sx + 0.5f) / 4, y - kMargin + (sy + 0.5f) / 4);
                }
            }
            mask[static_cast<size_t>(y) * kPiece + x] = hits / 16.0f;
        }
    }
    return mask;
}

// Multiplies the three colours and leaves alpha alone. Light above 1 brightens and is capped at
// 255, so strong highlights on pale colours turn flat.
uint32_t Scale(uint32_t color, float light) {
    auto ch = [&](int shift) {
        const float v = static_cast<float>((color >> shift) & 0xFF) * light;
        return static_cast<uint32_t>(std::min(255.0f, std::max(0.0f, v)));
    };
    return (color & 0xFF000000u) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

uint32_t WithAlpha(uint32_t color, float alpha) {
    const uint32_t a = static_cast<uint32_t>(std::min(255.0f, std::max(0.0f, alpha * ((color >> 24) & 0xFF))));
    return (a << 24) | (color & 0x00FFFFFFu);
}

// Coordinates outside the picture are moved to the nearest edge pixel, so callers may work in
// piece coordinates that include the margin.
uint32_t PictureAt(Image& pic, int x, int y) {
    x = std::min(std::max(x, 0), pic.width - 1);
    y = std::min(std::max(y, 0), pic.height - 1);
    return pic.At(x, y);
}

// The four images of one piece: lifted part with bevelled edges, its
// shadow, its place look (plain, so placed pieces join seamlessly), and a
// white flash.
struct PieceImages {
    // All four share one size and one origin, so they line up when drawn at the same place.
    Image part{kPiece, kPiece}, shadow{kPiece, kPiece}, place{kPiece, kPiece}, flash{kPiece, kPiece};
};

PieceImages CutPiece(Image& pic, int c, int r) {
    const std::vector<float> mask = PieceMask(c, r);
    auto m = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kPiece || y >= kPiece) return 0.0f;
        return mask[static_cast<size_t>(y) * kPiece + x];
    };
    PieceImages out;
    // The picture position of the image's top left corner. For column 1 it is 120 - 32 = 88, so
    // image pixel 32 reads picture pixel 120, the cell's first.
    const int ox = c * kCell - kMargin, oy = r * kCell - kMargin;
    for (int y = 0; y < kPiece; ++y) {
        for (int x = 0; x < kPiece; ++x) {
            const float cover = m(x, y);
            float blur = 0;
            for (int dy = -4; dy <= 4; ++dy) {
                for (int dx = -4; dx <= 4; ++dx) blur += m(x + dx - 3, y + dy - 4);
            }
            // A mean over 9 x 9 mask samples taken 3 pixels left and 4 up, which moves the shadow
            // right and down. Its greatest alpha is 0.55 * 255, about 140. It is written before
            // the coverage test because the shadow also shows where the piece itself is absent.
            out.shadow.At(x, y) = WithAlpha(0xFF1A1008, 0.55f * blur / 81.0f);
            if (cover <= 0) continue;
            const uint32_t colour = PictureAt(pic, ox + x, oy + y);
            out.place.At(x, y) = WithAlpha(colour, cover);
            // Light where the piece ends up-left, shade where it ends down-right.
            const float up_left = (1 - m(x - 2, y - 2)) - (1 - m(x + 2, y + 2));
            // A pixel is on the rim when one of its four direct neighbours is less than half
            // covered.
            const bool rim = m(x - 1, y) < 0.5f || m(x + 1, y) < 0.5f || m(x, y - 1) < 0.5f || m(x, y + 1) < 0.5f;
            // Inside the piece up_left is 0 and the colour stays as painted. At an upper left edge
            // it is 1 and light is 1.35, at a lower right edge -1 and 0.65; the rim then takes 0.7
            // of that, about 0.95 and 0.46, for a dark outline.
            float light = 1.0f + 0.35f * up_left;
            if (rim) light *= 0.7f;
            out.part.At(x, y) = WithAlpha(Scale(colour, light), cover);
            out.flash.At(x, y) = WithAlpha(0xFFFFFBE6, cover);
        }
    }
    return out;
}

// ---- the two scenes ----

void Hills(Image& img, float base, float amp, float phase, uint32_t top, uint32_t bottom) {
    // The outline starts in the lower left corner, follows the ridge in steps of 20 pixels and
    // ends in the lower right corner; FillPolygon closes it along the bottom. The second, faster
    // wave at 0.4 of the height keeps the ridge from looking regular.
    std::vector<float> xy = {0, 360};
    for (int x = 0; x <= 480; x += 20) {
        xy.push_back(static_cast<float>(x));
        xy.push_back(base - amp * std::sin(x * 0.013f + phase) - amp * 0.4f * std::sin(x * 0.037f + phase * 2));
    }
    xy.push_back(480);
    xy.push_back(360);
    FillPolygon(img, xy, top);
    // This shading is not clipped to the ridge, so it also touches what lies behind the dips. It
    // starts fully clear at base - amp, which keeps that effect faint.
    GradientRect(img, 0, static_cast<int>(base - amp), 480, 360, 0x00000000, WithAlpha(bottom, 0.5f));
}

// (x, y) is the middle of the hull's upper edge and s scales all but the position. The mast goes
// before the sails, which leave 2 * s free on either side of it.
void Boat(Image& img, float x, float y, float s, uint32_t hull, uint32_t sail) {
    FillPolygon(img, {x - 34 * s, y, x + 34 * s, y, x + 24 * s, y + 14 * s, x - 24 * s, y + 14 * s}, hull);
    Line(img, x, y, x, y - 60 * s, 3 * s, 0xFF5A3A22);
    FillPolygon(img, {x + 2 * s, y - 58 * s, x + 2 * s, y - 6 * s, x + 36 * s, y - 10 * s}, sail);
    FillPolygon(img, {x - 2 * s, y - 50 * s, x - 2 * s, y - 8 * s, x - 26 * s, y - 10 * s}, Scale(sail, 0.85f));
}

Image Harbour() {
    Image img(480, 360);
    GradientRect(img, 0, 0, 480, 200, 0xFF4E8CD0, 0xFFF8E2B8);
    Glow(img, 380, 70, 70, 0xB0FFF0C0);
    FillDisc(img, 380, 70, 26, 0xFFFFFBE8, 0xFFFFD880);
    for (int k = 0; k < 3; ++k) {
        const float cx = 70.0f + 120 * k, cy = 40.0f + 18 * (k % 2);
        FillEllipse(img, cx, cy, 40, 11, 0xE0FFFFFF);
        FillEllipse(img, cx + 20, cy - 7, 24, 10, 0xE0FFFFFF);
    }
    Hills(img, 170, 26, 0.5f, 0xFF7C9A78, 0xFF4A6A50);
    // The sea with the sun's path on it.
    GradientRect(img, 0, 190, 480, 360, 0xFF3A7AB8, 0xFF1C4A7A);
    // Streaks centred below the sun at x = 380, their half width growing from 8 to about 43 as
    // they come nearer. The last one lies at 196 + 39 * 4.2 = 359.8, just inside the picture.
    for (int k = 0; k < 40; ++k) {
        const float y = 196.0f + k * 4.2f, w = 8.0f + k * 0.9f;
        Line(img, 380 - w, y, 380 + w, y, 1.5f, 0x90FFF0C0);
    }
    std::minstd_rand rnd(12);
    for (int i = 0; i < 120; ++i) {
        const float x = static_cast<float>(rnd() % 480), y = 200.0f + static_cast<float>(rnd() % 160);
        Line(img, x, y, x + 10, y, 1.2f, 0x50FFFFFF);
    }
    // The lighthouse on its rock, the quay and the town behind.
    FillPolygon(img, {0, 360, 0, 230, 60, 210, 120, 250, 150, 360}, 0xFF8A7A66);
    FillPolygon(img, {60, 110, 88, 110, 96, 220, 52, 220}, 0xFFF4EEE0);
    // Stripes begin at y = 134, 164 and 194, each a pixel wider on both sides than the one above,
    // following the tower as it widens downwards.
    for (int b = 0; b < 3; ++b) img.FillRect(56 - b, 134 + 30 * b, 93 + b, 146 + 30 * b, 0xFFC84A3A);
    img.FillRect(58, 96, 90, 112, 0xFF3A3A4A);
    Glow(img, 74, 102, 26, 0xD0FFF2A0);
    FillPolygon(img, {54, 96, 94, 96, 74, 78}, 0xFFC84A3A);
    for (int h = 0; h < 6; ++h) {
        // House tops step through 150, 140 and 130 and start again. The last house begins at x =
        // 440 and its roof ends at 476, still within the 480 pixels.
        const float x = 250.0f + h * 38, top = 150.0f - (h % 3) * 10;
        img.FillRect(static_cast<int>(x), static_cast<int>(top), static_cast<int>(x + 32), 196,
                     h % 2 ? 0xFFF0E6D2 : 0xFFE8D8B8);
        FillPolygon(img, {x - 4, top, x + 36, top, x + 16, top - 16}, 0xFFB8563A);
        img.FillRect(static_cast<int>(x + 11), static_cast<int>(top + 14), static_cast<int>(x + 20),
                     static_cast<int>(top + 26), 0xFF4A6A8A);
    }
    // Drawn after the houses so that it covers their feet, which end at y = 196.
    img.FillRect(150, 194, 480, 204, 0xFF9A8A72);
    Boat(img, 230, 272, 1.1f, 0xFF7A4A2A, 0xFFF6F0E0);
    Boat(img, 380, 312, 1.4f, 0xFF5A3A20, 0xFFE8704A);
    Boat(img, 150, 236, 0.6f, 0xFF6A4A2A, 0xFFF0E8D0);
    for (int g = 0; g < 4; ++g) {
        const float x = 200.0f + g * 60, y = 80.0f + (g % 2) * 22;
        Line(img, x - 8, y, x, y + 4, 2, 0xFF404048);
        Line(img, x, y + 4, x + 8, y, 2, 0xFF404048);
    }
    return img;
}

void Column(Image& img, float x, float top, float bottom, float w) {
    GradientRect(img, static_cast<int>(x - w / 2), static_cast<int>(top), static_cast<int>(x + w / 2),
                 static_cast<int>(bottom), 0xFFFFF8EA, 0xFFD8CCB0);
    // Three grooves, at a quarter left, the middle and a quarter right. The limit 0.26 lies just
    // above the last value, 0.25, so that one is drawn and 0.5 is not.
    for (float f = -0.25f; f <= 0.26f; f += 0.25f) Line(img, x + f * w, top + 4, x + f * w, bottom - 2, 1, 0x60A09070);
    img.FillRect(static_cast<int>(x - w / 2 - 4), static_cast<int>(top - 6), static_cast<int>(x + w / 2 + 4),
                 static_cast<int>(top), 0xFFE8DCC4);
}

void Olive(Image& img, float x, float y, float s) {
    Line(img, x, y, x - 4 * s, y - 30 * s, 5 * s, 0xFF6A4E32);
    // Seeding from the position gives each tree its own crown, yet the same one on each run;
    // moving a tree therefore changes its leaves. The sum has to be zero or more to convert to
    // unsigned.
    std::minstd_rand rnd(static_cast<unsigned>(x * 7 + y));
    for (int i = 0; i < 18; ++i) {
        const float dx = (static_cast<float>(rnd() % 100) - 50) * 0.5f * s;
        // Offsets run from -15 to 14.7 times s upright and from -25 to 24.5 across, so the crown
        // is wider than it is high.
        const float dy = (static_cast<float>(rnd() % 100) - 50) * 0.3f * s;
        FillDisc(img, x - 4 * s + dx, y - 44 * s + dy, 11 * s, 0xFF8AA868, 0xFF56784A);
    }
}

Image Temple() {
    Image img(480, 360);
    GradientRect(img, 0, 0, 480, 230, 0xFF3A2E6A, 0xFFF8A860);
    Glow(img, 110, 170, 90, 0xC0FFD080);
    FillDisc(img, 110, 170, 34, 0xFFFFF0C0, 0xFFFFA050);
    for (int k = 0; k < 4; ++k) FillEllipse(img, 300.0f + 50 * k, 50.0f + 14 * k, 50, 7, 0x90FFC0A0);
    Hills(img, 230, 30, 2.0f, 0xFF6A5A7A, 0xFF3A2E4A);
    // The hill the temple stands on, and the path up to it.
    FillPolygon(img, {0, 360, 0, 300, 120, 250, 240, 215, 380, 240, 480, 280, 480, 360}, 0xFF7A9A4A);
    // From fully clear to half-clear dark green, so the slope darkens towards the viewer without
    // hiding what is painted under it.
    GradientRect(img, 0, 240, 480, 360, 0x00000000, 0x80304020);
    FillPolygon(img, {200, 360, 236, 226, 252, 226, 290, 360}, 0xFFD8C08A);
    // The temple: steps, columns, architrave and pediment.
    img.FillRect(160, 206, 330, 214, 0xFFE0D4BC);
    img.FillRect(168, 198, 322, 206, 0xFFEAE0CA);
    // Columns stand at x = 180 to 310 in steps of 26, on the upper step at y = 198. The beam above
    // is painted after them and covers their heads down to y = 120.
    for (int k = 0; k < 6; ++k) Column(img, 180.0f + k * 26, 120, 198, 14);
    img.FillRect(166, 106, 324, 120, 0xFFF0E6D0);
    GradientRect(img, 166, 112, 324, 120, 0x00000000, 0x40806040);
    FillPolygon(img, {160, 106, 330, 106, 245, 64}, 0xFFF4EBD8);
    FillPolygon(img, {180, 100, 310, 100, 245, 72}, 0xFFE0D0B0);
    Glow(img, 245, 150, 40, 0x70FFE0A0);
    Olive(img, 60, 300, 1.3f);
    Olive(img, 410, 290, 1.1f);
    Olive(img, 120, 260, 0.8f);
    for (int i = 0; i < 5; ++i) {
        const float x = 340.0f + i * 18, y = 330.0f - (i % 2) * 6;
        FillEllipse(img, x, y, 9, 6, 0xFFF4F0E6);
        FillDisc(img, x + 8, y - 3, 3, 0xFF3A3A3A, 0xFF2A2A2A);
    }
    return img;
}

// ---- the faint back, the completion effects and the table ----

Image FaintBack(Image& pic) {
    // A border of 12 pixels on each side makes the 480 x 360 picture a 504 x 384 board.
    Image img(pic.width + 24, pic.height + 24);
    FillRoundRect(img, 0, 0, static_cast<float>(img.width), static_cast<float>(img.height), 10, 0xFFEADCB8,
                  0xFFD6C49A);
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
            const uint32_t p = pic.At(x, y);
            // Weights of 3, 5 and 2 tenths for red, green and blue. A pixel of 200, 100, 50 gives
            // grey 120, and the lesser shares of green and blue below turn it into a warm 120,
            // 108, 84.
            const int grey = (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 5 + (p & 0xFF) * 2) / 10;
            BlendPixel(img, x + 12, y + 12, Argb(255, grey, grey * 9 / 10, grey * 7 / 10), 0.28f);
        }
    }
    // The cut lines, so the player sees where each piece belongs.
    for (int c = 0; c < kCols; ++c) {
        for (int r = 0; r < kRows; ++r) {
            for (int y = 0; y < kCell; ++y) {
                for (int x = 0; x < kCell; ++x) {
                    const bool in = InPiece(c, r, x + 0.5f, y + 0.5f);
                    // Compares the pixel with its right and lower neighbours only. Along a
                    // straight edge between two cells just one of them marks it, so the line is
                    // one pixel wide and not two.
                    if (in && (!InPiece(c, r, x + 1.5f, y + 0.5f) || !InPiece(c, r, x + 0.5f, y + 1.5f))) {
                        BlendPixel(img, 12 + c * kCell + x, 12 + r * kCell + y, 0xFF8A7050, 0.6f);
                    }
                }
            }
        }
    }
    return img;
}

Image GoldFrame() {
    // The picture's 480 x 360 plus 30 pixels on each side. The band runs from 14 inwards by 16, so
    // its opening spans 30 to 510 and 30 to 390, exactly the size of the picture.
    Image img(540, 420);
    Glow(img, 270, 210, 280, 0x50FFE8A0);
    RoundRectBand(img, 14, 14, 526, 406, 12, 16, 0xFFFFE29A, 0xFFB8862E);
    Bevel(img, 14, 14, 526, 406, 12, 16, 0.5f);
    for (int k = 0; k < 4; ++k) {
        // The low bit of k picks left or right and the high bit top or bottom, which puts a knob
        // on each inner corner of the band.
        const float x = k % 2 ? 510.0f : 30.0f, y = k / 2 ? 390.0f : 30.0f;
        FillDisc(img, x, y, 16, 0xFFFFF4C8, 0xFFC8922E);
        DiscBevel(img, x, y, 16, 3, 0.5f);
    }
    return img;
}

Image Sparkles() {
    // The same size as GoldFrame's image, so both fit the picture with the same offset.
    Image img(540, 420);
    std::minstd_rand rnd(31);
    for (int i = 0; i < 26; ++i) {
        const float x = 20.0f + static_cast<float>(rnd() % 500), y = 20.0f + static_cast<float>(rnd() % 380);
        const float s = 5.0f + static_cast<float>(rnd() % 9);
        Glow(img, x, y, s * 2.4f, 0x90FFF4C0);
        Line(img, x - s * 1.6f, y, x + s * 1.6f, y, 2, 0xF0FFFFF0);
        Line(img, x, y - s * 1.6f, x, y + s * 1.6f, 2, 0xF0FFFFF0);
    }
    return img;
}

// The screen behind the game: a table of dark wood with a carved frame
// round the picture's place.
Image Table() {
    Image img(1024, 768);
    GradientRect(img, 0, 0, 1024, 768, 0xFF6A4226, 0xFF3E2414);
    std::minstd_rand rnd(77);
    for (int i = 0; i < 240; ++i) {
        const float y = static_cast<float>(rnd() % 768), x = static_cast<float>(rnd() % 1024);
        const float len = 80.0f + static_cast<float>(rnd() % 260);
        // The slope runs from -4 to 4 pixels. The cast to int comes before the subtraction because
        // the generator's values are unsigned, and 0 - 4 would wrap to a huge number.
        Line(img, x, y, x + len, y + static_cast<float>(static_cast<int>(rnd() % 9) - 4), 1.5f,
             rnd() % 2 ? 0x30201008 : 0x20FFD8A0);
    }
    SoftShadow(img, 246, 196, 778, 604, 14, 14, 140);
    FillRoundRect(img, 246, 196, 778, 604, 14, 0xFF9A6A3A, 0xFF6A4222);
    Bevel(img, 246, 196, 778, 604, 14, 10, 0.5f);
    // The sunken field is 764 - 260 = 504 by 592 - 208 = 384 pixels, the size FaintBack gives its
    // image. Change the two together.
    FillRoundRect(img, 260, 208, 764, 592, 6, 0xFF2A1A0E, 0xFF1E1208);
    return img;
}

Image Panel(int w, int h) {
    Image img(w, h);
    // The shadow's box sits 2 pixels lower at the top and 4 at the bottom than the panel painted
    // over it, so it shows mainly below. Its fade ends about 4 pixels outside that box, close to
    // the image's lower edge.
    SoftShadow(img, 6, 6, static_cast<float>(w - 6), static_cast<float>(h - 4), 16, 6, 110);
    FillRoundRect(img, 6, 4, static_cast<float>(w - 6), static_cast<float>(h - 8), 16, 0xFFF2E2BC, 0xFFD4BC8A);
    RoundRectBand(img, 6, 4, static_cast<float>(w - 6), static_cast<float>(h - 8), 16, 4, 0xFFB08850, 0xFF80602E);
    Bevel(img, 6, 4, static_cast<float>(w - 6), static_cast<float>(h - 8), 16, 5, 0.45f);
    return img;
}

Image BarBack() {
    Image img(150, 22);
    FillRoundRect(img, 1, 1, 149, 21, 10, 0xFF3A2A1A, 0xFF5A4430);
    RoundRectBand(img, 1, 1, 149, 21, 10, 2, 0xFFB08850, 0xFF80602E);
    return img;
}

Image Bar() {
    // Ten pixels less each way than BarBack, which leaves a border of 5 all round when it is
    // centred there. The radius is half the height, so the ends are half circles.
    Image img(140, 12);
    FillRoundRect(img, 0, 0, 140, 12, 6, 0xFFB4F0FF, 0xFF3A9AD8);
    return img;
}

Image TipScroll() {
    Image img(420, 150);
    SoftShadow(img, 10, 10, 410, 140, 18, 8, 120);
    FillRoundRect(img, 10, 8, 410, 138, 18, 0xFFFFF4D8, 0xFFEAD4A4);
    RoundRectBand(img, 10, 8, 410, 138, 18, 5, 0xFFC89A50, 0xFF8A6A30);
    return img;
}

// ---- sounds ----

std::vector<float> Notes(std::initializer_list<double> freqs, double step, double length, float gain) {
    // Room for one step per note plus the length of a note. Two notes with step 0.07 and length
    // 0.3 take 0.44 seconds; the second starts at 0.07 and ends before the buffer does.
    std::vector<float> out = Silence(step * freqs.size() + length);
    int i = 0;
    for (double f : freqs) AddTone(out, step * i++, length, f, gain, 7);
    return out;
}

std::vector<float> Thud(double freq, double seconds) {
    std::vector<float> out = Silence(seconds);
    std::minstd_rand rnd(3);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        // Falls to about 5 percent after a tenth of a second. By 0.25 seconds it is below a
        // thousandth, so the sound can stop there without a click.
        const double env = std::exp(-t * 30);
        // A sine of at most 0.5 plus noise of at most 0.15, so a sample stays within 0.65 either
        // way and cannot clip.
        out[i] = static_cast<float>(env * (0.5 * std::sin(2 * 3.14159265 * freq * t) +
                                            0.15 * (static_cast<double>(rnd() % 2000) / 1000.0 - 1.0)));
    }
    return out;
}

// A calm eight-second loop: a plucked arpeggio over a soft drone.
std::vector<float> Music() {
    std::vector<float> out = Silence(8.0);
    const double chords[4][3] = {{220, 277.2, 329.6}, {196, 246.9, 293.7}, {174.6, 220, 261.6}, {196, 246.9, 329.6}};
    for (int bar = 0; bar < 4; ++bar) {
        AddTone(out, bar * 2.0, 2.0, chords[bar][0] / 2, 0.12f, 1.2);
        // Eight notes a quarter of a second apart fill the two-second bar. n % 3 walks through the
        // chord, and from the fifth note on the pitch is doubled, an octave higher. The drone is
        // half the chord's first frequency.
        for (int n = 0; n < 8; ++n) AddTone(out, bar * 2.0 + n * 0.25, 0.6, chords[bar][n % 3] * (n >= 4 ? 2 : 1), 0.09f, 6);
    }
    return out;
}

}  // namespace

// Paths are made by plain joining, so game_dir must end with a slash. Returns false if one of the
// writes failed.
bool WritePictureArt(const std::string& game_dir) {
    const std::string dir = game_dir + "textures/picture/";
    bool ok = true;
    struct Scene {
        const char* name;
        std::function<Image()> paint;
    };
    for (const Scene& scene : {Scene{"harbour", Harbour}, Scene{"temple", Temple}}) {
        Image pic = scene.paint();
        const std::string base = dir + scene.name + "_";
        // The write stands before && ok so that it runs even after an earlier failure; the other
        // way round, one bad file would stop all that follow.
        ok = WritePng(base + "full.png", pic) && ok;
        ok = WritePng(base + "back.png", FaintBack(pic)) && ok;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                char number[8];
                // Pieces are numbered row by row from 01 to 12: row 1, column 2 gives 1 * 4 + 2 +
                // 1 = 07. CutPiece takes the column first, then the row.
                std::snprintf(number, sizeof number, "%02d", r * kCols + c + 1);
                const PieceImages piece = CutPiece(pic, c, r);
                ok = WritePng(base + "part_" + number + ".png", piece.part) && ok;
                ok = WritePng(base + "shadow_" + number + ".png", piece.shadow) && ok;
                ok = WritePng(base + "place_" + number + ".png", piece.place) && ok;
                ok = WritePng(base + "flash_" + number + ".png", piece.flash) && ok;
            }
        }
    }
    ok = WritePng(dir + "complete_frame.png", GoldFrame()) && ok;
    ok = WritePng(dir + "complete_sparkles.png", Sparkles()) && ok;
    ok = WritePng(dir + "table.png", Table()) && ok;
    ok = WritePng(dir + "menu_panel.png", Panel(230, 120)) && ok;
    ok = WritePng(dir + "help_panel.png", Panel(230, 120)) && ok;
    ok = WritePng(dir + "bar_back.png", BarBack()) && ok;
    ok = WritePng(dir + "bar.png", Bar()) && ok;
    ok = WritePng(dir + "tip.png", TipScroll()) && ok;
    const std::string sounds = game_dir + "sounds/picture/";
    ok = WriteWav(sounds + "p_take_piece.wav", Notes({660}, 0.05, 0.12, 0.25f)) && ok;
    ok = WriteWav(sounds + "p_place_piece.wav", Notes({523.3, 784}, 0.07, 0.3, 0.25f)) && ok;
    ok = WriteWav(sounds + "p_return_piece.wav", Thud(140, 0.25)) && ok;
    ok = WriteWav(sounds + "p_start.wav", Notes({392, 523.3, 659.3}, 0.12, 0.4, 0.2f)) && ok;
    ok = WriteWav(sounds + "p_finish.wav", Notes({523.3, 659.3, 784, 1046.5}, 0.14, 0.7, 0.22f)) && ok;
    ok = WriteWav(sounds + "music_minigame.wav", Music()) && ok;
    return ok;
}

}  // namespace assets
