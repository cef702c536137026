/*
 * Draws the pictures of a sunny meadow scene, its panel, marks, close-ups and cursors in code,
 * makes up a chime for each sound name, and writes the lot as PNG and WAV files under the game
 * folder. WriteHiddenObjectArt holds the table that ties a file name to a drawing function; each
 * entry returns a fresh Image and shares no state with the others, so the table's order is free.
 * Within one picture order does matter, because later shapes are painted over earlier ones.
 * Scattered details come from generators with fixed seeds, so running the same build again gives
 * the same pictures.
 */
#include "tools/make_assets/hidden_object_art.h"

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

Image Back() {
    Image img(1024, 768);
    GradientRect(img, 0, 0, 1024, 768, 0xFF5C9ED8, 0xFFF6E6C0);
    Glow(img, 880, 90, 150, 0xC0FFF4C0);
    // The disc goes on after the glow and shares its centre, so the 46-pixel sun keeps a crisp
    // edge inside the 150-pixel halo.
    FillDisc(img, 880, 90, 46, 0xFFFFFBE8, 0xFFFFE08A);
    return img;
}

Image Mountains() {
    Image img(1024, 260);
    // Points are x, y pairs in one flat list. The outline starts and ends at the bottom corners,
    // which closes the ridge down to y 260.
    FillPolygon(img, {0, 260, 0, 120, 120, 40, 250, 110, 380, 20, 520, 120, 640, 60, 780, 130, 900, 30, 1024, 100, 1024, 260},
                0xFF8C8CB8);
    // Each snow cap starts at a peak of the ridge above, (380, 20) and (900, 30), and its other
    // two points lie just inside the slopes. Move a peak and its cap has to move with it.
    FillPolygon(img, {380, 20, 410, 44, 360, 50}, 0xFFF0F0FA);
    FillPolygon(img, {900, 30, 930, 56, 874, 54}, 0xFFF0F0FA);
    FillPolygon(img, {0, 260, 0, 190, 200, 130, 420, 200, 600, 140, 820, 190, 1024, 150, 1024, 260}, 0xFF7A9A8C);
    return img;
}

// The meadow in front reaches the foot of the screen (drawn at y 400): the
// item panel slides away at the end and shows what lies under it.
Image Near() {
    // The height follows from the place on the screen: 768 - 400 = 368. A shorter picture drawn at
    // y 400 would leave a gap at the bottom.
    Image img(1024, 368);
    FillPolygon(img, {0, 368, 0, 40, 180, 10, 400, 50, 620, 14, 820, 40, 1024, 20, 1024, 368}, 0xFF79B04E);
    // Shading starts fully transparent at y 60 and deepens downwards. The lowest dip of the hill's
    // edge is y 50, so the rectangle never tints the empty area above the hill.
    GradientRect(img, 0, 60, 1024, 368, 0x00000000, 0x70305A20);
    std::minstd_rand rnd(5);
    for (int i = 0; i < 210; ++i) {
        // Roots fall between y 60 and 359 and the tips are 8 higher, so even the topmost blade
        // starts and ends on the hill. The draws run in a fixed order, so one more draw in this
        // loop would shift the blades after it.
        const float x = static_cast<float>(rnd() % 1024), y = 60.0f + static_cast<float>(rnd() % 300);
        Line(img, x, y, x + 2, y - 8, 1.5f, 0xFF5A9438);
    }
    return img;
}

Image Grass() {
    Image img(1140, 110);
    std::minstd_rand rnd(9);
    for (int i = 0; i < 520; ++i) {
        // Blades are rooted on the bottom edge and 30 to 99 tall, which puts their tips between y
        // 11 and y 80 of the 110-pixel strip.
        const float x = static_cast<float>(rnd() % 1140), h = 30.0f + static_cast<float>(rnd() % 70);
        // The cast to int comes before the subtraction because rnd() is unsigned and would wrap
        // below zero. A remainder of 4 gives a lean of -11; the range is -15 to 14.
        const float lean = static_cast<float>(static_cast<int>(rnd() % 30) - 15);
        Line(img, x, 110, x + lean, 110 - h, 3.0f, Mix(0xFF3E7A28, 0xFF8CC050, static_cast<float>(rnd() % 100) / 100.0f));
    }
    return img;
}

