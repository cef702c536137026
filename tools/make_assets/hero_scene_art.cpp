/*
 * Draws the pictures for the hero scenes (backgrounds, scenery, props, close-up niches and
 * collectable items) and makes a short sound for each named event. Each painter returns a fresh
 * image on a transparent ground, built from back to front, with no state shared between painters.
 * WriteHeroSceneArt holds a table that pairs file names with painters, runs it, then writes the
 * numbered items and the sounds. Random details use generators with fixed seeds, so a run repeats
 * the same choices. One failed write makes the result false but doesn't stop the rest.
 */
#include "tools/make_assets/hero_scene_art.h"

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

// Braced lists of floats refuse an int or unsigned variable as a narrowing conversion, so
// coordinates go through this. It takes an unsigned value: a negative one would wrap to a huge
// number.
float F(unsigned v) { return static_cast<float>(v); }

// A scene's back: sky, a far band and the ground, in its palette.
Image Back(uint32_t sky_top, uint32_t sky_low, uint32_t ground_top, uint32_t ground_low, int seed) {
    // The horizon is at y = 430. The specks are centred from 440 to 759 and are at most 4 pixels
    // high on either side, so none reaches into the sky.
    Image img(1024, 768);
    GradientRect(img, 0, 0, 1024, 430, sky_top, sky_low);
    GradientRect(img, 0, 430, 1024, 768, ground_top, ground_low);
    std::minstd_rand rnd(seed);
    for (int i = 0; i < 240; ++i) {
        const float x = F(rnd() % 1024), y = 440.0f + F(rnd() % 320);
        FillEllipse(img, x, y, 6.0f + F(rnd() % 10), 2.0f + F(rnd() % 3), Mix(ground_top, ground_low, F(rnd() % 100) / 100.0f));
    }
    return img;
}

// A long hill line, light above and darker below; tinted by its nodes.
Image Hills(int seed) {
    Image img(1024, 300);
    std::minstd_rand rnd(seed);
    // The outline starts at the bottom left, takes a ridge point every 64 pixels at a random
    // height from 40 to 149, and ends at the bottom right, which closes the shape along the lower
    // edge.
    std::vector<float> xy = {0, 300};
    for (int x = 0; x <= 1024; x += 64) xy.insert(xy.end(), {F(x), 40.0f + F(rnd() % 110)});
    xy.insert(xy.end(), {1024, 300});
    FillPolygon(img, xy, 0xFFFFFFFF);
    GradientRect(img, 0, 60, 1024, 300, 0x00000000, 0x50000000);
    return img;
}

// A standing figure in a long robe, white so that nodes can tint it.
Image Figure(bool arms_up) {
    Image img(90, 190);
    // The ground shadow comes first so that the robe stands on it.
    FillEllipse(img, 45, 182, 30, 6, 0x40000000);
    FillPolygon(img, {45, 42, 76, 182, 14, 182}, 0xFFF4F0EA);
    // A darker wedge right of the centre line gives the robe a shaded fold.
    FillPolygon(img, {45, 60, 60, 182, 45, 182}, 0xFFD8D2C8);
    // The shoulders stay at y = 62 in both poses; only the hands move, to y = 20 when raised or y
    // = 110 when hanging.
    if (arms_up) {
        Line(img, 36, 62, 16, 20, 7, 0xFFF4F0EA);
        Line(img, 54, 62, 74, 20, 7, 0xFFF4F0EA);
    } else {
        Line(img, 34, 62, 22, 110, 7, 0xFFE8E2D8);
        Line(img, 56, 62, 68, 110, 7, 0xFFE8E2D8);
    }
    FillEllipse(img, 45, 30, 13, 15, 0xFFF0D0B0);
    FillEllipse(img, 45, 20, 15, 9, 0xFF5A4030);
    return img;
}

// A figure sitting at work (cloto at her spindle, the grai at their fire).
Image Seated() {
    Image img(110, 140);
    FillEllipse(img, 55, 132, 46, 7, 0x40000000);
    FillPolygon(img, {48, 40, 90, 132, 14, 132}, 0xFFF2EEE6);
    // This second, darker shape pushes the knees out to the right, which turns the upright robe
    // into a seated one.
    FillPolygon(img, {48, 70, 100, 112, 96, 132, 40, 132}, 0xFFDAD4CA);
    Line(img, 42, 60, 82, 74, 7, 0xFFE8E2D8);
    // The staff and its wool are drawn after the arm, so they lie over the hand.
    Line(img, 86, 40, 86, 96, 3, 0xFF8A6A3A);
    FillEllipse(img, 86, 68, 6, 12, 0xFFC8B090);
    FillEllipse(img, 48, 28, 12, 14, 0xFFF0D0B0);
    FillEllipse(img, 48, 18, 14, 8, 0xFF6A6A6A);
    return img;
}

