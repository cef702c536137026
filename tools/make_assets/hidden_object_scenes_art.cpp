/*
 * Paints the pictures and synthesizes the sounds of the Ares, Artemis and Boreas hidden-object
 * scenes, then writes them as PNG and WAV files. Each picture function starts a fresh Image,
 * paints it from back to front so that later shapes cover earlier ones, and returns it. Three job
 * lists pair file names with these functions; the public function at the bottom runs the lists,
 * then adds the numbered item pictures and the sounds. Random generators are local and have fixed
 * seeds, so no picture depends on which others were drawn before it. Colours are 0xAARRGGBB, with
 * alpha in the top byte, and y grows downwards.
 */
#include "tools/make_assets/hidden_object_scenes_art.h"

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"
#include "tools/make_assets/sound_synth.h"

namespace assets {

namespace {

const float kPi = 3.14159265f;

// One picture to write. The name is the file name without folder or extension, so it must be
// unique across all three lists, or two jobs would write to the same path. It is a bare pointer,
// which works because the lists fill it with string literals.
struct Job {
    const char* name;
    // Takes no arguments: a function with parameters is wrapped in a lambda that fixes them.
    // Nothing is painted when a list is built, only when this is called.
    std::function<Image()> draw;
};

// ---- shared shapes ----

// A standing figure seen from the front: legs, a robe or body, arms, a head.
void Figure(Image& img, float cx, float foot, float h, uint32_t body, uint32_t skin, uint32_t trim) {
    // All parts are measured upwards from foot as fractions of h, so one number scales the whole
    // figure. With h 230 and foot 236 the head is centred at y 33.6 with radius 23, so its top is
    // at about y 10.6. The arms end 0.85 w, or about 55 pixels, to each side of cx. Canvases and
    // the extras painted over a figure, such as a helmet, rely on these proportions.
    const float w = h * 0.28f;
    FillPolygon(img, {cx - w * 0.5f, foot - h * 0.55f, cx + w * 0.5f, foot - h * 0.55f, cx + w * 0.7f, foot,
                      cx - w * 0.7f, foot},
                body);
    // The torso reaches down to 0.5 h while the robe starts at 0.55 h. This overlap hides the seam
    // between the two shapes.
    FillRoundRect(img, cx - w * 0.5f, foot - h * 0.8f, cx + w * 0.5f, foot - h * 0.5f, w * 0.25f, body,
                  Mix(body, 0xFF000000, 0.3f));
    Line(img, cx - w * 0.5f, foot - h * 0.76f, cx - w * 0.85f, foot - h * 0.45f, w * 0.22f, skin);
    Line(img, cx + w * 0.5f, foot - h * 0.76f, cx + w * 0.85f, foot - h * 0.45f, w * 0.22f, skin);
    FillDisc(img, cx, foot - h * 0.88f, h * 0.1f, skin, Mix(skin, 0xFF000000, 0.25f));
    Line(img, cx - w * 0.6f, foot - h * 0.02f, cx + w * 0.6f, foot - h * 0.02f, 3, trim);
}

// The light ellipse sits up and to the left of the dark one, which leaves a dark rim at the lower
// right and makes the lump look lit from the upper left. Both sizes are fractions of the canvas:
// the dark one spans 0.02 to 0.98 of the width, so the shape stays inside at whatever size is
// asked for. The same helper serves stones, fog, clouds and water, with the alpha in the two
// colours setting how solid it looks.
Image Blob(int w, int h, uint32_t light, uint32_t dark) {
    Image img(w, h);
    FillEllipse(img, w * 0.5f, h * 0.55f, w * 0.48f, h * 0.42f, dark);
    FillEllipse(img, w * 0.45f, h * 0.45f, w * 0.38f, h * 0.32f, light);
    return img;
}

Image Dust(uint32_t color) {
    Image img(96, 96);
    // The fixed seed gives the same specks on each run. Centres fall between 10 and 85 and radii
    // between 4 and 8, so a speck reaches at most 93 and is not cut off by the 96 pixel edge.
    std::minstd_rand rnd(3);
    for (int i = 0; i < 14; ++i) Glow(img, 10.0f + rnd() % 76, 10.0f + rnd() % 76, 4.0f + rnd() % 5, color);
    return img;
}

// Shared frame for the close-up windows. The callback runs at once, after the panel is filled, and
// paints on the same 400 by 300 canvas without an offset or clipping. It must therefore keep its
// shapes within the panel, which lies 4 pixels in from each edge.
Image CloseUpBox(uint32_t top, uint32_t bottom, const std::function<void(Image&)>& inside) {
    Image img(400, 300);
    FillRoundRect(img, 4, 4, 396, 296, 26, top, bottom);
    inside(img);
    return img;
}

// ---- Ares: a castle hall over a lava lake, reds and browns ----

Image AresBack() {
    Image img(1024, 768);
    GradientRect(img, 0, 0, 1024, 300, 0xFF2A0E12, 0xFF9A3A1A);
    // The bands overlap on purpose: the lava starts at 260, above the end of the sky at 300, the
    // hills come down to 280 over the lava's top edge, and the floor starts at 330, above the
    // lava's end at 340. Each later layer hides the edge of the one before, so the order must stay
    // as it is.
    GradientRect(img, 0, 260, 1024, 340, 0xFFE8701E, 0xFFB0300E);
    for (int k = 0; k < 9; ++k) FillEllipse(img, 60.0f + 120 * k, 300, 70, 10, 0xFFFFB040);
    FillPolygon(img, {0, 270, 140, 190, 260, 250, 380, 170, 520, 240, 660, 160, 800, 230, 920, 180, 1024, 240, 1024, 280,
                      0, 280},
                0xFF3A1A1A);
    GradientRect(img, 0, 330, 1024, 768, 0xFF5A2A1E, 0xFF2A1410);
    return img;
}

Image AresCastle() {
    Image img(1024, 768);
    // Side walls with arches, a floor of flagstones and a dais; the middle
    // stays open onto the lake.
    FillPolygon(img, {0, 0, 230, 0, 230, 430, 0, 470}, 0xFF4A3430);
    FillPolygon(img, {1024, 0, 794, 0, 794, 430, 1024, 470}, 0xFF4A3430);
    FillEllipse(img, 115, 250, 70, 120, 0xFF1E1212);
    FillEllipse(img, 909, 250, 70, 120, 0xFF1E1212);
    img.FillRect(45, 250, 186, 400, 0xFF1E1212);
    img.FillRect(839, 250, 980, 400, 0xFF1E1212);
    // The curtain in the right arch.
    for (int k = 0; k < 6; ++k) Line(img, 866.0f + 14 * k, 150, 870.0f + 13 * k, 440, 14, k % 2 ? 0xFF8A1E22 : 0xFFA82A2A);
    img.FillRect(850, 140, 960, 156, 0xFFC8A048);
    GradientRect(img, 0, 430, 1024, 768, 0xFF6A4A3A, 0xFF3A2620);
    for (int row = 0; row < 6; ++row) {
        // The squared term makes the gaps between joints grow towards the viewer, which gives the
        // floor its depth. The six rows fall at y 440, 469, 516, 581, 664 and 765; a seventh would
        // lie below the 768 pixel canvas.
        const float y = 440.0f + row * row * 9.0f + row * 20;
        Line(img, 0, y, 1024, y, 2, 0xFF2A1A14);
        for (int k = 0; k < 12; ++k) {
            // Odd rows are shifted by half a flagstone, 45 pixels, like brickwork. The joints lean
            // away from the middle at x 512: one at x 0 ends 41 pixels further left, while one
            // near the middle is almost upright.
            const float x = (k + (row % 2) * 0.5f) * 90.0f;
            Line(img, x, y, x + (x - 512) * 0.08f, y + 20 + row * 6, 2, 0xFF2A1A14);
        }
    }
    // The dais under the statue and the stone block.
    FillRoundRect(img, 420, 420, 604, 452, 6, 0xFF8A6A5A, 0xFF5A3E34);
    FillRoundRect(img, 258, 578, 342, 644, 8, 0xFF8A7A70, 0xFF5A4A44);
    Line(img, 270, 590, 320, 630, 2, 0xFF3A2A24);
    // The chest by the wall.
    FillRoundRect(img, 105, 575, 195, 630, 6, 0xFF8A5A2A, 0xFF5A3414);
    img.FillRect(105, 596, 195, 602, 0xFFC8A048);
    FillDisc(img, 150, 604, 6, 0xFFE8C060, 0xFFA07A20);
    return img;
}

Image AresVignette() {
    Image img(1024, 768);
    // Only the alpha changes along these gradients, so the top and bottom edges darken while the
    // rows from 140 to 640 stay clear apart from a faint warm glow. This picture is an overlay and
    // must not be given an opaque fill.
    GradientRect(img, 0, 0, 1024, 140, 0x90000000, 0x00000000);
    GradientRect(img, 0, 640, 1024, 768, 0x00000000, 0x80100404);
    Glow(img, 512, 300, 220, 0x20FFB060);
    return img;
}

Image AresSun() {
    Image img(360, 260);
    FillPolygon(img, {150, 0, 210, 0, 340, 260, 20, 260}, 0x50FFE8A0);
    Glow(img, 180, 60, 80, 0x80FFF0C0);
    return img;
}

Image AresLava() {
    Image img(96, 96);
    Glow(img, 48, 58, 40, 0xE0FF8A20);
    FillPolygon(img, {30, 90, 40, 40, 48, 10, 56, 40, 66, 90}, 0xFFFFC040);
    FillPolygon(img, {40, 90, 46, 50, 48, 30, 50, 50, 56, 90}, 0xFFFFF0A0);
    return img;
}

Image AresPillar() {
    Image img(90, 460);
    img.FillRect(18, 40, 72, 430, 0xFF7A625A);
    for (int k = 0; k < 5; ++k) Line(img, 26.0f + 10 * k, 44, 26.0f + 10 * k, 426, 2, 0xFF5A4640);
    // The capital and the base come after the flutes because they cover the flutes' ends at y 44
    // and 426.
    FillRoundRect(img, 4, 10, 86, 44, 6, 0xFF9A827A, 0xFF6A524A);
    FillRoundRect(img, 4, 426, 86, 456, 6, 0xFF9A827A, 0xFF6A524A);
    return img;
}

// The stone statue and the living hero use the same canvas, position and height, so one can
// replace the other on the spot without a jump. A change to the pose must be made in both
// branches.
Image AresStatue(bool alive) {
    Image img(200, 240);
    if (alive) {
        Figure(img, 100, 236, 230, 0xFFA82A1E, 0xFFE8B890, 0xFFE8C060);
        // The head made by Figure spans about y 11 to 57. The helmet stops at y 40, so the lower
        // part of the face stays visible.
        FillPolygon(img, {76, 10, 124, 10, 130, 40, 70, 40}, 0xFFC8A048);  // helmet
        FillPolygon(img, {90, 0, 110, 0, 100, 14}, 0xFFB01E1E);           // crest
        FillEllipse(img, 160, 150, 34, 40, 0xFFC8A048);                   // shield
        FillEllipse(img, 160, 150, 20, 26, 0xFF8A1E1E);
    } else {
        Figure(img, 100, 236, 230, 0xFF8A8A88, 0xFFA8A8A4, 0xFF6A6A68);
        FillPolygon(img, {76, 10, 124, 10, 130, 40, 70, 40}, 0xFF7A7A78);
    }
    return img;
}

Image AresSpear() {
    Image img(60, 260);
    Line(img, 30, 30, 30, 256, 5, 0xFF7A4A22);
    FillPolygon(img, {30, 0, 42, 34, 18, 34}, 0xFFE0E0E8);
    return img;
}

Image AresCandles(bool lit) {
    Image img(140, 170);
    Line(img, 70, 60, 70, 166, 6, 0xFFC8A048);
    FillEllipse(img, 70, 164, 34, 6, 0xFFA07A20);
    Line(img, 20, 70, 120, 70, 5, 0xFFC8A048);
    // The stand and wax are the same in both states, and only the light is added. Each flame is
    // centred at y 22 with a half height of 12, so its lower tip ends at 34, just where the candle
    // begins.
    for (int x : {20, 70, 120}) {
        img.FillRect(x - 6, 34, x + 6, 70, 0xFFF4ECD8);
        if (lit) {
            Glow(img, static_cast<float>(x), 20, 22, 0xC0FFC040);
            FillEllipse(img, static_cast<float>(x), 22, 5, 12, 0xFFFFF0A0);
        }
    }
    return img;
}

Image AresBrazier(bool burning) {
    Image img(150, 200);
    // The fire goes in before the bowl. Its base reaches y 110 while the bowl starts at 100, so
    // the bowl hides the flat bottom of the flames and they seem to rise from inside.
    if (burning) {
        Glow(img, 75, 70, 70, 0xC0FF8020);
        FillPolygon(img, {35, 110, 50, 50, 65, 80, 75, 10, 90, 70, 100, 40, 115, 110}, 0xFFFF8A20);
        FillPolygon(img, {55, 110, 68, 70, 76, 40, 86, 75, 96, 110}, 0xFFFFE080);
    }
    FillPolygon(img, {20, 100, 130, 100, 110, 140, 40, 140}, 0xFF5A4A44);
    Line(img, 75, 140, 75, 190, 10, 0xFF4A3A34);
    FillEllipse(img, 75, 192, 40, 7, 0xFF3A2A24);
    Line(img, 20, 100, 130, 100, 4, 0xFF8A7A70);
    return img;
}

// The two shades differ only in the colours passed in. The hem points alternate between y 186 and
// 160 to give a ragged edge, and the glow uses the body colour mixed half way to transparent
// black.
Image AresShade(uint32_t body, uint32_t eyes) {
    Image img(120, 190);
    Glow(img, 60, 100, 60, Mix(body, 0x00000000, 0.5f));
    FillPolygon(img, {20, 186, 35, 80, 60, 40, 85, 80, 100, 186, 80, 160, 60, 186, 40, 160}, body);
    FillDisc(img, 60, 40, 24, body, Mix(body, 0xFF000000, 0.4f));
    FillEllipse(img, 51, 38, 5, 3, eyes);
    FillEllipse(img, 69, 38, 5, 3, eyes);
    return img;
}

// Draws the three-headed dog, awake or asleep, on one body. The heads sit at x 60, 100 and 140.
// Awake they are raised to y 40, 48 and 40 with red eyes; calm, all three sink to y 78 and the
// eyes become short closed lines.
Image AresDog(bool calm) {
    Image img(200, 140);
    FillEllipse(img, 100, 95, 70, 32, 0xFF3A2A26);
    for (int k = 0; k < 4; ++k) Line(img, 55.0f + 30 * k, 110, 52.0f + 30 * k, 136, 9, 0xFF2A1E1A);
    for (int k = 0; k < 3; ++k) {
        const float hx = 60.0f + 40 * k, hy = calm ? 78.0f : 40.0f + 8 * (k % 2);
        // Each neck runs to the same point, 100 by 85, which lies inside the body ellipse, so the
        // joint shows no gap in either pose. The neck is painted before its head so that the head
        // covers the upper end.
        Line(img, hx, hy + 20, 100, 85, 16, 0xFF3A2A26);
        FillEllipse(img, hx, hy, 18, 14, 0xFF4A3430);
        // The factor k - 1 is -1, 0 or 1, so the outer muzzles shift 6 pixels outwards and the
        // middle one faces straight ahead.
        FillEllipse(img, hx + (k - 1) * 6.0f, hy + 8, 9, 6, 0xFF2A1E1A);
        if (calm) {
            Line(img, hx - 8, hy - 2, hx - 2, hy - 2, 2, 0xFF1A100E);
            Line(img, hx + 2, hy - 2, hx + 8, hy - 2, 2, 0xFF1A100E);
        } else {
            FillDisc(img, hx - 6, hy - 3, 3, 0xFFFF4020, 0xFFB01E10);
            FillDisc(img, hx + 6, hy - 3, 3, 0xFFFF4020, 0xFFB01E10);
        }
    }
    return img;
}

Image AresRubble() {
    Image img(130, 80);
    std::minstd_rand rnd(11);
    for (int i = 0; i < 12; ++i) {
        // Position and radius are drawn from the generator in this order, and the colour takes a
        // fourth number below. Adding, removing or reordering a draw changes all the stones that
        // follow.
        const float x = 15.0f + rnd() % 100, y = 40.0f + rnd() % 30, r = 8.0f + rnd() % 10;
        FillEllipse(img, x, y, r, r * 0.7f, Mix(0xFF9A8A80, 0xFF5A4A44, (rnd() % 100) / 100.0f));
    }
    return img;
}

Image AresCurtainDown() {
    Image img(120, 300);
    // The dark arch behind, where the curtain hung, then the drapes pulled aside.
    img.FillRect(10, 0, 110, 290, 0xFF1E1212);
    img.FillRect(5, 0, 115, 14, 0xFFC8A048);
    FillPolygon(img, {10, 14, 40, 14, 24, 290, 4, 296}, 0xFFA82A2A);
    FillPolygon(img, {110, 14, 80, 14, 96, 290, 116, 296}, 0xFF8A1E22);
    FillEllipse(img, 60, 286, 56, 12, 0xFF6A1418);
    return img;
}

// The inventory pictures are numbered from 1 to 5. The fifth has no case of its own and is handled
// by default, so a sixth item needs a case for 5 first.
Image AresItem(int n) {
    Image img(96, 96);
    switch (n) {
        case 1:  // helmet
            FillEllipse(img, 48, 52, 34, 32, 0xFFC8A048);
            // The dome ellipse runs down to y 84. This rectangle of colour 0 covers its lower half
            // from y 52, and the next polygon draws the cheek pieces in that same band, with the
            // face opening left between them.
            img.FillRect(14, 52, 82, 86, 0);
            FillPolygon(img, {14, 52, 82, 52, 78, 86, 60, 86, 56, 62, 40, 62, 36, 86, 18, 86}, 0xFFB08A30);
            FillPolygon(img, {30, 20, 48, 4, 66, 20, 48, 14}, 0xFFB01E1E);
            break;
        case 2:  // shield
            FillDisc(img, 48, 48, 42, 0xFFE8C060, 0xFF9A6A1E);
            FillRing(img, 48, 48, 30, 34, 0xFF8A1E1E);
            FillDisc(img, 48, 48, 10, 0xFFF4E0A0, 0xFFB08A30);
            break;
        case 3:  // torch
            Line(img, 40, 90, 54, 40, 9, 0xFF7A4A22);
            Glow(img, 56, 28, 26, 0xC0FF9020);
            FillPolygon(img, {44, 40, 50, 18, 56, 4, 62, 18, 68, 40}, 0xFFFFB040);
            break;
        case 4:  // bone
            Line(img, 22, 70, 74, 26, 12, 0xFFF0E8D8);
            // Each end of the bone gets two knobs. The test on x picks the matching y: 18 goes
            // with 66 and 28 with 78. Comparing floats for equality is exact here because x comes
            // from the same literals.
            for (float x : {18.0f, 28.0f}) FillDisc(img, x, x == 18.0f ? 66 : 78, 9, 0xFFF8F0E4, 0xFFC8C0B0);
            for (float x : {70.0f, 80.0f}) FillDisc(img, x, x == 70.0f ? 18 : 30, 9, 0xFFF8F0E4, 0xFFC8C0B0);
            break;
        default:  // spear
            Line(img, 16, 86, 70, 26, 6, 0xFF7A4A22);
            FillPolygon(img, {86, 8, 78, 36, 60, 20}, 0xFFE0E0EC);
            break;
    }
    return img;
}


// ---- Artemis: a glade by a lake and a waterfall, greens and blues ----

Image ArtemisBack() {
    Image img(1024, 768);
    GradientRect(img, 0, 0, 1024, 420, 0xFF8EC8E8, 0xFFE8F0D8);
    FillPolygon(img, {0, 330, 160, 240, 340, 300, 520, 220, 700, 290, 860, 200, 1024, 260, 1024, 440, 0, 440},
                0xFF7AA8A0);
    // The row of trees must come before the meadow gradient: the crowns are centred at y 360 to
    // 384 and reach below 420, where the grass then covers their lower edge.
    for (int k = 0; k < 14; ++k) Crown(img, 40.0f + 75 * k, 360.0f + (k % 3) * 12, 60, 70, 0xFF4E8A4A, 0xFF24502A, k, 30);
    GradientRect(img, 0, 420, 1024, 768, 0xFF5E9A48, 0xFF3A6A2E);
    // The lake lies under this picture: its place is left open.
    img.FillEllipse(620, 530, 400, 88, 0);
    return img;
}

Image ArtemisWater() {
    Image img(1024, 260);
    FillEllipse(img, 620, 110, 420, 100, 0xFF3A7AA8);
    FillEllipse(img, 640, 100, 380, 80, 0xFF5A9AC8);
    for (int k = 0; k < 10; ++k) Line(img, 330.0f + 60 * k, 80.0f + (k % 3) * 20, 370.0f + 60 * k, 80.0f + (k % 3) * 20, 2,
                                      0x90E8F8FF);
    return img;
}

Image ArtemisBank() {
    Image img(1024, 208);
    FillPolygon(img, {0, 208, 0, 50, 110, 30, 200, 90, 230, 208}, 0xFF4E7A34);
    FillPolygon(img, {1024, 208, 1024, 60, 880, 30, 760, 208}, 0xFF4E7A34);
    std::minstd_rand rnd(4);
    for (int i = 0; i < 140; ++i) {
        // Odd turns put a blade on the left bank, at x 0 to 199, and even turns on the right, at x
        // 790 to 1019, so each side gets 70 and the middle of the picture stays open.
        const float x = i % 2 ? static_cast<float>(rnd() % 200) : 790.0f + rnd() % 230, y = 90.0f + rnd() % 110;
        Line(img, x, y, x + 3, y - 14, 2, 0xFF6A9A44);
    }
    return img;
}

Image ArtemisWaterfall() {
    Image img(150, 380);
    FillPolygon(img, {30, 0, 120, 0, 140, 380, 10, 380}, 0xC0A8D8F0);
    // The strands spread as they fall, like the water's outline: their tops are 12 pixels apart
    // and their feet 16, running from 30 to 114 at the top and from 16 to 128 at the bottom.
    for (int k = 0; k < 8; ++k) Line(img, 30.0f + 12 * k, 0, 16.0f + 16 * k, 380, 3, 0xA0FFFFFF);
    Glow(img, 75, 360, 50, 0xC0FFFFFF);
    return img;
}

Image ArtemisRay() {
    Image img(160, 420);
    FillPolygon(img, {60, 0, 100, 0, 160, 420, 0, 420}, 0x60FFFFE8);
    return img;
}

// Both trees share trunk and crown size. Only the left one gets the hollow, and it is painted
// after the trunk so that it shows on top. The two also pass different numbers to Crown.
Image ArtemisTree(bool right) {
    Image img(260, 520);
    FillPolygon(img, {110, 520, 120, 260, 140, 260, 160, 520}, 0xFF6A4A2A);
    if (!right) FillEllipse(img, 135, 420, 18, 26, 0xFF2A1A0E);  // the hollow
    Crown(img, 130, 170, 120, 150, 0xFF5A9A4A, 0xFF2A5A2A, right ? 7 : 8, 30);
    return img;
}

Image ArtemisHunters() {
    Image img(200, 200);
    Figure(img, 70, 196, 170, 0xFF8A6A3A, 0xFFE0B890, 0xFF5A3A1A);
    Figure(img, 140, 196, 160, 0xFF6A7A3A, 0xFFD8A880, 0xFF4A3A1A);
    Line(img, 160, 30, 180, 190, 3, 0xFF7A4A22);  // a spear
    return img;
}

Image ArtemisDogs() {
    Image img(140, 90);
    for (int k = 0; k < 2; ++k) {
        const float x = 40.0f + 60 * k;
        FillEllipse(img, x, 55, 28, 14, 0xFF8A6A4A);
        FillEllipse(img, x + 26, 40, 12, 10, 0xFF8A6A4A);
        Line(img, x - 18, 62, x - 18, 86, 5, 0xFF6A4A2A);
        Line(img, x + 16, 62, x + 16, 86, 5, 0xFF6A4A2A);
    }
    return img;
}

Image ArtemisDeer() {
    Image img(180, 180);
    FillEllipse(img, 80, 100, 50, 24, 0xFFB07A44);
    for (int k = 0; k < 4; ++k) Line(img, 44.0f + 24 * k, 112, 42.0f + 24 * k, 176, 5, 0xFF8A5A2A);
    Line(img, 120, 92, 140, 50, 14, 0xFFB07A44);
    FillEllipse(img, 148, 44, 16, 11, 0xFFB07A44);
    for (float d : {-1.0f, 1.0f}) {
        Line(img, 144, 36, 144 + 14 * d, 6, 3, 0xFF6A4A2A);
        Line(img, 144 + 8 * d, 20, 144 + 20 * d, 18, 3, 0xFF6A4A2A);
    }
    return img;
}

Image ArtemisPedestal() {
    Image img(150, 110);
    FillRoundRect(img, 20, 10, 130, 100, 6, 0xFFE8E4DC, 0xFFA8A49C);
    FillRoundRect(img, 5, 0, 145, 16, 4, 0xFFF4F0E8, 0xFFC8C4BC);
    FillRoundRect(img, 5, 94, 145, 110, 4, 0xFFF4F0E8, 0xFFC8C4BC);
    return img;
}

Image ArtemisGoddess() {
    Image img(140, 220);
    Glow(img, 70, 110, 70, 0x60FFFFFF);
    Figure(img, 70, 216, 200, 0xFFF0F0F4, 0xFFE8E0D8, 0xFFC8C8D0);
    for (int k = 0; k < 8; ++k) {
        // The bow is an arc of eight short lines from -1 to 1 radian on an ellipse with radii 22
        // and 40. The step of 0.25 equals the angle each line covers, so every line starts where
        // the one before ended; change both together.
        const float a = -1.0f + 0.25f * k;
        Line(img, 112 + 22 * std::cos(a), 100 + 40 * std::sin(a), 112 + 22 * std::cos(a + 0.25f),
             100 + 40 * std::sin(a + 0.25f), 3, 0xFFC8A048);
    }
    return img;
}

// The empty and filled disk share one outline, so they can be swapped in place. The recess radius
// of 36 and the silver colours match the silver disk in ArtemisItem, which makes the item look as
// if it fits. The ring is painted last to cover the edge of the recess in both states.
Image ArtemisDisk(bool full) {
    Image img(130, 130);
    FillDisc(img, 65, 65, 60, 0xFFB8B0A0, 0xFF8A8274);
    if (full) {
        FillDisc(img, 65, 65, 36, 0xFFF4F8FF, 0xFFA8B8C8);
        FillEllipse(img, 58, 56, 12, 16, 0xFFFFFFFF);
    } else {
        FillDisc(img, 65, 65, 36, 0xFF4A443C, 0xFF2A2620);
    }
    FillRing(img, 65, 65, 36, 40, 0xFF6A6254);
    return img;
}

Image ArtemisDiskCover() {
    Image img(50, 130);
    FillRoundRect(img, 6, 4, 44, 126, 8, 0xFFA8A090, 0xFF7A7264);
    for (int k = 0; k < 4; ++k) Line(img, 12, 24.0f + 28 * k, 38, 24.0f + 28 * k, 2, 0xFF5A5244);
    return img;
}

Image ArtemisJug() {
    Image img(80, 100);
    FillEllipse(img, 40, 62, 30, 32, 0xFFC8642A);
    img.FillRect(28, 10, 52, 36, 0xFFC8642A);
    FillEllipse(img, 40, 10, 16, 5, 0xFFA84A1E);
    Line(img, 14, 56, 66, 56, 3, 0xFF2A1A10);
    return img;
}

Image ArtemisHole() {
    Image img(120, 70);
    FillEllipse(img, 60, 40, 54, 26, 0xFF6A4A2A);
    FillEllipse(img, 60, 44, 42, 18, 0xFF2A1A0E);
    return img;
}

// The leafy and the bare twig have the same branches, so the leaves can vanish without the wood
// moving.
Image ArtemisTwig(bool bare) {
    Image img(170, 100);
    Line(img, 160, 60, 20, 40, 6, 0xFF6A4A2A);
    Line(img, 90, 50, 60, 14, 4, 0xFF6A4A2A);
    if (!bare) {
        for (int k = 0; k < 7; ++k) FillEllipse(img, 30.0f + 18 * k, 34.0f + (k % 2) * 14, 12, 7, 0xFF7AAA3A);
    }
    return img;
}

Image ArtemisPipe() {
    Image img(90, 80);
    FillRoundRect(img, 10, 20, 80, 70, 10, 0xFF9A8A7A, 0xFF6A5A4A);
    Line(img, 45, 30, 45, 8, 10, 0xFF8A7A6A);
    FillEllipse(img, 45, 8, 8, 4, 0xFF2A1A10);
    return img;
}

Image ArtemisStream() {
    Image img(60, 80);
    for (int k = 0; k < 3; ++k) Line(img, 20.0f + 10 * k, 4, 24.0f + 10 * k, 76, 4, 0xC0C8E8FF);
    return img;
}

Image ArtemisLeaf() {
    Image img(30, 20);
    FillEllipse(img, 15, 10, 13, 6, 0xFF9ABA3A);
    return img;
}

Image ArtemisItem(int n) {
    Image img(96, 96);
    switch (n) {
        case 1:  // horn
            for (int k = 0; k < 10; ++k) {
                // The horn is a chain of ten discs along a curve. From start to end the radius
                // grows from 6 to 15 while the centre moves from 16, 70 to about 74, 38.
                // Neighbouring centres are less than 10 pixels apart, so the discs overlap into
                // one solid shape.
                const float t = k / 10.0f;
                FillDisc(img, 16 + 64 * t, 70 - 40 * t * t, 6 + 10 * t, 0xFFF0E0C0, 0xFFB8A070);
            }
            break;
        case 2:  // shovel
            Line(img, 60, 10, 40, 60, 6, 0xFF7A4A22);
            FillPolygon(img, {24, 56, 52, 64, 44, 92, 18, 84}, 0xFFA8B0B8);
            break;
        case 3:  // silver disk
            FillDisc(img, 48, 48, 36, 0xFFF4F8FF, 0xFFA8B8C8);
            FillRing(img, 48, 48, 30, 33, 0xFF8898A8);
            break;
        case 4:  // pipe
            // Six tubes of width 10 stand 12 apart, leaving gaps of 2 pixels. Their tops are level
            // at y 20, and the lower ends rise 7 pixels per tube, from 90 to 55.
            for (int k = 0; k < 6; ++k) FillRoundRect(img, 14.0f + 12 * k, 20, 24.0f + 12 * k, 90.0f - 7 * k, 4,
                                                      0xFFD8B878, 0xFF9A7A3A);
            break;
        default:  // bow
            for (int k = 0; k < 12; ++k) {
                // Twelve steps of 0.2 radian cover -1.2 to 1.2. The end angle is worked out from k
                // + 1, the same formula as the next start, so the pieces join.
                const float a0 = -1.2f + 2.4f * k / 12, a1 = -1.2f + 2.4f * (k + 1) / 12;
                Line(img, 30 + 40 * std::cos(a0), 48 + 40 * std::sin(a0), 30 + 40 * std::cos(a1), 48 + 40 * std::sin(a1),
                     5, 0xFFC8A048);
            }
            // The string links the two ends of the arc. Cosine is the same for 1.2 and -1.2, so
            // both ends share x, about 44.5, and only the sign of the sine term differs.
            Line(img, 30 + 40 * std::cos(1.2f), 48 + 40 * std::sin(1.2f), 30 + 40 * std::cos(1.2f),
                 48 - 40 * std::sin(1.2f), 1.5f, 0xFFFFF8E0);
            break;
    }
    return img;
}

// Pairs each Artemis picture with its file name. Functions with a state flag appear twice, once
// per state, and simple lumps are made by Blob directly in the list.
std::vector<Job> ArtemisJobs() {
    return {
        {"artemis_back", ArtemisBack}, {"artemis_water", ArtemisWater}, {"artemis_bank", ArtemisBank},
        {"artemis_waterfall", ArtemisWaterfall}, {"artemis_ray", ArtemisRay},
        {"artemis_tree", [] { return ArtemisTree(false); }}, {"artemis_righttree", [] { return ArtemisTree(true); }},
        {"artemis_hunters", ArtemisHunters}, {"artemis_dogs", ArtemisDogs}, {"artemis_deer", ArtemisDeer},
        {"artemis_pedestal", ArtemisPedestal}, {"artemis_goddess", ArtemisGoddess},
        {"artemis_disk_empty", [] { return ArtemisDisk(false); }}, {"artemis_disk_full", [] { return ArtemisDisk(true); }},
        {"artemis_disk_cover", ArtemisDiskCover}, {"artemis_jug", ArtemisJug},
        {"artemis_trash", [] { return Blob(90, 40, 0xFF8A7A5A, 0xFF5A4A34); }},
        {"artemis_stone", [] { return Blob(100, 70, 0xFFA8A49C, 0xFF6A665E); }},
        {"artemis_twig", [] { return ArtemisTwig(false); }}, {"artemis_twig_bare", [] { return ArtemisTwig(true); }},
        {"artemis_pipe", ArtemisPipe}, {"artemis_pool", [] { return Blob(110, 40, 0xC0A8D8F8, 0xC05A9AC8); }},
        {"artemis_stream", ArtemisStream}, {"artemis_hole", ArtemisHole}, {"artemis_leaf", ArtemisLeaf},
        {"artemis_leaves_shadow", [] { return Blob(600, 120, 0x40103010, 0x30001000); }},
        {"artemis_dust", [] { return Dust(0xC0FFFFE0); }},
        {"artemis_win_hollow", [] {
             return CloseUpBox(0xFF5A3A1E, 0xFF2A1A0E, [](Image& img) {
                 FillEllipse(img, 200, 160, 170, 120, 0xFF1E140A);
                 FillEllipse(img, 200, 240, 150, 36, 0xFF6A4A2A);
             });
         }},
    };
}


// ---- Boreas: a windy coast under a grey sky, slate blues and heather ----

Image BoreasSky() {
    Image img(1024, 300);
    GradientRect(img, 0, 0, 1024, 300, 0xFF6A7A90, 0xFFC8D0D8);
    std::minstd_rand rnd(6);
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>(rnd() % 1024), y = 20.0f + rnd() % 220;
        FillEllipse(img, x, y, 40.0f + rnd() % 60, 8.0f + rnd() % 8, 0x30FFFFFF);
    }
    return img;
}

// Makes a full-width strip of land with an uneven upper edge: the outline starts at the lower left
// corner, takes a random height every 64 pixels and closes at the lower right. With rough 30 those
// heights lie between 0 and 29.7, where 0 is the canvas top. The seed picks the profile, so strips
// with different seeds do not repeat each other. Rough must be smaller than h.
Image BoreasStrip(int h, uint32_t top, uint32_t bottom, int seed, float rough) {
    Image img(1024, h);
    std::vector<float> xy = {0, static_cast<float>(h)};
    std::minstd_rand rnd(seed);
    for (int x = 0; x <= 1024; x += 64) {
        xy.push_back(static_cast<float>(x));
        xy.push_back(rough * (rnd() % 100) / 100.0f);
    }
    xy.push_back(1024);
    xy.push_back(static_cast<float>(h));
    FillPolygon(img, xy, bottom);
    // The tint starts at y equal to rough, below the lowest dip, because higher up it would also
    // colour the open gaps between the bumps. The mask cuts an alpha of 0xFF to 0x80, so the
    // lighter colour starts half transparent and fades to nothing at the bottom.
    GradientRect(img, 0, static_cast<int>(rough), 1024, h, top & 0x80FFFFFF, 0x00000000);
    return img;
}

Image BoreasSea() {
    Image img(1024, 160);
    GradientRect(img, 0, 0, 1024, 160, 0xFF5A7A98, 0xFF2A4A68);
    for (int k = 0; k < 40; ++k) {
        // Scatters the wave marks without a random generator: the multiplications wrap around the
        // width and height. For k 6, x is 1038 % 1024, or 14, and y is 10 + 222 % 140, or 92.
        // Neither multiplier shares a factor with its modulus, so no x or y comes up twice in the
        // 40 marks.
        const float x = static_cast<float>((k * 173) % 1024), y = 10.0f + (k * 37) % 140;
        Line(img, x, y, x + 30, y, 2, 0x80E8F0FF);
    }
    return img;
}

Image BoreasShip() {
    Image img(140, 120);
    FillPolygon(img, {10, 80, 130, 80, 112, 110, 28, 110}, 0xFF5A3A22);
    Line(img, 70, 10, 70, 82, 4, 0xFF4A2A18);
    FillPolygon(img, {72, 14, 120, 60, 72, 66}, 0xFFF0ECE0);
    FillPolygon(img, {68, 20, 30, 64, 68, 68}, 0xFFE0DCD0);
    return img;
}

Image BoreasAltar() {
    Image img(240, 110);
    FillRoundRect(img, 10, 20, 230, 104, 8, 0xFFA8A4A0, 0xFF6A6660);
    FillRoundRect(img, 0, 6, 240, 28, 6, 0xFFC8C4C0, 0xFF8A8680);
    for (int k = 0; k < 5; ++k) Line(img, 40.0f + 40 * k, 40, 40.0f + 40 * k, 96, 2, 0xFF5A5650);
    return img;
}

// The whole pillar is 280 tall and the broken one 180. The base is measured from h, so it looks
// the same in both; to swap them without moving the foot, line up the lower edges of the pictures,
// not the upper ones.
Image BoreasPillar(bool whole) {
    Image img(80, whole ? 280 : 180);
    const int h = whole ? 280 : 180;
    img.FillRect(16, 20, 64, h - 10, 0xFFB8B4AC);
    for (int k = 0; k < 4; ++k) Line(img, 24.0f + 11 * k, 24, 24.0f + 11 * k, h - 14.0f, 2, 0xFF8A8680);
    FillRoundRect(img, 4, h - 20.0f, 76, static_cast<float>(h), 4, 0xFFC8C4BC, 0xFF8A8680);
    if (whole) {
        FillRoundRect(img, 4, 0, 76, 24, 4, 0xFFC8C4BC, 0xFF8A8680);
    } else {
        FillPolygon(img, {16, 20, 64, 20, 64, 30, 48, 10, 34, 26, 16, 6}, 0xFFB8B4AC);
    }
    return img;
}

Image BoreasFire() {
    Image img(80, 100);
    Glow(img, 40, 50, 40, 0xB0FF9030);
    FillPolygon(img, {20, 90, 28, 50, 38, 64, 42, 20, 52, 56, 58, 44, 62, 90}, 0xFFFF9A30);
    FillPolygon(img, {32, 90, 38, 64, 42, 48, 48, 66, 52, 90}, 0xFFFFE890);
    return img;
}

// One stone plate with four possible faces: 0 is the empty slot and 1 to 3 are the carvings.
// BoreasItem relies on this numbering to show the same carvings as inventory items, so the order
// must not change here alone.
Image BoreasPanel(int kind) {
    Image img(80, 110);
    FillRoundRect(img, 4, 4, 76, 106, 6, 0xFF9A968E, 0xFF6A665E);
    Bevel(img, 4, 4, 76, 106, 6, 4, 0.4f);
    const uint32_t deep = 0xFF3A3630, carved = 0xFFE8E0C8;
    switch (kind) {
        case 0:  // an empty slot
            FillRoundRect(img, 22, 30, 58, 80, 6, deep, deep);
            break;
        case 1:  // the sun
            for (int k = 0; k < 8; ++k) {
                // Eight rays, 45 degrees apart, run from radius 12 to 22 around the plate's
                // centre. The sun's disc has radius 10, so a gap of 2 pixels separates it from the
                // rays.
                const float a = kPi / 4 * k;
                Line(img, 40 + 12 * std::cos(a), 55 + 12 * std::sin(a), 40 + 22 * std::cos(a), 55 + 22 * std::sin(a), 3,
                     carved);
            }
            FillDisc(img, 40, 55, 10, carved, 0xFFC8B890);
            break;
        case 2:  // a wave
            for (int k = 0; k < 3; ++k) {
                const float y = 40.0f + 14 * k;
                Line(img, 16, y, 32, y - 8, 3, carved);
                Line(img, 32, y - 8, 48, y, 3, carved);
                Line(img, 48, y, 64, y - 8, 3, carved);
            }
            break;
        default:  // the wind
            for (int k = 0; k < 3; ++k) {
                const float y = 38.0f + 15 * k;
                Line(img, 14, y, 50, y, 3, carved);
                FillRing(img, 54, y - 5, 3, 6, carved);
            }
            break;
    }
    return img;
}

Image BoreasDoor() {
    Image img(150, 200);
    FillEllipse(img, 75, 100, 74, 98, 0xFF6A665E);
    FillRoundRect(img, 35, 50, 115, 196, 30, 0xFF8A7A6A, 0xFF5A4A3A);
    Line(img, 75, 54, 75, 194, 3, 0xFF3A2A1E);
    FillDisc(img, 95, 130, 5, 0xFFC8A048, 0xFF8A6A1E);
    return img;
}

Image BoreasVortex() {
    Image img(180, 180);
    for (int k = 0; k < 60; ++k) {
        // A spiral of 60 short lines turning 0.25 radian each, 15 radians in all or about 2.4
        // turns. The radius grows by 1.3 per step, and each line ends at the next one's angle and
        // radius, so the curve is unbroken. It ends at radius 88, just inside the half width of
        // 90; more steps would run off the canvas.
        const float a = k * 0.25f, r = 10 + k * 1.3f;
        Line(img, 90 + r * std::cos(a), 90 + r * std::sin(a), 90 + (r + 1.3f) * std::cos(a + 0.25f),
             90 + (r + 1.3f) * std::sin(a + 0.25f), 3, 0x90E8F4FF);
    }
    return img;
}

Image BoreasTree() {
    Image img(200, 340);
    FillPolygon(img, {90, 340, 96, 120, 70, 40, 84, 36, 108, 110, 150, 30, 160, 38, 116, 130, 112, 340}, 0xFF5A4A3A);
    return img;
}

Image BoreasStatue(bool broken) {
    Image img(110, 200);
    if (broken) {
        FillRoundRect(img, 20, 150, 90, 196, 4, 0xFFB8B4AC, 0xFF7A766E);
        FillPolygon(img, {30, 150, 40, 110, 60, 130, 76, 100, 82, 150}, 0xFFA8A49C);
    } else {
        // The figure stands at y 160 and the plinth starts at 156, so painting the plinth second
        // hides the feet. The plinth keeps its lower edge and width in the broken version, which
        // leaves the rubble standing where the statue was.
        Figure(img, 55, 160, 150, 0xFFB8B4AC, 0xFFC8C4BC, 0xFF8A8680);
        FillRoundRect(img, 20, 156, 90, 196, 4, 0xFFB8B4AC, 0xFF7A766E);
        Line(img, 40, 40, 70, 120, 2, 0xFF6A665E);  // a crack
    }
    return img;
}

Image BoreasLizard() {
    Image img(110, 40);
    FillEllipse(img, 50, 22, 26, 8, 0xFF5A8A3A);
    FillEllipse(img, 80, 20, 10, 6, 0xFF6A9A4A);
    Line(img, 26, 22, 4, 30, 4, 0xFF5A8A3A);
    for (float x : {38.0f, 60.0f}) {
        Line(img, x, 22, x - 6, 34, 3, 0xFF4A7A2A);
        Line(img, x, 22, x - 6, 10, 3, 0xFF4A7A2A);
    }
    return img;
}

Image BoreasTuft() {
    Image img(110, 90);
    std::minstd_rand rnd(12);
    for (int i = 0; i < 26; ++i) {
        // The blades root on the lower edge of the canvas and are 30 to 84 pixels tall. The lean
        // is 10 to 29 and has no negative values, so the whole tuft bends to the right, as if in a
        // steady wind.
        const float x = 10.0f + rnd() % 90, h = 30.0f + rnd() % 55, lean = 10.0f + rnd() % 20;
        Line(img, x, 90, x + lean, 90 - h, 3, Mix(0xFF6A7A3A, 0xFFA8B05A, (rnd() % 100) / 100.0f));
    }
    return img;
}

Image BoreasWind() {
    Image img(700, 200);
    for (int k = 0; k < 6; ++k) {
        const float y = 30.0f + 28 * k, x = 40.0f + (k % 3) * 90;
        Line(img, x, y, x + 420, y - 10, 3, 0xC0FFFFFF);
        FillRing(img, x + 430, y - 22, 6, 10, 0xC0FFFFFF);
    }
    return img;
}

Image BoreasLightning() {
    Image img(120, 260);
    Glow(img, 60, 130, 60, 0x80E0E8FF);
    FillPolygon(img, {70, 0, 40, 110, 62, 110, 36, 258, 90, 96, 66, 96, 88, 0}, 0xFFF8FCFF);
    return img;
}

Image BoreasItem(int n) {
    Image img(96, 96);
    switch (n) {
        case 1:  // hammer
            Line(img, 30, 86, 56, 34, 7, 0xFF7A4A22);
            FillRoundRect(img, 36, 10, 86, 40, 5, 0xFF9AA0A8, 0xFF5A6068);
            break;
        case 2:  // pillar drum
            FillRoundRect(img, 14, 24, 82, 80, 6, 0xFFC8C4BC, 0xFF8A8680);
            FillEllipse(img, 48, 24, 34, 9, 0xFFE0DCD4);
            for (int k = 0; k < 5; ++k) Line(img, 24.0f + 12 * k, 30, 24.0f + 12 * k, 78, 2, 0xFF8A8680);
            break;
        default: {  // the tablets
            // Items 3, 4 and 5 become panel kinds 1, 2 and 3: sun, wave and wind. Reusing the
            // panel picture keeps an item and its place in the altar alike when the carving is
            // changed.
            Image panel = BoreasPanel(n - 2);
            for (int y = 0; y < 96; ++y) {
                for (int x = 0; x < 96; ++x) {
                    // Picks the nearest source pixel, stretching a 64 by 102 part of the panel
                    // over 96 by 96. Multiplying before dividing matters, since 64 / 96 alone is 0
                    // in whole numbers. At x and y 95 this reads 71 and 104, which is still inside
                    // the 80 by 110 panel.
                    const int sx = 8 + x * 64 / 96, sy = 4 + y * 102 / 96;
                    img.At(x, y) = panel.At(sx, sy);
                }
            }
            break;
        }
    }
    return img;
}

// The three land strips come from BoreasStrip with their own height, seed and roughness. The grass
// tuft and the grass row use the same function and seed, so those two files show the same picture.
std::vector<Job> BoreasJobs() {
    return {
        {"boreas_sky", BoreasSky},
        {"boreas_farland", [] { return BoreasStrip(60, 0xFF8A9AA8, 0xFF6A7A88, 2, 30); }},
        {"boreas_sea", BoreasSea},
        {"boreas_earth", [] { return BoreasStrip(388, 0xFF8A9A5A, 0xFF6A7A44, 5, 30); }},
        {"boreas_mgrass", [] { return BoreasStrip(120, 0xFF9AAA5A, 0xFF7A8A4A, 9, 40); }},
        {"boreas_fog", [] { return Blob(500, 80, 0x70F0F4F8, 0x40E0E8F0); }},
        {"boreas_cloud", [] { return Blob(260, 90, 0xC0F4F4F8, 0xA0B8C0C8); }},
        {"boreas_ship", BoreasShip}, {"boreas_rocks", [] { return Blob(160, 80, 0xFF8A8680, 0xFF5A5650); }},
        {"boreas_altar", BoreasAltar}, {"boreas_pillar_broken", [] { return BoreasPillar(false); }},
        {"boreas_pillar_full", [] { return BoreasPillar(true); }}, {"boreas_fire", BoreasFire},
        {"boreas_priest", [] {
             Image img(90, 190);
             Figure(img, 45, 186, 180, 0xFFE8E4DC, 0xFFD8B898, 0xFF8A6ABA);
             return img;
         }},
        {"boreas_plants", [] { return Blob(220, 40, 0xFF7A9A4A, 0xFF4A6A2A); }},
        {"boreas_panel_slot", [] { return BoreasPanel(0); }}, {"boreas_panel_sun", [] { return BoreasPanel(1); }},
        {"boreas_panel_wave", [] { return BoreasPanel(2); }}, {"boreas_panel_wind", [] { return BoreasPanel(3); }},
        {"boreas_bush", [] {
             Image img(140, 110);
             Crown(img, 70, 60, 60, 45, 0xFF8A7A4A, 0xFF5A4A2A, 21, 30);
             return img;
         }},
        {"boreas_door", BoreasDoor}, {"boreas_vortex", BoreasVortex}, {"boreas_tree", BoreasTree},
        {"boreas_tree_leaves", [] {
             Image img(260, 160);
             Crown(img, 130, 80, 120, 70, 0xFF6A8A4A, 0xFF3A5A2A, 31, 30);
             return img;
         }},
        {"boreas_shrub", [] {
             Image img(130, 100);
             Crown(img, 65, 55, 58, 42, 0xFF5A8A3A, 0xFF2A5A1E, 41, 30);
             return img;
         }},
        {"boreas_boulder", [] { return Blob(150, 100, 0xFFA8A49C, 0xFF6A665E); }},
        {"boreas_lizard", BoreasLizard}, {"boreas_statue", [] { return BoreasStatue(false); }},
        {"boreas_statue_broken", [] { return BoreasStatue(true); }}, {"boreas_grass_tuft", BoreasTuft},
        {"boreas_grass_row", BoreasTuft},
        {"boreas_flowers", [] {
             Image img(160, 60);
             for (int k = 0; k < 9; ++k) FillDisc(img, 12.0f + 17 * k, 20.0f + (k % 3) * 12, 5, 0xFFE8A8E0, 0xFFA86AB8);
             return img;
         }},
        {"boreas_wind", BoreasWind},
        {"boreas_twig", [] {
             Image img(160, 80);
             Line(img, 150, 10, 10, 60, 5, 0xFF5A4A3A);
             Line(img, 80, 35, 50, 70, 3, 0xFF5A4A3A);
             return img;
         }},
        {"boreas_lightning", BoreasLightning},
        {"boreas_win_urn", [] {
             return CloseUpBox(0xFF4A5A6A, 0xFF2A3440, [](Image& img) {
                 FillEllipse(img, 200, 170, 110, 120, 0xFF8A5A3A);
                 FillEllipse(img, 200, 70, 70, 16, 0xFF2A1A10);
                 FillRing(img, 200, 170, 90, 96, 0xFFC8A048);
             });
         }},
    };
}

// A short sound per name: a few notes whose pitch and pace come from the name.
std::vector<float> Chime(const std::string& name) {
    // An FNV-1a hash of the name. Overflow is intended: unsigned arithmetic wraps by definition.
    // The cast to unsigned char keeps characters above 127 from turning into large sign-extended
    // values where char is signed.
    unsigned h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The hash gives a base pitch of 220 to 579 Hz and one to three notes. The same name therefore
    // yields the same sound on each run, and renaming a sound changes how it is heard.
    const double base = 220.0 + (h % 360);
    const int notes = 1 + static_cast<int>((h >> 9) % 3);
    // Room for all the notes plus a short tail. With three notes the buffer lasts 0.82 s, while
    // the last note starts at 0.28 s and ends at 0.68 s. Later notes climb by a fifth of the base:
    // from 300 Hz they go to 360 and 420.
    std::vector<float> out = Silence(0.14 * notes + 0.4);
    for (int i = 0; i < notes; ++i) AddTone(out, 0.14 * i, 0.4, base * (1.0 + 0.2 * i), 0.2f, 8);
    return out;
}

// A long soft loop: two close low tones beating slowly.
std::vector<float> Hum(double freq, double seconds) {
    std::vector<float> out = Silence(seconds);
    // The two tones lie one percent apart, so the beat rate is a hundredth of the frequency: 110
    // Hz against 111.1 Hz swells about 1.1 times a second. Their strengths differ, 0.12 and 0.1,
    // so they do not cancel out completely at the quiet points.
    AddTone(out, 0, seconds, freq, 0.12f, 0.2);
    AddTone(out, 0, seconds, freq * 1.01, 0.1f, 0.2);
    return out;
}

// The statue and the hero, like the candles, brazier and dog, are two states of one function.
// Fobos and Demos come from one function too, told apart by colour.
std::vector<Job> AresJobs() {
    return {
        {"ares_back", AresBack}, {"ares_castle", AresCastle}, {"ares_vignette", AresVignette}, {"ares_sun", AresSun},
        {"ares_lava", AresLava}, {"ares_pillar", AresPillar}, {"ares_statue", [] { return AresStatue(false); }},
        {"ares_hero", [] { return AresStatue(true); }}, {"ares_spear", AresSpear},
        {"ares_candles", [] { return AresCandles(false); }}, {"ares_candles_lit", [] { return AresCandles(true); }},
        {"ares_brazier", [] { return AresBrazier(false); }}, {"ares_brazier_fire", [] { return AresBrazier(true); }},
        {"ares_fobos", [] { return AresShade(0xFF5A1E2A, 0xFFFF6040); }},
        {"ares_demos", [] { return AresShade(0xFF2A1E4A, 0xFF80E0FF); }},
        {"ares_dog", [] { return AresDog(false); }}, {"ares_dog_calm", [] { return AresDog(true); }},
        {"ares_rubble", AresRubble}, {"ares_curtain_down", AresCurtainDown},
        {"ares_dust", [] { return Dust(0xC0FFC080); }},
        {"ares_win_chest", [] {
             return CloseUpBox(0xFF6A3A1E, 0xFF3A1E0E, [](Image& img) {
                 FillEllipse(img, 200, 240, 170, 40, 0xFF8A5A2A);
                 for (int i = 0; i < 8; ++i) FillEllipse(img, 90.0f + 30 * i, 236.0f + 5 * (i % 3), 12, 5, 0xFFE8C060);
             });
         }},
    };
}

}  // namespace