Image Poplar() {
    Image img(48, 230);
    img.FillRect(21, 190, 27, 230, 0xFF5A3A22);
    FillEllipse(img, 24, 104, 20, 100, 0xFF2E6A34);
    FillEllipse(img, 20, 96, 12, 84, 0xFF3E8A44);
    return img;
}

Image Gate() {
    Image img(190, 200);
    for (int x : {30, 160}) {
        FillRoundRect(img, x - 14, 40, x + 14, 196, 3, 0xFFF2EEE4, 0xFFB8B0A0);
        for (int k = -8; k <= 8; k += 8) Line(img, x + k, 46, x + k, 190, 1.5f, 0xFFC8C0B0);
    }
    FillPolygon(img, {4, 40, 95, 4, 186, 40}, 0xFFE8E2D4);
    // The beam spans y 34 to 48 and is drawn last, so it covers the line at y 40 where the gable
    // meets the column tops.
    FillRoundRect(img, 4, 34, 186, 48, 2, 0xFFF6F2EA, 0xFFC8C0B0);
    return img;
}

Image Ray() {
    Image img(260, 520);
    // The top byte of a colour is its alpha: 0x40 is about a quarter, so the scene shows through
    // the beam. The narrower polygon on top brightens the middle.
    FillPolygon(img, {110, 0, 150, 0, 260, 520, 0, 520}, 0x40FFF6C8);
    FillPolygon(img, {122, 0, 138, 0, 190, 520, 70, 520}, 0x30FFFFFF);
    return img;
}

// The sun disc, 88 pixels across at scale 1: twelve rays round a golden disc.
void SunDisc(Image& img, float cx, float cy, float scale) {
    // Rays start 24 from the centre, inside the disc's radius of 28, and the disc is painted after
    // them. Their inner ends are hidden that way and no gap shows between ray and disc.
    for (int k = 0; k < 12; ++k) {
        const float a = kPi / 6 * k, c = std::cos(a), s = std::sin(a);
        Line(img, cx + 24 * scale * c, cy + 24 * scale * s, cx + 44 * scale * c, cy + 44 * scale * s, 6 * scale,
             0xFFF4B030);
    }
    FillDisc(img, cx, cy, 28 * scale, 0xFFFFF0A0, 0xFFE0A020);
    DiscBevel(img, cx, cy, 28 * scale, 3 * scale, 0.4f);
}

// Apollo on his pillar: an empty outline of stone, or the golden figure.
Image Statue(bool full) {
    Image img(96, 180);
    // Both states use the same shapes and size, so one picture can replace the other without the
    // figure jumping. The empty one has an alpha of 0x70 and skips the wreath and eyes.
    const uint32_t body = full ? 0xFFF2C848 : 0x70A0A0A8, dark = full ? 0xFFB0801E : 0x70707078;
    FillEllipse(img, 48, 122, 26, 56, dark);
    FillEllipse(img, 48, 118, 22, 52, body);
    FillEllipse(img, 48, 50, 16, 18, body);
    Line(img, 28, 84, 12, 120, 8, body);
    Line(img, 68, 84, 84, 110, 8, body);
    if (full) {
        FillRing(img, 48, 44, 16, 20, 0xFF5A9A3A);
        FillDisc(img, 42, 50, 2, 0xFF6A4A14, 0xFF6A4A14);
        FillDisc(img, 54, 50, 2, 0xFF6A4A14, 0xFF6A4A14);
    }
    return img;
}