Image Column(bool broken) {
    Image img(56, 220);
    FillRoundRect(img, 4, 0, 52, 16, 3, 0xFFF6F2EA, 0xFFC8C0B0);
    FillRoundRect(img, 4, 204, 52, 220, 3, 0xFFF6F2EA, 0xFFB8B0A0);
    if (broken) {
        FillPolygon(img, {10, 204, 10, 90, 24, 70, 34, 96, 46, 80, 46, 204}, 0xFFECE6DA);
        // Filling with colour 0 works as an eraser: it takes away the capital painted above, which
        // a broken column no longer has.
        img.FillRect(0, 0, 56, 20, 0);
    } else {
        FillRoundRect(img, 10, 14, 46, 206, 2, 0xFFF0ECE2, 0xFFC4BCAC);
    }
    // The grooves of a broken column start at y = 100, just under the deepest notch of its jagged
    // top at y = 96, so none hangs in the air.
    for (int k : {18, 28, 38}) Line(img, F(k), broken ? 100.0f : 20.0f, F(k), 200, 1.5f, 0xFFC8C0B0);
    return img;
}

Image Temple() {
    Image img(380, 260);
    FillPolygon(img, {10, 70, 190, 4, 370, 70}, 0xFFF2ECDC);
    FillPolygon(img, {60, 62, 190, 18, 320, 62}, 0xFFE0D4B8);
    FillRoundRect(img, 10, 66, 370, 84, 2, 0xFFF8F4EA, 0xFFC8BEA8);
    // Six columns, 24 wide and 62 apart, centred from x = 36 to x = 346. They run to y = 236, two
    // pixels into the base, which is painted afterwards and hides their ends.
    for (int k = 0; k < 6; ++k) {
        const float x = 36.0f + 62.0f * k;
        FillRoundRect(img, x - 12, 84, x + 12, 236, 2, 0xFFF4F0E6, 0xFFC0B8A6);
    }
    FillRoundRect(img, 0, 234, 380, 260, 3, 0xFFF0EADC, 0xFFB0A890);
    return img;
}

Image Rainbow() {
    Image img(420, 220);
    const uint32_t bands[] = {0x90FF5050, 0x90FFA040, 0x90FFF060, 0x9060D060, 0x9050A0FF, 0x908060E0};
    // The rings are centred on the bottom edge, so only their upper halves show. Each band is 12
    // wide and starts where the last one ended: 196 to 208, then 184 to 196, and so on down to
    // 136, with red outermost.
    for (int k = 0; k < 6; ++k) FillRing(img, 210, 220, 196.0f - 12 * k, 208.0f - 12 * k, bands[k]);
    // Erases the last four rows to give the arc flat feet.
    img.FillRect(0, 216, 420, 220, 0);
    return img;
}

Image CloudBand() {
    Image img(1024, 120);
    std::minstd_rand rnd(21);
    for (int i = 0; i < 40; ++i) {
        // Centres go from 0 to 1023, so discs near the ends run past the picture; this counts on
        // the painter to clip them.
        FillDisc(img, F(rnd() % 1024), 50.0f + F(rnd() % 40), 24.0f + F(rnd() % 22), 0xD0FFFFFF, 0x80E8EEF8);
    }
    return img;
}

Image Puff(int seed) {
    Image img(220, 90);
    std::minstd_rand rnd(seed);
    // Centres from 40 to 179 with radii from 22 to 35 keep the puff between x = 5 and x = 214,
    // away from the side edges.
    for (int i = 0; i < 9; ++i) FillDisc(img, 40.0f + F(rnd() % 140), 40.0f + F(rnd() % 20), 22.0f + F(rnd() % 14), 0xF0FFFFFF, 0xB0E0E8F0);
    return img;
}

Image Fog() {
    Image img(480, 110);
    // The glows are 36 pixels apart with a radius of 50, so neighbours merge into one bank; the
    // sine moves them up and down by up to 10 pixels to break the straight line.
    for (int i = 0; i < 12; ++i) Glow(img, 40.0f + 36.0f * i, 55.0f + 10.0f * std::sin(i * 1.3f), 50, 0x50FFFFFF);
    return img;
}

Image Fire() {
    Image img(70, 90);
    FillRoundRect(img, 10, 70, 60, 90, 4, 0xFF8A6A4A, 0xFF5A4030);
    FillPolygon(img, {35, 4, 58, 72, 12, 72}, 0xFFF07020);
    FillPolygon(img, {35, 24, 50, 72, 20, 72}, 0xFFFFD040);
    return img;
}

Image Jewel(uint32_t light, uint32_t dark) {
    Image img(72, 72);
    FillDisc(img, 36, 36, 30, light, dark);
    DiscBevel(img, 36, 36, 30, 4, 0.5f);
    FillRing(img, 36, 36, 14, 17, dark);
    // Eight engraved strokes, one every 45 degrees, from radius 18, just outside the inner ring,
    // to 27, short of the rim at 30.
    for (int k = 0; k < 8; ++k) {
        const float a = kPi / 4 * k;
        Line(img, 36 + 18 * std::cos(a), 36 + 18 * std::sin(a), 36 + 27 * std::cos(a), 36 + 27 * std::sin(a), 3, dark);
    }
    return img;
}

Image Scales() {
    Image img(110, 100);
    Line(img, 55, 10, 55, 96, 5, 0xFFC89838);
    Line(img, 12, 24, 98, 24, 4, 0xFFC89838);
    // Both sides use the same offsets, 37 pixels left and right of the post. The pan is 16 wide
    // either way while its cords end 12 out, so it covers their ends.
    for (float x : {18.0f, 92.0f}) {
        Line(img, x, 24, x - 12, 60, 1.5f, 0xFF8A6A2A);
        Line(img, x, 24, x + 12, 60, 1.5f, 0xFF8A6A2A);
        FillEllipse(img, x, 62, 16, 6, 0xFFE8B848);
    }
    FillRoundRect(img, 38, 90, 72, 100, 3, 0xFFE8B848, 0xFF8A6A2A);
    return img;
}

