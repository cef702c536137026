/*
 * Paints the pictures of hero mode's castle screen, synthesises its four sounds and writes them to
 * disk. Each picture function creates its own image, paints it from back to front and returns it,
 * with parameters choosing between variants such as open and done. WriteCastleArt gathers the
 * results in a table of names and images, saves that table as PNG files and then writes the
 * sounds. The functions have only the colour and font constants in common, and their random
 * generators start from fixed seeds, so the order of the table entries does not affect the
 * pictures.
 */
#include "tools/make_assets/castle_art.h"

#include <cmath>
#include <random>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"
#include "tools/make_assets/sound_synth.h"

namespace assets {

namespace {

const float kPi = 3.14159265f;
const char kSerif[] = "DejaVuSerif-Bold.ttf";

// Top and bottom colours of gradients, as 0xAARRGGBB. The board, the panels and the messages share
// the bronze, so a change here recolours their frames together.
const uint32_t kBronzeTop = 0xFFD8A460, kBronzeBottom = 0xFF7A4A1C, kBronzeDark = 0xFF4A2A0E;
const uint32_t kParchTop = 0xFFFBF0D4, kParchBottom = 0xFFE8D2A0;
const uint32_t kStoneTop = 0xFFD8D0C0, kStoneBottom = 0xFFA89C88, kStoneLine = 0xFF7A6E5E;

// ---- sky and hill ----

Image Sky() {
    Image img(512, 384);
    GradientRect(img, 0, 0, 512, 200, 0xFF3A3A78, 0xFFE88A5A);
    // Starts with the colour the gradient above ends in, so no seam shows at y = 200. It stops at
    // 300 because the hills cover the rest.
    GradientRect(img, 0, 200, 512, 300, 0xFFE88A5A, 0xFFF8D088);
    Glow(img, 330, 196, 110, 0x90FFE8A0);
    FillDisc(img, 330, 206, 30, 0xFFFFF4C0, 0xFFFFC060);
    FillEllipse(img, 90, 110, 70, 12, 0x70FFC8A8);
    FillEllipse(img, 400, 80, 90, 14, 0x60FFB8A0);
    FillEllipse(img, 330, 150, 60, 8, 0x50FFD8B8);
    // Far hills, then the castle hill.
    FillEllipse(img, 60, 310, 160, 50, 0xFF5A4A6A);
    FillEllipse(img, 460, 300, 150, 44, 0xFF5A4A6A);
    FillEllipse(img, 256, 390, 330, 130, 0xFF4A6A3A);
    FillEllipse(img, 256, 396, 310, 118, 0xFF5E8444);
    for (int i = 0; i < 18; ++i) {
        const float x = 20.0f + i * 28.0f, y = 350.0f + 10 * std::sin(i * 1.7f);
        FillEllipse(img, x, y, 10, 6, 0xFF4E7438);
    }
    return img;
}

// ---- hero mode's board, plaques and panels ----

Image Board() {
    Image img(700, 520);
    SoftShadow(img, 14, 18, 694, 514, 26, 12, 110);
    FillRoundRect(img, 8, 8, 688, 508, 26, kBronzeTop, kBronzeBottom);
    Bevel(img, 8, 8, 688, 508, 26, 7, 0.7f);
    // The dark field starts at y = 62, below the title ribbon that ends at 56, and leaves the
    // frame free for the rivets.
    FillRoundRect(img, 30, 62, 666, 486, 16, 0xFF5A3818, 0xFF3A220C);
    RoundRectBand(img, 30, 62, 666, 486, 16, 3, 0xFFE8C080, 0xFF8A5A22);
    // Rivets and the title ribbon, wide enough for the title with a margin.
    for (float x : {30.0f, 666.0f}) {
        for (float y : {36.0f, 494.0f}) FillDisc(img, x, y, 7, 0xFFFFE8B0, kBronzeDark);
    }
    FillRoundRect(img, 196, 16, 504, 56, 12, 0xFFB0342A, 0xFF6A1A14);
    Bevel(img, 196, 16, 504, 56, 12, 3, 0.6f);
    return img;
}

// The blade runs up to the right from the hilt. The guard crosses it at a right angle, (12, 12)
// against (26, -26), and is painted later so that it lies over the blade.
void Sword(Image& img, float cx, float cy, uint32_t c, uint32_t dark) {
    Line(img, cx - 14, cy + 14, cx + 12, cy - 12, 5, c);
    Line(img, cx - 18, cy + 6, cx - 6, cy + 18, 4, dark);
    Line(img, cx - 16, cy + 16, cx - 22, cy + 22, 4, dark);
}

// A square body with one knob on top and one on the right. One flat colour is used for the parts,
// so the joints between them do not show.
void PuzzlePiece(Image& img, float cx, float cy, uint32_t c) {
    FillRoundRect(img, cx - 14, cy - 12, cx + 14, cy + 16, 3, c, c);
    FillDisc(img, cx, cy - 14, 7, c, c);
    FillDisc(img, cx + 16, cy + 2, 7, c, c);
}

Image Slot(bool puzzle, bool done) {
    Image img(96, 86);
    const uint32_t top = puzzle ? 0xFF8AB8E0 : 0xFFF0D890, bottom = puzzle ? 0xFF3A6A9A : 0xFFB08A40;
    FillRoundRect(img, 4, 4, 92, 82, 14, top, bottom);
    Bevel(img, 4, 4, 92, 82, 14, 4, 0.8f);
    FillRoundRect(img, 14, 14, 82, 72, 10, puzzle ? 0xFF24486E : 0xFF6A4A1C, puzzle ? 0xFF163250 : 0xFF4A3010);
    const uint32_t emblem = done ? 0xFFFFE070 : 0xFFF4EEDC;
    if (puzzle) {
        // Drawn 2 px left of the plate's middle, because the right knob reaches 23 px from cx
        // while the left side reaches 14.
        PuzzlePiece(img, 46, 44, emblem);
    } else {
        Sword(img, 48, 42, emblem, done ? 0xFFB08020 : 0xFF9A8A70);
    }
    if (done) {
        // A laurel under the emblem.
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 4; ++k) {
                // Leaves climb outwards on both sides: for side = 1 they go from (60, 66) to (75,
                // 45), which stays within the inner field ending at x = 82.
                FillEllipse(img, 48 + side * (12 + k * 5), 66 - k * 7, 5, 3, 0xFF7AC050);
            }
        }
    }
    return img;
}