// The pillar, drawn round (512, 400): its round slot, above the grass that
// hides the pillar's foot, is where the level puts the slot's hidden, its
// cover and the placed sun disc, at (512, 365).
Image Pillar() {
    Image img(70, 160);
    FillRoundRect(img, 12, 0, 58, 160, 3, 0xFFF0ECE2, 0xFFB4AC9C);
    for (int k : {22, 35, 48}) Line(img, static_cast<float>(k), 6, static_cast<float>(k), 154, 2, 0xFFC4BCAC);
    // The picture's middle is (35, 80) and the slot sits at (35, 45), 35 higher. Drawn round (512,
    // 400), that puts the slot at 400 - 35 = 365, so moving it here means moving what the level
    // places there.
    FillDisc(img, 35, 45, 14, 0xFF4A4036, 0xFF2A241E);
    return img;
}

Image PillarStand() {
    Image img(150, 50);
    FillRoundRect(img, 4, 4, 146, 46, 4, 0xFFE8E2D4, 0xFF9C9484);
    Bevel(img, 4, 4, 146, 46, 4, 3, 0.4f);
    return img;
}

Image Sheep() {
    Image img(96, 64);
    FillEllipse(img, 48, 54, 36, 6, 0x40000000);
    for (int x : {26, 38, 58, 70}) Line(img, static_cast<float>(x), 40, static_cast<float>(x), 58, 4, 0xFF3A3A3A);
    // Nine overlapping discs run from x 26 to x 74, and the sine shifts each up or down by at most
    // 5 for a bumpy fleece. They follow the legs in order to cover the leg tops at y 40.
    for (int i = 0; i < 9; ++i) FillDisc(img, 26.0f + 6.0f * i, 30.0f + 5.0f * std::sin(i * 1.7f), 14, 0xFFFFFFFF, 0xFFD8D8D0);
    FillEllipse(img, 82, 26, 10, 8, 0xFF3A3A3A);
    FillDisc(img, 85, 24, 1.8f, 0xFFFFFFFF, 0xFFFFFFFF);
    return img;
}

Image Girl(bool glad) {
    Image img(72, 156);
    // Mood changes only colours and the wreath; the outline and canvas stay the same, so the sad
    // and glad pictures line up when swapped.
    FillPolygon(img, {36, 44, 62, 150, 10, 150}, glad ? 0xFFE06A8A : 0xFF8A7AA0);
    FillEllipse(img, 36, 34, 13, 15, 0xFFEEC8A4);
    FillEllipse(img, 36, 24, 15, 9, 0xFF6A4020);
    Line(img, 24, 30, 20, 70, 6, 0xFF6A4020);
    if (glad) {
        FillRing(img, 36, 22, 11, 15, 0xFF4A9A3A);
        Line(img, 30, 40, 42, 40, 2, 0xFFA04A3A);
    } else {
        Line(img, 31, 42, 41, 42, 2, 0xFF7A4A3A);
    }
    return img;
}

Image Basket() {
    Image img(64, 44);
    FillRoundRect(img, 6, 16, 58, 42, 8, 0xFFC89858, 0xFF8A6030);
    FillRing(img, 32, 18, 18, 21, 0xFF8A6030);
    for (int x = 12; x < 58; x += 8) Line(img, static_cast<float>(x), 18, static_cast<float>(x), 40, 1.5f, 0xFF7A5028);
    return img;
}

Image Flowerbed() {
    Image img(130, 44);
    FillEllipse(img, 65, 30, 60, 12, 0xFF4E8A34);
    std::minstd_rand rnd(3);
    for (int i = 0; i < 18; ++i) {
        // Centres range over x 10 to 119 and y 18 to 35; with a radius of 4 each flower stays
        // inside the 130 x 44 picture.
        FillDisc(img, 10.0f + static_cast<float>(rnd() % 110), 18.0f + static_cast<float>(rnd() % 18), 4,
                 i % 2 ? 0xFFF4E060 : 0xFFF08AB0, 0xFFD06080);
    }
    return img;
}