Image Anvil() {
    Image img(130, 70);
    FillPolygon(img, {4, 10, 126, 10, 100, 30, 30, 30}, 0xFF5A5A66);
    img.FillRect(46, 30, 84, 56, 0xFF4A4A54);
    FillRoundRect(img, 26, 54, 104, 70, 3, 0xFF6A4A2A, 0xFF3A2A18);
    return img;
}

Image Road() {
    Image img(1024, 120);
    // The road widens from 260 pixels at the top to 780 at the bottom, which makes it run away
    // from the viewer.
    FillPolygon(img, {380, 0, 640, 0, 900, 120, 120, 120}, 0xFFD8C090);
    std::minstd_rand rnd(8);
    for (int i = 0; i < 60; ++i) FillEllipse(img, 200.0f + F(rnd() % 640), 20.0f + F(rnd() % 96), 10, 4, 0xFFB8A070);
    return img;
}

Image Rock(uint32_t light, uint32_t dark) {
    Image img(150, 110);
    FillEllipse(img, 75, 96, 68, 12, 0x50000000);
    // The dark shape is the whole rock; the lighter one inside it leaves a dark border that reads
    // as its shaded sides.
    FillPolygon(img, {10, 96, 24, 30, 70, 8, 120, 24, 142, 96}, dark);
    FillPolygon(img, {24, 86, 34, 36, 70, 18, 110, 32, 120, 80}, light);
    return img;
}

Image Rune() {
    Image img(150, 110);
    // Rock's picture replaces the blank one, and the sign is then cut into it. The strokes are
    // placed for Rock's outline, so a change of that outline affects them too.
    img = Rock(0xFFA8A4A0, 0xFF6A6662);
    Line(img, 60, 40, 90, 70, 4, 0xFF4A4640);
    Line(img, 90, 40, 60, 70, 4, 0xFF4A4640);
    Line(img, 75, 34, 75, 78, 4, 0xFF4A4640);
    return img;
}

Image Hand() {
    Image img(90, 60);
    FillEllipse(img, 40, 34, 30, 18, 0xFFF0D0B0);
    // Each finger sits 4 pixels further right and 9 lower than the one before, so they fan out
    // from the palm.
    for (int k = 0; k < 4; ++k) FillEllipse(img, 70.0f + 4 * k, 18.0f + 9 * k, 14, 5, 0xFFE8C4A0);
    // The wrist starts at x = 0, so the arm seems to reach in from the left edge of the picture.
    Line(img, 0, 40, 16, 36, 14, 0xFFF0D0B0);
    return img;
}

Image Snakes() {
    Image img(90, 60);
    for (int k = 0; k < 7; ++k) {
        const float x = 10.0f + 12 * k;
        // A snake is six discs stacked upwards from y = 54 to y = 9. The sine sways them by up to
        // 4 pixels, and adding k shifts the wave so that neighbours don't bend in step.
        for (int s = 0; s < 6; ++s) FillDisc(img, x + 4 * std::sin(s + k), 54.0f - 9 * s, 4, 0xFF5AA050, 0xFF2A6A2A);
    }
    return img;
}

Image Wall(bool broken) {
    Image img(300, 200);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            // Odd rows move half a block to the left, which gives the usual brick bond.
            const float x = F(c) * 44 - (r % 2) * 22, y = F(r) * 33;
            // The hole follows whole blocks, judged by their upper left corners. Even rows lose
            // those at x = 132 and 176, odd rows those at 110, 154 and 198. The last row, at y =
            // 165, stays as a sill.
            if (broken && x > 90 && x < 220 && y < 140) continue;
            FillRoundRect(img, x + 2, y + 2, x + 42, y + 31, 4, 0xFF9A9490, 0xFF6A6460);
        }
    }
    return img;
}

Image Scum() {
    Image img(120, 44);
    FillEllipse(img, 60, 22, 56, 18, 0xC0406A30);
    FillEllipse(img, 50, 18, 36, 10, 0xC05A8A3A);
    for (int k = 0; k < 5; ++k) FillDisc(img, 20.0f + 20 * k, 22.0f + 5 * (k % 2), 4, 0xE08AB060, 0xE05A8A3A);
    return img;
}

Image Stick(uint32_t color, bool star) {
    Image img(40, 150);
    Line(img, 20, 20, 20, 148, 6, color);
    // One shaft serves two props: a round ringed head makes the sceptre, a pointed tip the spear.
    // Either covers the shaft's upper end.
    if (star) {
        FillDisc(img, 20, 16, 12, 0xFFFFF0A0, 0xFFD0A020);
        FillRing(img, 20, 16, 12, 15, 0xFF8A6A2A);
    } else {
        FillPolygon(img, {4, 30, 20, 0, 36, 30}, color);
    }
    return img;
}

Image Garland() {
    Image img(160, 60);
    for (int k = 0; k < 14; ++k) {
        // Half a sine wave over 14 flowers: y is 14 at both ends and about 40 in the middle, and
        // since y grows downwards the chain sags.
        const float x = 8.0f + 11 * k, y = 14.0f + 26 * std::sin(kPi * k / 13);
        FillDisc(img, x, y, 7, k % 2 ? 0xFFF4A0C0 : 0xFFFFF0F4, 0xFFE06090);
    }
    return img;
}