Image SlotCover() {
    Image img(96, 86);
    RoundRectBand(img, 2, 2, 94, 84, 16, 4, 0xFFFFF4B0, 0xFFFFC040);
    Glow(img, 48, 43, 44, 0x40FFF0C0);
    return img;
}

Image SlotShadow(bool done) {
    Image img(110, 100);
    SoftShadow(img, 10, 10, 100, 90, 16, 8, 120);
    if (done) Glow(img, 55, 50, 52, 0x60FFD860);
    return img;
}

Image Lock(bool shine) {
    Image img(64, 72);
    // The shine has the same size as the lock itself, so the two pictures line up when laid over
    // each other.
    if (shine) {
        Glow(img, 32, 40, 32, 0xB0FFF8D0);
        return img;
    }
    FillRing(img, 32, 26, 12, 19, 0xFF8A8A96);
    FillRing(img, 32, 26, 14, 17, 0xFFC8C8D4);
    // Painted after the rings, the body hides their lower half and leaves an arch as the shackle.
    FillRoundRect(img, 10, 28, 54, 66, 8, 0xFFE8B850, 0xFF8A5A18);
    Bevel(img, 10, 28, 54, 66, 8, 3, 0.7f);
    FillDisc(img, 32, 44, 6, 0xFF2A1A08, 0xFF2A1A08);
    Line(img, 32, 46, 32, 56, 4, 0xFF2A1A08);
    return img;
}

Image LockPiece() {
    Image img(24, 24);
    FillPolygon(img, {4, 6, 20, 2, 18, 20, 6, 18}, 0xFFD8A040);
    return img;
}

Image Spark() {
    Image img(64, 64);
    Glow(img, 32, 32, 30, 0xE0FFF0B0);
    Line(img, 32, 4, 32, 60, 3, 0xC0FFFFFF);
    Line(img, 4, 32, 60, 32, 3, 0xC0FFFFFF);
    return img;
}