Image Crow(bool flying) {
    Image img(84, 56);
    // Only the wings or the folded body with its tail differ. Head, beak and eye below are shared,
    // so the bird keeps its place on the canvas in both states.
    if (flying) {
        FillPolygon(img, {42, 30, 4, 6, 30, 34}, 0xFF22222A);
        FillPolygon(img, {42, 30, 80, 6, 54, 34}, 0xFF22222A);
    } else {
        FillEllipse(img, 42, 36, 16, 12, 0xFF22222A);
        FillPolygon(img, {30, 40, 10, 52, 28, 46}, 0xFF22222A);
    }
    FillEllipse(img, 42, 30, 14, 10, 0xFF2A2A34);
    FillDisc(img, 54, 24, 8, 0xFF2A2A34, 0xFF22222A);
    FillPolygon(img, {60, 22, 72, 26, 60, 28}, 0xFFE0B040);
    FillDisc(img, 56, 22, 1.6f, 0xFFFFFFFF, 0xFFFFFFFF);
    return img;
}

Image Fir() {
    Image img(120, 220);
    img.FillRect(55, 190, 65, 220, 0xFF5A3A22);
    for (int k = 0; k < 4; ++k) {
        // A tier is 70 tall but starts only 45 below the last, so neighbours overlap by 25: the
        // first covers y 10 to 80, the second y 55 to 125.
        const float top = 10.0f + 45.0f * k, w = 26.0f + 14.0f * k;
        FillPolygon(img, {60, top, 60 + w, top + 70, 60 - w, top + 70}, Mix(0xFF2E6A3A, 0xFF1E4A2A, k / 4.0f));
    }
    return img;
}

Image Tree(bool second) {
    Image img(second ? 230 : 290, second ? 340 : 390);
    // Measures below are mostly fractions of the canvas, so both sizes share one drawing. At a
    // height of 390 the trunk ends at about y 175 while the crown, painted later, reaches down to
    // about y 242 and hides the trunk's cut top.
    const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
    FillPolygon(img, {w / 2 - 18, h, w / 2 - 10, h * 0.45f, w / 2 + 10, h * 0.45f, w / 2 + 22, h}, 0xFF6A4426);
    if (!second) FillEllipse(img, w / 2, h * 0.78f, 9, 14, 0xFF2A1A10);
    Crown(img, w / 2, h * 0.32f, w * 0.45f, h * 0.3f, second ? 0xFF8AB448 : 0xFF5C9A3C, second ? 0xFF4A7A2A : 0xFF2E5E24,
          second ? 11 : 7, 26);
    return img;
}

Image Leaves() {
    Image img(90, 90);
    std::minstd_rand rnd(4);
    for (int i = 0; i < 7; ++i) {
        FillEllipse(img, 12.0f + static_cast<float>(rnd() % 66), 12.0f + static_cast<float>(rnd() % 66), 7, 3.5f,
                    i % 2 ? 0xFF6AA040 : 0xFFB8B040);
    }
    return img;
}

Image BushFlowers() {
    Image img(180, 100);
    Crown(img, 90, 60, 80, 36, 0xFF5A9A3A, 0xFF2E6024, 13, 26);
    std::minstd_rand rnd(6);
    for (int i = 0; i < 16; ++i) {
        FillDisc(img, 20.0f + static_cast<float>(rnd() % 140), 34.0f + static_cast<float>(rnd() % 50), 5, 0xFFFFD0E0,
                 0xFFE06090);
    }
    return img;
}

Image Petals() {
    Image img(50, 30);
    for (int i = 0; i < 4; ++i) FillEllipse(img, 8.0f + 11.0f * i, 14.0f + 4.0f * (i % 2), 5, 3, 0xFFF4A0C0);
    return img;
}

Image Stone(int w, int h, uint32_t light, uint32_t dark) {
    Image img(w, h);
    // Painted from the ground up: shadow, dark body, then a lighter face shifted up and left so
    // the light seems to come from there. Sizes are fractions, so any width and height keep these
    // proportions.
    FillEllipse(img, w / 2.0f, h * 0.82f, w * 0.46f, h * 0.14f, 0x50000000);
    FillEllipse(img, w / 2.0f, h * 0.5f, w * 0.45f, h * 0.4f, dark);
    FillEllipse(img, w * 0.46f, h * 0.44f, w * 0.38f, h * 0.32f, light);
    return img;
}