Image Seaweed() {
    Image img(70, 220);
    for (int s = 0; s < 3; ++s) {
        std::vector<float> xy;
        const float base = 18.0f + 17 * s;
        // The outline climbs the left edge from bottom to top, and the next loop comes back down
        // the right edge, 8 pixels over. Walking both edges upwards would make the polygon cross
        // itself.
        for (int k = 0; k <= 10; ++k) xy.insert(xy.end(), {base + 8 * std::sin(k * 0.9f + s), 220.0f - 20 * k});
        for (int k = 10; k >= 0; --k) xy.insert(xy.end(), {base + 8 + 8 * std::sin(k * 0.9f + s), 220.0f - 20 * k});
        FillPolygon(img, xy, s == 1 ? 0xFF3A8A5A : 0xFF2E7A4A);
    }
    return img;
}

Image Bubbles() {
    Image img(50, 160);
    std::minstd_rand rnd(3);
    for (int k = 0; k < 9; ++k) {
        const float r = 3.0f + F(rnd() % 6);
        // The bubbles rise in even steps of 17 pixels from y = 150 to y = 14; only their size, 3
        // to 8, and their sideways place are random.
        FillRing(img, 10.0f + F(rnd() % 30), 150.0f - 17 * k, r - 1.5f, r, 0xC0E0F8FF);
    }
    return img;
}

Image Ship() {
    Image img(440, 230);
    FillPolygon(img, {10, 110, 430, 90, 380, 220, 60, 226}, 0xFF5A3A24);
    // The planks climb 18 pixels from left to right, close to the slope of the deck, so the wreck
    // lies tilted as a whole.
    for (int k = 0; k < 5; ++k) Line(img, 30, 130.0f + 18 * k, 410, 112.0f + 18 * k, 2, 0xFF3A2414);
    Line(img, 220, 100, 200, 0, 8, 0xFF4A3020);
    FillPolygon(img, {290, 150, 340, 130, 320, 200}, 0xFF1A2A3A);
    FillRing(img, 120, 150, 16, 22, 0xFFB08A40);
    return img;
}

Image Eye(bool open) {
    Image img(44, 44);
    // The bronze rim is common to both states, so swapping the shut picture for the open one
    // changes only the middle.
    FillDisc(img, 22, 22, 20, 0xFFB08A40, 0xFF6A4A20);
    if (open) {
        FillEllipse(img, 22, 22, 15, 10, 0xFFF8F4E0);
        FillDisc(img, 22, 22, 7, 0xFF40C0E0, 0xFF104060);
    } else {
        FillDisc(img, 22, 22, 15, 0xFF1A2A3A, 0xFF0A1420);
    }
    return img;
}

Image Chest(bool open) {
    Image img(130, 110);
    FillRoundRect(img, 10, 50, 120, 106, 6, 0xFF8A5A2A, 0xFF5A3A18);
    // The straps come before the lid, so a closed lid, which reaches down to y = 56, overlaps
    // their upper ends.
    for (float x : {30.0f, 100.0f}) Line(img, x, 50, x, 106, 6, 0xFFC8A040);
    // The body stays the same in both states and only the lid differs, so the chest doesn't jump
    // when it opens.
    if (open) {
        FillPolygon(img, {10, 50, 24, 4, 106, 4, 120, 50}, 0xFF6A4420);
        FillEllipse(img, 65, 52, 50, 10, 0xFFFFE070);
        Glow(img, 65, 44, 40, 0x80FFF0A0);
    } else {
        FillRoundRect(img, 8, 30, 122, 56, 14, 0xFF9A6A34, 0xFF6A4420);
        FillRoundRect(img, 56, 46, 74, 64, 3, 0xFFE8C040, 0xFF8A6A20);
    }
    return img;
}

Image Shell(bool open) {
    Image img(100, 80);
    if (open) {
        FillEllipse(img, 50, 26, 42, 22, 0xFFF4C8C0);
        FillEllipse(img, 50, 58, 44, 18, 0xFFE8B0A8);
        FillDisc(img, 50, 52, 9, 0xFFFFFFFF, 0xFFD8D0E0);
    } else {
        FillEllipse(img, 50, 48, 44, 26, 0xFFF0BCB0);
        // Seven ribs spread from one point at the bottom, (50, 70), to x = 11 through 89 at the
        // top.
        for (int k = -3; k <= 3; ++k) Line(img, 50, 70, 50.0f + 13 * k, 26, 2, 0xFFC88A80);
    }
    return img;
}

Image Trident() {
    Image img(60, 180);
    Line(img, 30, 40, 30, 178, 5, 0xFFE8C040);
    for (float x : {8.0f, 30.0f, 52.0f}) FillPolygon(img, {x - 5, 44, x, 4, x + 5, 44}, 0xFFF0D060);
    // The crossbar follows the prongs and hides their flat bases.
    Line(img, 8, 44, 52, 44, 5, 0xFFE8C040);
    return img;
}