Image Dust() {
    Image img(128, 128);
    // The fixed seed repeats the same cloud in each run. A puff takes three numbers in the order
    // angle, distance, size, so another draw in between would change the puffs that follow. The
    // angle, 0 to 6.27, covers about one full turn.
    std::minstd_rand rnd(17);
    for (int k = 0; k < 22; ++k) {
        const float a = static_cast<float>(rnd() % 628) / 100.0f, r = 20.0f + static_cast<float>(rnd() % 30);
        FillDisc(img, 64 + r * std::cos(a), 70 + r * 0.6f * std::sin(a), 14.0f + static_cast<float>(rnd() % 10),
                 0xA0E8DCC8, 0x00C8B8A0);
    }
    return img;
}

// w and h include the shadow: the frame ends 6 px short of the right and lower edges. The inner
// field runs from 14 to w - 16 and h - 16, so both sizes must be well above 30.
Image Panel(int w, int h) {
    Image img(w, h);
    SoftShadow(img, 8, 10, w - 2, h - 2, 18, 8, 100);
    FillRoundRect(img, 4, 4, w - 6, h - 6, 18, kBronzeTop, kBronzeBottom);
    Bevel(img, 4, 4, w - 6, h - 6, 18, 5, 0.7f);
    FillRoundRect(img, 14, 14, w - 16, h - 16, 12, 0xFF5A3818, 0xFF3A220C);
    return img;
}

Image Coin() {
    Image img(56, 56);
    DiscShadow(img, 30, 31, 24, 4, 100);
    FillDisc(img, 28, 28, 24, 0xFFFFF0A0, 0xFFC88A20);
    DiscBevel(img, 28, 28, 24, 3, 0.7f);
    FillRing(img, 28, 28, 16, 18, 0xFFA06A14);
    DrawText(img, kSerif, 22, 28, 28, "A", 0xFFFFF4C0, 0xFFC08A30, 0xFF6A4010, 1, 0);
    return img;
}

Image BuildFlash() {
    Image img(220, 70);
    for (int k = 0; k < 5; ++k) Glow(img, 30.0f + k * 40.0f, 35, 40, 0x50FFF4C0);
    RoundRectBand(img, 8, 10, 212, 60, 20, 4, 0xC0FFF8D0, 0xC0FFD060);
    return img;
}

Image Veil() {
    Image img(150, 40);
    FillRoundRect(img, 2, 2, 148, 38, 14, 0xA0303038, 0xA0202028);
    return img;
}

// ---- the smith and his scene ----

Image Smith(bool leaving) {
    Image img(220, 320);
    const uint32_t skin = 0xFFD89A6A, beard = 0xFF4A2A18, apron = 0xFF6A3A1A, tunic = 0xFF8A2A1E;
    FillEllipse(img, 110, 250, 80, 70, tunic);
    FillRoundRect(img, 62, 170, 158, 316, 20, apron, 0xFF4A2810);
    FillEllipse(img, 110, 110, 44, 50, skin);
    FillEllipse(img, 110, 150, 40, 34, beard);
    FillEllipse(img, 110, 70, 46, 22, beard);
    FillDisc(img, 94, 104, 5, 0xFF201008, 0xFF201008);
    FillDisc(img, 126, 104, 5, 0xFF201008, 0xFF201008);
    // The mouth lies inside the beard's area, y = 116 to 184, and would vanish if it were painted
    // before it.
    Line(img, 98, 130, 122, 130, 3, 0xFF8A3A2A);
    // The hammer: raised when he comes, lowered when he goes.
    if (leaving) {
        Line(img, 176, 190, 190, 290, 9, 0xFF6A4A2A);
        FillRoundRect(img, 170, 280, 214, 308, 6, 0xFF9A9AA8, 0xFF5A5A68);
        // The arm comes after the handle, so that the hand closes over it.
        Line(img, 150, 200, 180, 200, 16, skin);
    } else {
        Line(img, 160, 200, 196, 60, 9, 0xFF6A4A2A);
        FillRoundRect(img, 176, 34, 218, 72, 6, 0xFFC8C8D4, 0xFF6A6A78);
        Line(img, 150, 200, 176, 170, 16, skin);
        Glow(img, 198, 52, 24, 0x80FFB040);
    }
    Line(img, 70, 200, 44, 250, 16, skin);
    return img;
}