Image Pebbles() {
    Image img(110, 44);
    for (int i = 0; i < 5; ++i) FillEllipse(img, 14.0f + 20.0f * i, 26.0f + 5.0f * (i % 2), 11, 8, Mix(0xFFA8A49C, 0xFF787068, i / 5.0f));
    return img;
}

// The sun disc set into the pillar's slot: the item as the player carried it.
Image Seal() {
    Image img(52, 52);
    // At scale 0.5 the golden disc has a radius of 28 * 0.5 = 14, the same as the slot in Pillar,
    // and the rays reach 22 out, over the slot's rim. Change one size and the other should follow.
    SunDisc(img, 26, 26, 0.5f);
    return img;
}

Image Bush() {
    Image img(200, 150);
    Crown(img, 100, 84, 92, 60, 0xFF3E7A30, 0xFF1E4A1C, 17, 26);
    return img;
}

Image Butterfly() {
    Image img(32, 26);
    FillEllipse(img, 9, 10, 8, 7, 0xFFF4A020);
    FillEllipse(img, 23, 10, 8, 7, 0xFFF4A020);
    FillEllipse(img, 10, 19, 6, 5, 0xFFE07020);
    FillEllipse(img, 22, 19, 6, 5, 0xFFE07020);
    Line(img, 16, 5, 16, 22, 2, 0xFF2A1A10);
    return img;
}

Image Cloud(int seed) {
    Image img(220, 90);
    // The seed alone decides the cloud's shape. This generator turns a seed of 0 into 1, so
    // Cloud(0) would look the same as Cloud(1).
    std::minstd_rand rnd(seed);
    for (int i = 0; i < 9; ++i) {
        FillDisc(img, 40.0f + static_cast<float>(rnd() % 140), 40.0f + static_cast<float>(rnd() % 20),
                 22.0f + static_cast<float>(rnd() % 14), 0xF0FFFFFF, 0xC0E8EEF6);
    }
    return img;
}

// A close-up: an oval view inside a carved frame (the frame is a node of its own).
Image CloseUp(bool cave) {
    Image img(400, 300);
    FillRoundRect(img, 4, 4, 396, 296, 26, cave ? 0xFF4A3A2A : 0xFF6A4A2A, cave ? 0xFF2A2018 : 0xFF3A2614);
    if (cave) {
        FillEllipse(img, 200, 240, 170, 50, 0xFF5A4A36);
        for (int i = 0; i < 6; ++i) Line(img, 30.0f + 60.0f * i, 10, 60.0f + 50.0f * i, 140, 6, 0xFF6A4A2A);
    } else {
        FillEllipse(img, 200, 160, 170, 120, 0xFF3A2614);
        FillEllipse(img, 200, 230, 150, 40, 0xFF7A5A30);
        for (int i = 0; i < 10; ++i) FillEllipse(img, 80.0f + 26.0f * i, 240.0f + 6.0f * (i % 3), 10, 4, 0xFFB8A048);
    }
    return img;
}

Image WindowFrame() {
    // The frame is 40 pixels larger each way than the 400 x 300 view from CloseUp. Centred on the
    // same point, it stands out by 20 on each side.
    Image img(440, 340);
    RoundRectBand(img, 6, 6, 434, 334, 30, 22, 0xFFF4D890, 0xFFA0702A);
    Bevel(img, 6, 6, 434, 334, 30, 6, 0.5f);
    return img;
}

Image Panel() {
    Image img(1024, 110);
    FillRoundRect(img, 0, 8, 1024, 110, 12, 0xFF8A5E34, 0xFF4E3218);
    Bevel(img, 0, 8, 1024, 110, 12, 4, 0.45f);
    for (int k = 0; k < 5; ++k) {
        // Slot centres are 250, 375, 500, 625 and 750, at y 55. Anything meant to sit in a slot
        // needs these same centres. The ring, from 44 to 48, straddles the disc's edge at 46 and
        // hides it.
        const float cx = 250.0f + 125.0f * k;
        DiscShadow(img, cx, 55, 46, 6, 120);
        FillDisc(img, cx, 55, 46, 0xFFF2E2BC, 0xFFC8AC78);
        FillRing(img, cx, 55, 44, 48, 0xFFE8C060);
    }
    return img;
}