Image Octopus() {
    Image img(150, 130);
    // The tentacles all start at (75, 70), under the body, which is painted afterwards and hides
    // where they meet.
    for (int k = 0; k < 6; ++k) {
        const float x = 20.0f + 22 * k;
        Line(img, 75, 70, x, 124, 9, 0xFFC05A7A);
        FillDisc(img, x, 124, 5, 0xFFC05A7A, 0xFFA04A6A);
    }
    FillEllipse(img, 75, 50, 42, 40, 0xFFD06A8A);
    FillDisc(img, 60, 52, 7, 0xFFFFFFFF, 0xFFE0E0E0);
    FillDisc(img, 90, 52, 7, 0xFFFFFFFF, 0xFFE0E0E0);
    FillDisc(img, 60, 54, 3, 0xFF202020, 0xFF202020);
    FillDisc(img, 90, 54, 3, 0xFF202020, 0xFF202020);
    return img;
}

Image Cage() {
    Image img(130, 150);
    FillRoundRect(img, 6, 4, 124, 20, 6, 0xFFB89850, 0xFF7A5A20);
    FillRoundRect(img, 6, 132, 124, 148, 4, 0xFFB89850, 0xFF7A5A20);
    // Nothing is painted between the bars, so whatever is placed behind the cage shows through.
    for (int k = 0; k < 7; ++k) Line(img, 14.0f + 17 * k, 18, 14.0f + 17 * k, 134, 4, 0xFFA08040);
    return img;
}

Image Mermaid() {
    Image img(100, 190);
    FillPolygon(img, {40, 90, 60, 90, 70, 150, 90, 186, 50, 170, 14, 186, 34, 150}, 0xFF3AA8A0);
    FillPolygon(img, {34, 44, 66, 44, 62, 96, 38, 96}, 0xFFF0D0B0);
    FillEllipse(img, 50, 30, 13, 15, 0xFFF0D0B0);
    FillPolygon(img, {34, 18, 66, 18, 76, 90, 24, 90}, 0xC0E0803A);
    // The translucent hair has just been laid over the head and body, so a slightly smaller face
    // is painted again on top of it.
    FillEllipse(img, 50, 32, 10, 12, 0xFFF0D0B0);
    return img;
}

Image Fish() {
    Image img(100, 56);
    FillEllipse(img, 44, 28, 36, 18, 0xFFF0A030);
    // The tail is on the right and the eye on the left, so the fish swims to the left.
    FillPolygon(img, {76, 28, 98, 8, 98, 48}, 0xFFE08020);
    FillDisc(img, 24, 24, 5, 0xFFFFFFFF, 0xFFE0E0E0);
    FillDisc(img, 23, 24, 2.5f, 0xFF202020, 0xFF202020);
    for (int k = 0; k < 3; ++k) Line(img, 40.0f + 10 * k, 14, 40.0f + 10 * k, 42, 2, 0xFFD08020);
    return img;
}

Image Fountain(bool full) {
    Image img(170, 170);
    FillEllipse(img, 85, 150, 80, 18, 0xFFB8B0A0);
    FillEllipse(img, 85, 144, 70, 12, full ? 0xFF5AA8E0 : 0xFF7A7468);
    img.FillRect(76, 70, 94, 146, 0xFFD8D0C0);
    FillEllipse(img, 85, 72, 34, 9, 0xFFD8D0C0);
    if (full) {
        // Five jets leave the same point above the bowl and land 26 pixels apart, from x = 33 to x
        // = 137, inside the basin.
        for (int k = -2; k <= 2; ++k) Line(img, 85, 60, 85.0f + 26 * k, 140, 3, 0xB0A0D8FF);
        FillEllipse(img, 85, 40, 10, 24, 0xB0C0E8FF);
    }
    return img;
}

Image Stand() {
    Image img(150, 90);
    FillRoundRect(img, 4, 20, 146, 40, 4, 0xFFB07A40, 0xFF6A4420);
    // The legs begin two pixels above the board's lower edge, so no gap can show. FillRect takes
    // whole pixels, hence the casts.
    for (float x : {20.0f, 130.0f}) img.FillRect(static_cast<int>(x) - 5, 38, static_cast<int>(x) + 5, 90, 0xFF7A5028);
    return img;
}

Image Heap(uint32_t light, uint32_t dark) {
    Image img(120, 60);
    // The discs are 10 apart with a radius of 11, so they overlap; the sine raises the middle by
    // 12 pixels to make a mound.
    for (int k = 0; k < 9; ++k) FillDisc(img, 20.0f + 10 * k, 44.0f - 12 * std::sin(kPi * k / 8), 11, light, dark);
    return img;
}

Image Jug() {
    Image img(70, 100);
    FillEllipse(img, 35, 64, 28, 32, 0xFFC8703A);
    FillRoundRect(img, 24, 10, 46, 40, 4, 0xFFC8703A, 0xFF8A4A20);
    FillRing(img, 56, 44, 8, 12, 0xFF8A4A20);
    Line(img, 10, 64, 60, 64, 3, 0xFF3A2010);
    return img;
}

Image Cloth() {
    Image img(150, 230);
    FillPolygon(img, {20, 0, 130, 0, 146, 230, 4, 230}, 0xFF8A3A5A);
    // The folds are 22 pixels apart at the top and 26 at the bottom, spreading with the cloth,
    // which widens from 110 to 142.
    for (int k = 1; k < 6; ++k) Line(img, 20.0f + 22 * k, 0, 10.0f + 26 * k, 230, 3, 0xFF6A2A44);
    return img;
}