// Every puff and its shadow lie inside the picture, so the cloud ends in
// round puffs and not in a cut along the picture's edge.
Image Cloud() {
    Image img(420, 200);
    const float puffs[][3] = {{90, 112, 62}, {170, 92, 80}, {260, 98, 76}, {340, 118, 58},
                              {140, 134, 52}, {230, 138, 54}, {310, 140, 46}};
    // The shadows of all puffs come first; in a single loop a puff's shadow would fall on the
    // white of its neighbour. The lowest one reaches 138 + 6 + 54 = 198, just inside the height of
    // 200.
    for (const auto& p : puffs) FillDisc(img, p[0], p[1] + 6, p[2], 0x60A0A0C0, 0x00A0A0C0);
    for (const auto& p : puffs) FillDisc(img, p[0], p[1], p[2] - 4, 0xFFFFFFFF, 0xFFE4E8F4);
    return img;
}

// A message of the given height: a parchment in a bronze rim with the
// title's ribbon at its top.
Image Message(int height = 260) {
    Image img(440, height);
    // Only the lower edges follow the height; the ribbon stays at y = 18 to 58, so a short message
    // loses room below it.
    const int h = height;
    SoftShadow(img, 12, 14, 434, h - 6, 22, 10, 110);
    FillRoundRect(img, 6, 6, 430, h - 10, 22, kParchTop, kParchBottom);
    RoundRectBand(img, 6, 6, 430, h - 10, 22, 8, kBronzeTop, kBronzeBottom);
    Bevel(img, 6, 6, 430, h - 10, 22, 8, 0.6f);
    // The title's ribbon, wide enough for the longest title with a margin.
    FillRoundRect(img, 70, 18, 366, 58, 12, 0xFFB0342A, 0xFF6A1A14);
    return img;
}

// ---- the choice scroll ----

Image Scroll() {
    Image img(480, 340);
    SoftShadow(img, 26, 24, 460, 330, 14, 10, 100);
    FillRoundRect(img, 30, 20, 450, 320, 10, kParchTop, kParchBottom);
    for (float y : {22.0f, 318.0f}) {
        // The corner radius equals half the rod's height, which makes the ends round. Painted
        // after the parchment, the rods hide its upper and lower edges.
        FillRoundRect(img, 10, y - 16, 470, y + 16, 16, 0xFFB08050, 0xFF5A3A1A);
        Bevel(img, 10, y - 16, 470, y + 16, 16, 3, 0.6f);
    }
    // The title's ribbon, wide enough for it with a margin.
    FillRoundRect(img, 60, 46, 420, 90, 12, 0xFFB0342A, 0xFF6A1A14);
    return img;
}

Image SlotEmpty() {
    Image img(130, 130);
    FillRoundRect(img, 6, 6, 124, 124, 16, 0xFFE8D6AC, 0xFFC8AE7A);
    RoundRectBand(img, 6, 6, 124, 124, 16, 4, 0xFF9A7040, 0xFF6A4A22);
    return img;
}

Image SlotSelect() {
    Image img(146, 146);
    Glow(img, 73, 73, 72, 0x50FFE080);
    RoundRectBand(img, 4, 4, 142, 142, 20, 6, 0xFFFFF0A0, 0xFFE0A030);
    return img;
}

// ---- the castle ----

// Stone courses over a rectangle.
void Masonry(Image& img, int x0, int y0, int x1, int y1, uint32_t top, uint32_t bottom) {
    GradientRect(img, x0, y0, x1, y1, top, bottom);
    // Courses are 14 px high and stones 28 px long. Joints start 26 px in on even rows and 12 px
    // in on odd ones, half a stone apart. A course that does not fit gets no joints: from 20 to
    // 170 the last line is at 160 and the 10 px below stay plain.
    for (int y = y0 + 14, row = 0; y < y1; y += 14, ++row) {
        Line(img, x0, y, x1, y, 1.2f, kStoneLine);
        for (int x = x0 + (row % 2 ? 12 : 26); x < x1; x += 28) Line(img, x, y - 14, x, y, 1.2f, kStoneLine);
    }
}