Image SlotDone() {
    Image img(48, 48);
    FillDisc(img, 24, 24, 20, 0xFF7AD060, 0xFF2E8A2A);
    Line(img, 14, 24, 21, 32, 5, 0xFFFFFFFF);
    Line(img, 21, 32, 34, 15, 5, 0xFFFFFFFF);
    return img;
}

Image GlowImage() {
    Image img(128, 128);
    Glow(img, 64, 64, 62, 0xFFFFFFFF);
    return img;
}

Image Mark() {
    Image img(96, 96);
    FillRing(img, 48, 48, 34, 40, 0xE0FFE070);
    FillRing(img, 48, 48, 24, 27, 0xA0FFF4C0);
    for (int k = 0; k < 4; ++k) {
        const float a = kPi / 2 * k;
        // Four ticks point right, down, left and up. They start at the outer ring's edge, 40, and
        // stop at 47, just short of the picture's border at 48.
        Line(img, 48 + 40 * std::cos(a), 48 + 40 * std::sin(a), 48 + 47 * std::cos(a), 48 + 47 * std::sin(a), 4, 0xE0FFE070);
    }
    return img;
}

Image Spark() {
    Image img(48, 48);
    Glow(img, 24, 24, 14, 0xFFFFF4C0);
    Line(img, 24, 2, 24, 46, 2.5f, 0xE0FFFFFF);
    Line(img, 2, 24, 46, 24, 2.5f, 0xE0FFFFFF);
    return img;
}

Image Medal() {
    Image img(96, 96);
    DiscShadow(img, 48, 50, 40, 6, 120);
    FillDisc(img, 48, 48, 40, 0xFFFFEAA0, 0xFFC08A1E);
    DiscBevel(img, 48, 48, 40, 4, 0.5f);
    FillRing(img, 48, 48, 26, 29, 0xFF8A5A14);
    return img;
}

Image Arrow() {
    Image img(48, 64);
    FillPolygon(img, {14, 0, 34, 0, 34, 34, 46, 34, 24, 62, 2, 34, 14, 34}, 0xFFFFD860);
    return img;
}

Image BarBack() {
    Image img(122, 14);
    FillRoundRect(img, 0, 0, 122, 14, 6, 0xFF3A2410, 0xFF5A3A1E);
    return img;
}

Image Bar() {
    Image img(118, 10);
    // Bar is 4 pixels smaller each way than BarBack, so centred on it the bar leaves a 2-pixel
    // rim.
    FillRoundRect(img, 0, 0, 118, 10, 4, 0xFFB0E8FF, 0xFF3A8AD0);
    return img;
}

Image StartBanner() {
    Image img(520, 90);
    SoftShadow(img, 10, 10, 510, 80, 20, 8, 120);
    FillRoundRect(img, 10, 10, 510, 80, 20, 0xFF9A6A34, 0xFF5A3A18);
    RoundRectBand(img, 10, 10, 510, 80, 20, 4, 0xFFF4D890, 0xFFA0702A);
    return img;
}

Image Cursor(int kind) {
    Image img(40, 40);
    // Kinds 0 and 1 are pointers with their tip at (2, 2), while the lens is centred on (15, 15),
    // so the spot that the picture points at differs between them.
    if (kind == 2) {  // magnify
        FillRing(img, 15, 15, 9, 13, 0xFFE8C060);
        FillDisc(img, 15, 15, 9, 0x60C0E8FF, 0x40A0C8F0);
        Line(img, 24, 24, 36, 36, 6, 0xFF6A4426);
    } else {
        FillPolygon(img, {2, 2, 28, 14, 16, 16, 12, 28}, 0xFFFFFFFF);
        FillPolygon(img, {5, 5, 23, 14, 15, 15, 12, 23}, kind == 0 ? 0xFFE8C060 : 0xFF7AD060);
        if (kind == 1) FillDisc(img, 28, 28, 7, 0xFFF2C848, 0xFFB0801E);
    }
    return img;
}