// Writes the whole set and returns true only if every file was written. The result does not tell
// which file failed.
bool WriteHiddenObjectSceneArt(const std::string& game_dir) {
    // The folder names are joined on without a separator, so game_dir must already end with one.
    const std::string dir = game_dir + "textures/ispy/";
    bool ok = true;
    for (const std::vector<Job>& jobs : {AresJobs(), ArtemisJobs(), BoreasJobs()}) {
        // The write stands on the left of && so that it runs even when ok is already false. With
        // the operands swapped, the first failure would skip all the remaining files. The other
        // writes below keep the same order for the same reason.
        for (const Job& job : jobs) ok = WritePng(dir + job.name + ".png", job.draw()) && ok;
    }
    // The range matches the item switches, which name the first cases and leave the rest to
    // default. A higher limit would not fail; it would write further copies of the fifth Ares and
    // Artemis items under new names.
    for (int n = 1; n <= 5; ++n) {
        const std::string k = std::to_string(n);
        ok = WritePng(dir + "ares_item_" + k + ".png", AresItem(n)) && ok;
        ok = WritePng(dir + "artemis_item_" + k + ".png", ArtemisItem(n)) && ok;
        ok = WritePng(dir + "boreas_item_" + k + ".png", BoreasItem(n)) && ok;
    }
    for (const char* name :
         {"w_ares_fobos", "w_ares_cerber", "w_ares_demos", "w_ares_fire", "w_ares_ares", "w_ares_stone",
          "w_ares_surr_lava", "w_ares_surr_wind", "w_artemis_hunters", "w_artemis_hole", "w_artemis_disk",
          "w_artemis_favn", "w_artemis_statue", "w_artemis_jug", "w_artemis_stone", "w_artemis_twig",
          "w_artemis_surr_birds", "w_boreas_bush", "w_boreas_debris", "w_boreas_slot1", "w_boreas_slot2",
          "w_boreas_slot3", "w_boreas_statue", "w_boreas_surr_gull", "w_boreas_surr_waves"}) {
        // Adding a name to this list is enough to get a sound, since Chime derives everything from
        // the name.
        ok = WriteWav(game_dir + "sounds/ispy/" + name + ".wav", Chime(name)) && ok;
    }
    // These two background sounds are kept out of the list because they need a three second hum
    // instead of a short chime.
    ok = WriteWav(game_dir + "sounds/ispy/w_artemis_waterfall.wav", Hum(110, 3.0)) && ok;
    ok = WriteWav(game_dir + "sounds/ispy/w_boreas_wind_loop.wav", Hum(82, 3.0)) && ok;
    return ok;
}

}  // namespace assets