Image Plaque() {
    Image img(100, 100);
    FillRoundRect(img, 4, 4, 96, 96, 12, 0xFFD8D0C0, 0xFF9A9080);
    Bevel(img, 4, 4, 96, 96, 12, 4, 0.4f);
    FillDisc(img, 50, 50, 26, 0xFF5A5048, 0xFF3A3430);
    return img;
}

Image Hole() {
    Image img(100, 50);
    FillEllipse(img, 50, 25, 46, 20, 0xFF3A2A1A);
    // The darker inner ellipse is set 3 pixels low, so the far wall looks deeper than the near one
    // and the hole seems to have depth.
    FillEllipse(img, 50, 28, 36, 14, 0xFF1A120A);
    return img;
}

Image Blade(bool sword) {
    Image img(40, 130);
    if (sword) {
        FillPolygon(img, {14, 30, 20, 0, 26, 30, 26, 100, 14, 100}, 0xFFE8ECF4);
        Line(img, 4, 100, 36, 100, 6, 0xFFC8A040);
        Line(img, 20, 100, 20, 128, 6, 0xFF6A4420);
    } else {
        FillPolygon(img, {10, 8, 30, 8, 24, 128, 16, 128}, 0xFF7A5030);
        for (int k = 0; k < 5; ++k) FillDisc(img, 20, 16.0f + 14 * k, 4, 0xFF5A3A20, 0xFF4A2A18);
    }
    return img;
}

// A close-up: a niche in the scene's stone or water, framed elsewhere.
Image Niche(uint32_t light, uint32_t dark) {
    Image img(400, 300);
    FillRoundRect(img, 4, 4, 396, 296, 26, light, dark);
    // The recess is the panel's dark colour taken 40 percent towards black, and the floor is
    // halfway between light and dark, so one pair of colours is enough for a whole niche.
    FillEllipse(img, 200, 170, 160, 110, Mix(dark, 0xFF000000, 0.4f));
    FillEllipse(img, 200, 236, 150, 36, Mix(light, dark, 0.5f));
    return img;
}