// The five items, each 96 x 96 and cut into three upright bands.
Image Item(int n) {
    Image img(96, 96);
    switch (n) {
        case 1:
            SunDisc(img, 48, 48, 1);
            break;
        case 2:  // lyre
            Line(img, 22, 20, 26, 78, 8, 0xFFD8A030);
            Line(img, 74, 20, 70, 78, 8, 0xFFD8A030);
            Line(img, 16, 18, 80, 18, 7, 0xFF9A6A1E);
            FillEllipse(img, 48, 80, 28, 10, 0xFFD8A030);
            for (int k = 0; k < 5; ++k) Line(img, 34.0f + 7 * k, 20, 34.0f + 7 * k, 76, 1.5f, 0xFFFFF8E0);
            break;
        case 3:  // shepherd's crook
            Line(img, 52, 30, 40, 92, 7, 0xFF8A5A2A);
            FillRing(img, 38, 26, 12, 19, 0xFF8A5A2A);
            // Clearing this block to transparent removes the ring's lower left quarter and turns
            // it into a hook. The staff is clear of it, being near x 49 at y 46. The knob comes
            // afterwards because it caps the cut end and lies partly in the cleared block.
            img.FillRect(20, 26, 38, 46, 0);
            FillDisc(img, 20, 28, 4, 0xFF8A5A2A, 0xFF6A4020);
            Line(img, 60, 60, 84, 50, 3, 0xFF4A8A3A);
            break;
        case 4:  // bread
            FillEllipse(img, 48, 56, 42, 28, 0xFFC8843A);
            FillEllipse(img, 46, 50, 38, 22, 0xFFE8B060);
            for (int k = 0; k < 3; ++k) Line(img, 26.0f + 18 * k, 44, 34.0f + 18 * k, 58, 3, 0xFFB0702A);
            break;
        // Any number other than 1 to 4 lands here, so 5 draws the wreath: sixteen leaves 22.5
        // degrees apart, in two alternating greens.
        default:  // laurel wreath
            for (int k = 0; k < 16; ++k) {
                const float a = kPi / 8 * k;
                FillEllipse(img, 48 + 32 * std::cos(a), 48 + 32 * std::sin(a), 9, 5, k % 2 ? 0xFF5AA040 : 0xFF3E7A2A);
            }
            FillDisc(img, 48, 86, 5, 0xFFE04A3A, 0xFFA02A20);
            break;
    }
    return img;
}

// A short sound per name: a few notes whose pitch and pace come from the name.
std::vector<float> Chime(const std::string& name) {
    unsigned h = 2166136261u;
    // This is the FNV-1a hash. The cast to unsigned char keeps bytes above 127 from being
    // sign-extended, and the multiplication wraps by design. The same name gives the same chime,
    // and renaming a sound changes it.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const double base = 330.0 + (h % 400);
    // The pitch takes the hash modulo 400, giving 330 to 729 Hz; the count uses the bits from 9
    // up, giving 1 to 3 notes.
    const int notes = 1 + static_cast<int>((h >> 9) % 3);
    // The last note starts at 0.12 * (notes - 1) and lasts 0.35, so the buffer ends 0.12 seconds
    // after it. Three notes need 0.59 of the 0.71 seconds.
    std::vector<float> out = Silence(0.12 * notes + 0.35);
    // Notes start 0.12 apart but last 0.35, so they overlap. Their pitches climb by quarters of
    // the base: 400 Hz gives 400, 500 and 600.
    for (int i = 0; i < notes; ++i) AddTone(out, 0.12 * i, 0.35, base * (1.0 + 0.25 * i), 0.2f, 9);
    return out;
}

}  // namespace