void Battlements(Image& img, int x0, int x1, int y, int h, uint32_t c) {
    // Teeth of 14 px with gaps of 10 px, standing upwards from y. One that would pass x1 is left
    // out: from 0 to 150 there are six, the last ending at 134. The gaps are not painted, so what
    // lies behind shows through.
    for (int x = x0; x + 14 <= x1; x += 24) GradientRect(img, x, y - h, x + 14, y, c, kStoneBottom);
}

Image Ground() {
    Image img(760, 130);
    FillEllipse(img, 380, 80, 370, 50, 0xFF6A5A3A);
    FillEllipse(img, 380, 72, 350, 42, 0xFF8A7A52);
    FillPolygon(img, {350, 40, 410, 40, 470, 128, 290, 128}, 0xFFB8A070);
    return img;
}

Image Walls(int kind, bool front) {
    const int w = front ? 520 : 560, h = front ? 130 : 150;
    Image img(w, h);
    // The palisade returns early and so misses the shading of back walls below; it picks darker
    // colours for the back instead.
    if (kind == 1) {  // timber palisade
        for (int x = 6; x < w - 6; x += 20) {
            FillRoundRect(img, x, 16, x + 18, h - 4, 4, front ? 0xFFB07A42 : 0xFF8A5E34, front ? 0xFF6A4220 : 0xFF4A2E18);
            // The cast is needed because a braced list rejects the narrowing of an int variable to
            // a floating type.
            FillPolygon(img, {static_cast<float>(x), 18, x + 9.0f, 2, x + 18.0f, 18}, front ? 0xFF8A5A2A : 0xFF6A4420);
        }
        Line(img, 0, 50, w, 50, 5, 0xFF4A2E14);
        Line(img, 0, h - 34, w, h - 34, 5, 0xFF4A2E14);
        return img;
    }
    const bool great = kind == 2;
    const int top = great ? 26 : 36;
    Masonry(img, 0, top, w, h, great ? 0xFFE8E0D0 : kStoneTop, great ? 0xFFB0A890 : kStoneBottom);
    Battlements(img, 2, w - 2, top, great ? 24 : 18, great ? 0xFFE8E0D0 : kStoneTop);
    if (great) {
        Line(img, 0, top + 8, w, top + 8, 5, 0xFFC8A050);
        for (int x = 60; x < w; x += 120) FillRoundRect(img, x, top + 40, x + 14, top + 70, 6, 0xFF3A3030, 0xFF2A2020);
    }
    // Translucent black, stronger towards the foot, sets the back wall behind the front one.
    if (!front) GradientRect(img, 0, top, w, h, 0x30000000, 0x60000000);
    return img;
}

Image GateArch() {
    Image img(150, 170);
    Masonry(img, 0, 20, 150, 170, 0xFFE0D8C8, kStoneBottom);
    Battlements(img, 0, 150, 20, 18, kStoneTop);
    FillRoundRect(img, 38, 60, 112, 200, 36, 0xFF6A4220, 0xFF3A2210);
    for (int x = 48; x < 110; x += 12) Line(img, x, 70, x, 170, 2, 0xFF4A2E14);
    FillDisc(img, 98, 120, 4, 0xFFE0B040, 0xFF8A6010);
    return img;
}

Image GatePortcullis() {
    Image img(150, 170);
    Masonry(img, 0, 30, 150, 170, 0xFFC8C0B0, 0xFF9A9078);
    FillPolygon(img, {0, 30, 75, 0, 150, 30}, 0xFF8A2A22);
    // The opening runs on to y = 200 in a picture 170 high, so its lower round corners fall
    // outside and it ends straight at the ground.
    FillRoundRect(img, 34, 66, 116, 200, 10, 0xFF201A18, 0xFF100C0A);
    for (int x = 42; x < 112; x += 14) Line(img, x, 66, x, 166, 3, 0xFF6A6A74);
    for (int y = 80; y < 166; y += 18) Line(img, 34, y, 116, y, 3, 0xFF6A6A74);
    return img;
}