// The items, 96 x 96 each, cut into three upright bands by the descriptors.
Image Item(int kind) {
    Image img(96, 96);
    // The kind is also the number in the file name. Values 0 to 18 have their own case and the
    // rest fall to the coin, so a new item needs a case here and a higher limit in
    // WriteHeroSceneArt's loop.
    switch (kind) {
        case 0:  // amber
            FillDisc(img, 48, 48, 36, 0xFFFFD070, 0xFFC07010);
            DiscBevel(img, 48, 48, 36, 4, 0.5f);
            Line(img, 40, 28, 56, 50, 4, 0xFFFFF0B0);
            Line(img, 56, 50, 42, 70, 4, 0xFFFFF0B0);
            break;
        case 1:  // spindle and thread
            Line(img, 48, 6, 48, 90, 4, 0xFF8A5A2A);
            FillEllipse(img, 48, 48, 22, 30, 0xFFE0E0F0);
            for (int k = 0; k < 6; ++k) Line(img, 28, 30.0f + 7 * k, 68, 34.0f + 7 * k, 1.5f, 0xFFA0A0C0);
            break;
        case 2:  // weights
            FillRoundRect(img, 14, 50, 44, 88, 4, 0xFFE8C050, 0xFF9A7010);
            FillRoundRect(img, 52, 34, 84, 88, 4, 0xFFE8C050, 0xFF9A7010);
            FillRing(img, 29, 46, 5, 8, 0xFF9A7010);
            FillRing(img, 68, 30, 5, 8, 0xFF9A7010);
            break;
        case 3:  // hammer
            Line(img, 30, 88, 58, 30, 7, 0xFF8A5A2A);
            FillPolygon(img, {40, 12, 88, 36, 78, 56, 30, 32}, 0xFF70707C);
            break;
        case 4:  // seal
            FillDisc(img, 48, 48, 38, 0xFFF06040, 0xFFA02010);
            DiscBevel(img, 48, 48, 38, 4, 0.5f);
            FillPolygon(img, {48, 22, 56, 44, 78, 46, 60, 58, 66, 80, 48, 66, 30, 80, 36, 58, 18, 46, 40, 44}, 0xFFFFE0A0);
            break;
        case 5:  // eye of the grai
            FillEllipse(img, 48, 48, 40, 24, 0xFFF8F4E8);
            FillDisc(img, 48, 48, 16, 0xFF60C0F0, 0xFF1A4A8A);
            FillDisc(img, 48, 48, 6, 0xFF101010, 0xFF101010);
            break;
        case 6:  // winged sandal
            FillPolygon(img, {10, 70, 70, 60, 88, 74, 14, 84}, 0xFFB07A40);
            FillPolygon(img, {30, 60, 20, 20, 54, 44}, 0xFFF8F8FF);
            FillPolygon(img, {44, 60, 44, 16, 68, 46}, 0xFFE8E8F4);
            break;
        case 7:  // mirror shield
            FillDisc(img, 48, 48, 40, 0xFFE0E8F4, 0xFF8090A8);
            FillRing(img, 48, 48, 36, 41, 0xFFC8A040);
            Glow(img, 36, 36, 16, 0xC0FFFFFF);
            break;
        case 8:  // sickle
            FillRing(img, 52, 44, 26, 34, 0xFFD8DCE4);
            // Erasing the ring's lower left quarter leaves the curved blade. The handle lies
            // within the erased area, so it has to be painted after this.
            img.FillRect(0, 44, 52, 96, 0);
            Line(img, 22, 50, 30, 90, 7, 0xFF6A4420);
            break;
        case 9:  // flower garland
            // Twelve flowers, 30 degrees apart, on a circle of radius 32.
            for (int k = 0; k < 12; ++k) {
                const float a = kPi / 6 * k;
                FillDisc(img, 48 + 32 * std::cos(a), 48 + 32 * std::sin(a), 8, 0xFFFFC0D8, 0xFFE06090);
            }
            break;
        case 10:  // pearl
            FillDisc(img, 48, 50, 30, 0xFFFFFFFF, 0xFFC8C0D8);
            Glow(img, 38, 40, 12, 0xE0FFFFFF);
            break;
        case 11:  // key
            FillRing(img, 30, 30, 10, 18, 0xFFE8C040);
            Line(img, 42, 42, 84, 84, 7, 0xFFE8C040);
            Line(img, 70, 70, 80, 60, 6, 0xFFE8C040);
            Line(img, 78, 78, 88, 68, 6, 0xFFE8C040);
            break;
        case 12:  // coral
            Line(img, 48, 92, 48, 40, 8, 0xFFF06070);
            Line(img, 48, 60, 24, 26, 6, 0xFFF06070);
            Line(img, 48, 54, 74, 18, 6, 0xFFF06070);
            Line(img, 28, 34, 14, 30, 4, 0xFFF06070);
            break;
        case 13:  // starfish
            FillPolygon(img, {48, 6, 58, 38, 92, 40, 64, 60, 74, 92, 48, 72, 22, 92, 32, 60, 4, 40, 38, 38}, 0xFFF09040);
            break;
        case 14:  // trident head
            for (float x : {20.0f, 48.0f, 76.0f}) FillPolygon(img, {x - 7, 56, x, 6, x + 7, 56}, 0xFFF0D060);
            Line(img, 18, 56, 78, 56, 7, 0xFFE8C040);
            Line(img, 48, 56, 48, 94, 7, 0xFFE8C040);
            break;
        case 15:  // golden apple
            FillDisc(img, 48, 54, 32, 0xFFFFE070, 0xFFD09010);
            Line(img, 48, 24, 52, 10, 4, 0xFF6A4420);
            FillEllipse(img, 62, 16, 12, 6, 0xFF4A9A3A);
            break;
        case 16:  // cup
            FillPolygon(img, {16, 16, 80, 16, 66, 56, 30, 56}, 0xFFE8C040);
            Line(img, 48, 56, 48, 80, 7, 0xFFC8A030);
            FillEllipse(img, 48, 84, 22, 6, 0xFFC8A030);
            break;
        case 17:  // lion skin
            FillEllipse(img, 48, 56, 40, 30, 0xFFD8A050);
            FillDisc(img, 48, 34, 22, 0xFFC88030, 0xFF8A5018);
            FillDisc(img, 40, 32, 3, 0xFF202020, 0xFF202020);
            FillDisc(img, 56, 32, 3, 0xFF202020, 0xFF202020);
            break;
        case 18:  // bow
            FillRing(img, 70, 48, 36, 42, 0xFF8A5A2A);
            // Cuts the ring at x = 64 and keeps its left arc as the bow. The string at x = 66 and
            // part of the arrow lie in the erased strip, so both must follow.
            img.FillRect(64, 0, 96, 96, 0);
            Line(img, 66, 8, 66, 88, 2, 0xFFF0F0F0);
            Line(img, 20, 48, 86, 48, 3, 0xFF6A4420);
            break;
        default:  // gold coin
            FillDisc(img, 48, 48, 34, 0xFFFFE890, 0xFFC89020);
            DiscBevel(img, 48, 48, 34, 4, 0.5f);
            FillRing(img, 48, 48, 20, 23, 0xFF9A6A10);
            break;
    }
    return img;
}

// A short sound per name: a few notes whose pitch and pace come from the name.
std::vector<float> Chime(const std::string& name) {
    // This is the 32-bit FNV-1a hash, with its standard start value and prime. The same name
    // therefore gives the same sound on each run, and a renamed sound changes its tune. The cast
    // to unsigned char keeps bytes above 127 from being sign-extended.
    unsigned h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The base pitch is 260 to 679 Hz, and higher bits of the hash choose one to three notes.
    const double base = 260.0 + (h % 420);
    const int notes = 1 + static_cast<int>((h >> 9) % 3);
    // The buffer has 0.12 seconds to spare after the last note: three notes end at 0.59 seconds in
    // a buffer of 0.71.
    std::vector<float> out = Silence(0.12 * notes + 0.35);
    // Each note is a fifth of the base higher than the one before: from 300 Hz come 360 and 420.
    for (int i = 0; i < notes; ++i) AddTone(out, 0.12 * i, 0.35, base * (1.0 + 0.2 * i), 0.2f, 9);
    return out;
}

}  // namespace