bool WriteHiddenObjectArt(const std::string& game_dir) {
    // Paths are joined by plain concatenation, so game_dir must already end with a separator.
    const std::string dir = game_dir + "textures/ispy/";
    struct Job {
        const char* name;
        std::function<Image()> draw;
    };
    // The name becomes the file name, and the lambdas fix the arguments of functions that draw
    // more than one picture. A name used twice would overwrite its earlier file.
    const std::vector<Job> jobs = {
        {"apollo_back", Back}, {"apollo_moun", Mountains}, {"apollo_near", Near}, {"apollo_grass", Grass},
        {"apollo_poplar", Poplar}, {"apollo_gate", Gate}, {"apollo_ray", Ray},
        {"apollo_statue_empty", [] { return Statue(false); }}, {"apollo_statue_full", [] { return Statue(true); }},
        {"apollo_pillar", Pillar}, {"apollo_pillar_stand", PillarStand}, {"apollo_sheep", Sheep},
        {"apollo_girl_sad", [] { return Girl(false); }}, {"apollo_girl_glad", [] { return Girl(true); }},
        {"apollo_basket", Basket}, {"apollo_flowerbed", Flowerbed},
        {"apollo_crow_sit", [] { return Crow(false); }}, {"apollo_crow_fly", [] { return Crow(true); }},
        {"apollo_fir", Fir}, {"apollo_tree_1", [] { return Tree(false); }}, {"apollo_tree_2", [] { return Tree(true); }},
        {"apollo_leaves", Leaves}, {"apollo_bush_flowers", BushFlowers}, {"apollo_petals", Petals},
        {"apollo_stone", [] { return Stone(150, 90, 0xFFB8B4AC, 0xFF7A766E); }},
        {"apollo_stone_1", [] { return Stone(110, 72, 0xFFA8A49C, 0xFF6A665E); }}, {"apollo_stone_2", Pebbles},
        {"apollo_seal", Seal}, {"apollo_bush", Bush}, {"apollo_butterfly", Butterfly},
        {"apollo_cloud_1", [] { return Cloud(1); }}, {"apollo_cloud_2", [] { return Cloud(2); }},
        {"apollo_win_hollow", [] { return CloseUp(false); }}, {"apollo_win_cave", [] { return CloseUp(true); }},
        {"panel", Panel}, {"slot_done", SlotDone}, {"glow", GlowImage}, {"mark", Mark}, {"spark", Spark},
        {"medal", Medal}, {"arrow", Arrow}, {"win_frame", WindowFrame}, {"bar_back", BarBack}, {"bar", Bar},
        {"start_banner", StartBanner}, {"cursor_move", [] { return Cursor(0); }},
        {"cursor_use", [] { return Cursor(1); }}, {"cursor_magnify", [] { return Cursor(2); }},
    };
    bool ok = true;
    // The write stands before "&& ok" on purpose: the other way round, one failure would skip the
    // remaining files. The result is false if any write failed.
    for (const Job& job : jobs) ok = WritePng(dir + job.name + ".png", job.draw()) && ok;
    for (int n = 1; n <= 5; ++n) ok = WritePng(dir + "apollo_item_" + std::to_string(n) + ".png", Item(n)) && ok;
    for (const char* name : {"w_spy", "w_ispy_placed", "w_ispy_full", "w_int_object_fromslot", "w_int_object_toslot",
                             "w_win_open", "w_win_close", "w_use", "w_int_hint_use", "w_int_hint_active", "w_int_start",
                             "w_apollo_slot", "w_apollo_girl", "w_apollo_sheep", "w_apollo_raven", "w_apollo_lira_1",
                             "w_apollo_lira_2", "w_apollo_stone", "w_boreas_shrub", "w_apollo_surr_birds",
                             "w_apollo_surr_wind"}) {
        ok = WriteWav(game_dir + "sounds/ispy/" + name + ".wav", Chime(name)) && ok;
    }
    return ok;
}

}  // namespace assets