Image Tower(bool round) {
    Image img(130, 330);
    if (round) {
        Masonry(img, 20, 80, 110, 330, kStoneTop, kStoneBottom);
        // A light strip on the left and a dark one on the right make the flat masonry look round.
        GradientRect(img, 20, 80, 40, 330, 0x30FFFFFF, 0x10FFFFFF);
        GradientRect(img, 90, 80, 110, 330, 0x40000000, 0x40000000);
        FillPolygon(img, {10, 84, 65, 0, 120, 84}, 0xFF3A5A9A);
        FillPolygon(img, {65, 0, 120, 84, 90, 84}, 0xFF2A4070);
    } else {
        Masonry(img, 14, 60, 116, 330, 0xFFD0C4B0, 0xFF9C8E78);
        // The teeth reach down to 62, 2 px into the masonry, so no gap can open. From 10 to 120
        // exactly five fit, overhanging the wall by 4 px on both sides.
        Battlements(img, 10, 120, 62, 22, 0xFFD0C4B0);
    }
    FillRoundRect(img, 54, 130, 76, 170, 11, 0xFF2A2020, 0xFF1A1414);
    FillRoundRect(img, 54, 220, 76, 256, 11, 0xFF2A2020, 0xFF1A1414);
    return img;
}

Image Keep(bool dome) {
    Image img(230, 330);
    Masonry(img, 25, 110, 205, 330, 0xFFE4DCCC, 0xFFAEA28E);
    if (dome) {
        FillEllipse(img, 115, 116, 96, 90, 0xFFE8C060);
        FillEllipse(img, 100, 96, 50, 50, 0x50FFFFFF);
        GradientRect(img, 19, 112, 211, 122, 0xFFC89A40, 0xFF8A6020);
        Line(img, 115, 26, 115, 4, 5, 0xFFE8C060);
        FillDisc(img, 115, 4, 5, 0xFFFFF0A0, 0xFFE0A030);
    } else {
        Masonry(img, 60, 40, 170, 120, 0xFFE4DCCC, 0xFFBEB29E);
        Battlements(img, 56, 174, 40, 20, 0xFFE4DCCC);
        // Painted after the upper block, which reaches down to y = 120, so that these teeth at 90
        // to 110 stand in front of it.
        Battlements(img, 21, 209, 110, 20, 0xFFE4DCCC);
        FillRoundRect(img, 104, 60, 126, 96, 11, 0xFF2A2020, 0xFF1A1414);
    }
    for (float x : {70.0f, 160.0f}) FillRoundRect(img, x - 11, 160, x + 11, 204, 11, 0xFF2A2020, 0xFF1A1414);
    FillRoundRect(img, 96, 250, 134, 330, 19, 0xFF5A3A1A, 0xFF3A2410);
    return img;
}

Image Banner() {
    Image img(70, 110);
    Line(img, 10, 4, 10, 106, 4, 0xFF6A4A2A);
    FillPolygon(img, {12, 10, 64, 18, 56, 36, 64, 54, 12, 60}, 0xFFC8342A);
    FillPolygon(img, {12, 10, 64, 18, 62, 24, 12, 18}, 0x60FFFFFF);
    FillDisc(img, 34, 35, 8, 0xFFFFE070, 0xFFE0A030);
    return img;
}

// ---- sounds ----

std::vector<float> LockOpen() {
    // Two short clicks, then a chime of two tones in the ratio 3:2. The chime's tones end at 0.2 +
    // 0.4 and 0.26 + 0.34, exactly the buffer's 0.6 seconds.
    std::vector<float> out = Silence(0.6);
    AddTone(out, 0.0, 0.08, 1800, 0.5f, 30);
    AddTone(out, 0.09, 0.1, 1300, 0.5f, 30);
    AddTone(out, 0.2, 0.4, 880, 0.35f, 6);
    AddTone(out, 0.26, 0.34, 1320, 0.25f, 6);
    return out;
}