bool WriteHeroSceneArt(const std::string& game_dir) {
    // This is a prefix, not just a folder: job names are appended directly, as in hs_anvil.png.
    const std::string dir = game_dir + "textures/ispy/hs_";
    struct Job {
        const char* name;
        // Painters without parameters are stored as they are, while lambdas fix the arguments of
        // the others. Nothing is painted until the loop below calls draw.
        std::function<Image()> draw;
    };
    const std::vector<Job> jobs = {
        {"zeus_back", [] { return Back(0xFF4A7AC8, 0xFFF8D8A0, 0xFFB8C070, 0xFF7A8A40, 31); }},
        {"perseus_back", [] { return Back(0xFF2A2A40, 0xFF6A5A70, 0xFF4A4438, 0xFF2A2620, 32); }},
        {"poseidon_back", [] { return Back(0xFF1A5A8A, 0xFF2A8AAA, 0xFFD8C890, 0xFF9A8A5A, 33); }},
        {"heracles_back", [] { return Back(0xFF6AA8E8, 0xFFE8F0F8, 0xFF8AC060, 0xFF4A8A30, 34); }},
        {"hills_1", [] { return Hills(1); }}, {"hills_2", [] { return Hills(2); }},
        {"figure", [] { return Figure(false); }}, {"figure_up", [] { return Figure(true); }}, {"seated", Seated},
        {"column", [] { return Column(false); }}, {"column_broken", [] { return Column(true); }},
        {"temple", Temple}, {"rainbow", Rainbow}, {"cloud_band", CloudBand},
        {"puff_1", [] { return Puff(3); }}, {"puff_2", [] { return Puff(4); }}, {"fog", Fog}, {"fire", Fire},
        {"amber", [] { return Jewel(0xFFFFD070, 0xFFB06010); }}, {"scales", Scales}, {"anvil", Anvil},
        {"road", Road}, {"rock", [] { return Rock(0xFFB0A898, 0xFF746C60); }}, {"rune", Rune}, {"hand", Hand},
        {"snakes", Snakes}, {"wall", [] { return Wall(false); }}, {"wall_broken", [] { return Wall(true); }},
        {"scum", Scum}, {"sceptre", [] { return Stick(0xFFE8C040, true); }},
        {"spear", [] { return Stick(0xFF8A6A3A, false); }}, {"garland", Garland}, {"seaweed", Seaweed},
        {"bubbles", Bubbles}, {"ship", Ship}, {"eye_shut", [] { return Eye(false); }},
        {"eye_open", [] { return Eye(true); }}, {"chest", [] { return Chest(false); }},
        {"chest_open", [] { return Chest(true); }}, {"shell", [] { return Shell(false); }},
        {"shell_open", [] { return Shell(true); }}, {"trident", Trident}, {"octopus", Octopus}, {"cage", Cage},
        {"mermaid", Mermaid}, {"fish", Fish}, {"fountain", [] { return Fountain(false); }},
        {"fountain_full", [] { return Fountain(true); }}, {"stand", Stand},
        {"apples", [] { return Heap(0xFFFFE070, 0xFFD09010); }}, {"coins", [] { return Heap(0xFFFFF0A0, 0xFFB08010); }},
        {"jug", Jug}, {"cloth", Cloth}, {"plaque", Plaque}, {"hole", Hole}, {"sword", [] { return Blade(true); }},
        {"club", [] { return Blade(false); }},
        {"niche_zeus", [] { return Niche(0xFFE8DCC0, 0xFF9A8A6A); }},
        {"niche_perseus", [] { return Niche(0xFF7A7470, 0xFF3A3430); }},
        {"niche_poseidon", [] { return Niche(0xFF4A9AB8, 0xFF1A4A6A); }},
        {"niche_heracles", [] { return Niche(0xFFB8A078, 0xFF6A5438); }},
    };
    bool ok = true;
    // Each picture is painted, written and dropped before the next, so the images aren't all held
    // in memory together.
    for (const Job& job : jobs) ok = WritePng(dir + job.name + ".png", job.draw()) && ok;
    // The limit has to match the kinds Item knows: 0 to 18, plus the coin as 19.
    for (int kind = 0; kind < 20; ++kind) ok = WritePng(dir + "item_" + std::to_string(kind) + ".png", Item(kind)) && ok;
    static const char* const kSounds[] = {
        "w_zeus_pattern_place", "w_zeus_cloto", "w_zeus_femida_weights", "w_zeus_gefest", "w_zeus_seal",
        "w_zeus_pillar_move", "w_zeus_fall_move", "w_zeus_surr_wind", "w_perseus_grai", "w_perseus_aid",
        "w_perseus_germes", "w_perseus_aphrodite", "w_perseus_medusa", "w_perseus_pillar", "w_perseus_stone",
        "w_perseus_scum", "w_perseus_surr_wind", "w_poseidon_octopus_cage", "w_poseidon_fish_fire",
        "w_poseidon_statue_fire", "w_poseidon_mermaid_app", "w_poseidon_chest_open", "w_poseidon_shell_open",
        "w_poseidon_eye", "w_poseidon_surr_water", "w_heracles_cup", "w_heracles_pot", "w_heracles_statue",
        "w_heracles_obelisk", "w_heracles_slot", "w_heracles_hole", "w_heracles_twig", "w_heracles_jug1",
        "w_heracles_jug2", "w_heracles_surr_birds"};
    // The name serves both as the file name and as the seed of the tune.
    for (const char* name : kSounds) ok = WriteWav(game_dir + "sounds/ispy/" + name + ".wav", Chime(name)) && ok;
    return ok;
}

}  // namespace assets