std::vector<float> Anvil(bool coming) {
    std::vector<float> out = Silence(1.0);
    const double base = coming ? 660 : 520;
    // Blows 0.18 s apart, rising by half the base: 660, 990 and 1320 Hz on arrival, 520 and 780 Hz
    // on leaving. The last one ends at 0.96 s, within the buffer.
    for (int k = 0; k < (coming ? 3 : 2); ++k) AddTone(out, 0.18 * k, 0.6, base * (1 + 0.5 * k), 0.35f, 5);
    return out;
}

std::vector<float> Build() {
    std::vector<float> out = Silence(1.2);
    std::minstd_rand noise(5);
    // The standard fixes the generator's numbers but not how this distribution maps them, so the
    // noise may differ between standard libraries.
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSoundRate;
        // A simple low-pass: each sample moves 5 % of the way to the new noise value, which leaves
        // a rumble. That also makes it quieter, hence the factor 3 below.
        low += 0.05f * (white(noise) - low);
        // This assigns instead of adding, so the loop has to run before the tones of the closing
        // chord are mixed in.
        out[i] = low * 3.0f * std::exp(-3.0f * t);
    }
    AddTone(out, 0.35, 0.8, 523, 0.3f, 3);
    AddTone(out, 0.5, 0.7, 659, 0.3f, 3);
    AddTone(out, 0.65, 0.55, 784, 0.3f, 3);
    return out;
}

}  // namespace

bool WriteCastleArt(const std::string& game_dir) {
    const std::string dir = game_dir + "textures/hero/";
    struct Item {
        const char* name;
        Image image;
    };
    // The name becomes the file name, so it must be unique or a later picture would overwrite an
    // earlier one.
    const Item items[] = {
        {"sky", Sky()},
        {"board", Board()},
        {"panel_coins", Panel(300, 150)},
        {"panel_back", Panel(200, 96)},
        {"panel_view", Panel(96, 96)},
        {"coin", Coin()},
        {"slot_normal_open", Slot(false, false)},
        {"slot_normal_done", Slot(false, true)},
        {"slot_puzzle_open", Slot(true, false)},
        {"slot_puzzle_done", Slot(true, true)},
        {"slot_cover", SlotCover()},
        {"slot_shadow", SlotShadow(false)},
        {"slot_shadow_done", SlotShadow(true)},
        {"lock", Lock(false)},
        {"lock_shine", Lock(true)},
        {"lock_piece", LockPiece()},
        {"build_flash", BuildFlash()},
        {"veil", Veil()},
        {"smith_1", Smith(false)},
        {"smith_2", Smith(true)},
        {"cloud", Cloud()},
        {"message", Message()},
        {"message_short", Message(190)},  // the smith's few words
        {"scroll", Scroll()},
        {"slot_empty", SlotEmpty()},
        {"slot_select", SlotSelect()},
        {"dust", Dust()},
        {"spark", Spark()},
        {"ground", Ground()},
        {"walls_stone_back", Walls(0, false)},
        {"walls_stone_front", Walls(0, true)},
        {"walls_timber_back", Walls(1, false)},
        {"walls_timber_front", Walls(1, true)},
        {"walls_great_back", Walls(2, false)},
        {"walls_great_front", Walls(2, true)},
        {"gate_arch", GateArch()},
        {"gate_portcullis", GatePortcullis()},
        {"tower_round", Tower(true)},
        {"tower_square", Tower(false)},
        {"keep_tall", Keep(false)},
        {"keep_dome", Keep(true)},
        {"banner", Banner()},
    };
    bool ok = true;
    // The write comes before && ok, so one failed picture does not stop the others.
    for (const Item& item : items) ok = WritePng(dir + item.name + ".png", item.image) && ok;
    ok = WriteWav(game_dir + "sounds/lock_open.wav", LockOpen()) && ok;
    ok = WriteWav(game_dir + "sounds/smith_in.wav", Anvil(true)) && ok;
    ok = WriteWav(game_dir + "sounds/smith_out.wav", Anvil(false)) && ok;
    ok = WriteWav(game_dir + "sounds/castle_build.wav", Build()) && ok;
    return ok;
}

}  // namespace assets
