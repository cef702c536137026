/*
 * Paints one 1024 x 512 sprite sheet per palette and synthesises six short mono sounds, all from
 * fixed seeds and formulas. WriteBackgroundSheets walks the palettes; DrawSheet hands each drawing
 * function a Cell, and those functions build their shapes from discs, ellipses, rectangles or
 * single pixels, which reach the image through Cell::Put and Blend. When all cells are drawn,
 * BleedIntoClear and then Extrude prepare their edges for filtered scaling. The sound functions
 * return float samples, which WriteWav clamps and stores as 16-bit values.
 */
#include "tools/make_assets/background_sheets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {

const float kPi = 3.14159265f;

// Channels run from 0 to 1, but Scale and Mix may leave that range; Argb clamps them when a pixel
// is stored.
struct Rgb {
    float r, g, b;
};

// A t above 1 runs on past b instead of stopping there, so callers rely on the later clamp in
// Argb.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
// Bits above the low 24 are ignored, which lets Blend pass a whole ARGB pixel to read its colour.
Rgb Hex(uint32_t rgb) { return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f}; }

uint32_t Argb(float alpha, Rgb c) {
    // Adding 0.5 rounds to the nearest byte instead of cutting down: 0.5 becomes 127.5 + 0.5 =
    // 128. The clamp comes first, so no channel can spill into its neighbour's bits.
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(alpha) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Paints over what is there (straight alpha), so shapes can be layered.
void Blend(Image& image, int x, int y, float alpha, Rgb c) {
    // Pixels that get no alpha are left untouched, at full zero if nothing was drawn there.
    // BleedIntoClear depends on that zero to recognise clear pixels.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || alpha <= 0) return;
    alpha = std::min(alpha, 1.0f);
    uint32_t& p = image.At(x, y);
    const float da = ((p >> 24) & 255) / 255.0f;
    const Rgb d = Hex(p);
    // The old pixel counts only for what the new paint lets through. Half-transparent paint over a
    // clear pixel gives alpha 0.5 and the paint's own colour, undarkened; over an opaque pixel it
    // gives alpha 1 and the average of both colours.
    const float out_a = alpha + da * (1 - alpha);
    if (out_a <= 0) return;
    // Dividing by the resulting alpha turns the weighted sum back into a straight colour.
    const Rgb out = {(c.r * alpha + d.r * da * (1 - alpha)) / out_a, (c.g * alpha + d.g * da * (1 - alpha)) / out_a,
                     (c.b * alpha + d.b * da * (1 - alpha)) / out_a};
    p = Argb(out_a, out);
}

// A cell of the sheet; shapes are drawn in cell coordinates.
struct Cell {
    // Not owned: the image must outlive the cell. Copies of a cell draw into the same image.
    Image* image;
    int x0, y0, w, h;
    void Put(int x, int y, float alpha, Rgb c) const {
        // Clipping to the cell, not just to the image, keeps a shape that is too large from
        // painting over the neighbouring sprite.
        if (x >= 0 && y >= 0 && x < w && y < h) Blend(*image, x0 + x, y0 + y, alpha, c);
    }
    // A disc with a soft rim one pixel wide.
    void Disc(float cx, float cy, float r, Rgb c, float alpha = 1) const {
        // The cast cuts towards zero, so a negative start may skip a row, but only one above the
        // cell that Put would drop anyway.
        for (int y = static_cast<int>(cy - r - 1); y <= cy + r + 1; ++y)
            for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; ++x) {
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                // Coverage is one half where the pixel's centre lies exactly on the radius, full
                // half a pixel inside and zero half a pixel outside.
                Put(x, y, alpha * std::clamp(r - d + 0.5f, 0.0f, 1.0f), c);
            }
    }
    void Ellipse(float cx, float cy, float rx, float ry, Rgb c, float alpha = 1) const {
        for (int y = static_cast<int>(cy - ry - 1); y <= cy + ry + 1; ++y)
            for (int x = static_cast<int>(cx - rx - 1); x <= cx + rx + 1; ++x) {
                const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Here d is 1 on the outline, whatever the direction. Scaling by the shorter
                // radius makes the soft rim one pixel wide across the short axis and wider along
                // the long one: with radii 22 and 9 it is about 2.4 pixels wide at the left and
                // right ends.
                Put(x, y, alpha * std::clamp((1 - d) * std::min(rx, ry) + 0.5f, 0.0f, 1.0f), c);
            }
    }
    // A rectangle; a pixel it covers in part takes that part, so slanted
    // shapes built of thin rectangles keep smooth edges.
    void Rect(float x0f, float y0f, float x1f, float y1f, Rgb c, float alpha = 1) const {
        for (int y = static_cast<int>(std::floor(y0f)); y < y1f; ++y) {
            // The overlap of the pixel's row with the rectangle. A top edge at 10.8 gives row 10 a
            // cover of 0.2 and row 11 a full 1, and the product with the horizontal cover is the
            // area covered.
            const float cover_y = std::min(y + 1.0f, y1f) - std::max(static_cast<float>(y), y0f);
            for (int x = static_cast<int>(std::floor(x0f)); x < x1f; ++x) {
                const float cover_x = std::min(x + 1.0f, x1f) - std::max(static_cast<float>(x), x0f);
                Put(x, y, alpha * cover_x * cover_y, c);
            }
        }
    }
};

// Smooth noise that repeats every `period` (whole cells), from 0 to 1.
float PeriodicNoise(float x, int period, uint32_t seed) {
    // Turns a lattice index into a fixed value from 0 to 1. The arithmetic is unsigned so that
    // overflow wraps, and the same index and seed give the same value on every run.
    auto hash = [seed](int i) {
        uint32_t h = static_cast<uint32_t>(i) * 374761393u + seed * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
    };
    const int i = static_cast<int>(std::floor(x));
    const float f = x - i;
    // Smoothstep: its slope is zero at both lattice points, so neighbouring stretches join without
    // a kink.
    const float t = f * f * (3 - 2 * f);
    // Wrapping both indices makes the noise tile: with period 16, x = 15.5 blends the values of
    // points 15 and 0. Adding the period before the second remainder keeps negative indices in
    // range. The period must be above zero.
    const int a = ((i % period) + period) % period, b = (((i + 1) % period) + period) % period;
    return hash(a) + (hash(b) - hash(a)) * t;
}

// Three layers of noise, finer and weaker each time. The weights add up to 1, so the result stays
// from 0 to 1. DrawRidge passes a period of 1 << 20, while even its finest layer crosses fewer
// than a hundred lattice points in a cell, so no ridge repeats itself.
float Ridge(float x, int period, uint32_t seed) {
    return 0.6f * PeriodicNoise(x, period, seed) + 0.3f * PeriodicNoise(x * 2.3f, period * 4, seed + 1) +
           0.1f * PeriodicNoise(x * 5.1f, period * 16, seed + 2);
}

// Chooses the branch in DrawFigure. The humanoid, horned and satyr shapes share the default branch
// and differ by small additions.
enum Figure { kHumanoid, kHorned, kSerpent, kOctopus, kSatyr };

// All that sets one sheet apart from another. The table below fills the fields by position, so a
// field added or moved here must be added or moved in every row.
struct Palette {
    // Becomes part of the PNG's file name, and DrawSheet compares it to decide which sheets get no
    // snow.
    const char* kind;
    uint32_t sky_top, sky_bottom, hill, mountain, front, water, mist, accent, figure, foliage;
    // Adds stars to the sky cell; the other cells do not look at it.
    bool night;
    Figure figure_shape;
    // Starts the noise and the stars, with a different offset for each use. DrawFigure also tests
    // it: a humanoid with seed 3 gets a disc above its head, so renumbering changes more than the
    // random shapes.
    uint32_t seed;
};

const Palette kPalettes[] = {
    {"atlant", 0x3C78C8, 0xF0D8A8, 0x6E8C46, 0x8C8CA0, 0x3C4A28, 0x3C6E96, 0xF4F0E8, 0xFFD45A, 0x5A4A3C, 0x4E8A32, false, kHumanoid, 3},
    {"bonus", 0x28285A, 0xC86E5A, 0x46465A, 0x5A5070, 0x1E1E2C, 0x2A3C64, 0xC8C0D8, 0xFFE08C, 0x303040, 0x2E5A3A, true, kHumanoid, 13},
    {"cave", 0x1C1428, 0x50345A, 0x3C2C46, 0x4A3A58, 0x140E1C, 0x28324A, 0x9C88B4, 0xFF8C3C, 0x2C5A3C, 0x3C5A46, true, kSerpent, 8},
    {"lab", 0x10242C, 0x2E5A64, 0x24404A, 0x30505A, 0x0C1A20, 0x1E4650, 0x9CD8D8, 0x8CF0FF, 0x1C3038, 0x2E6458, true, kHumanoid, 10},
    {"favn", 0x5AA0C8, 0xD8EEC8, 0x5A9640, 0x70A070, 0x284A1E, 0x3C8278, 0xEAF4E0, 0xFFF0A0, 0x6A4A2E, 0x3E8A2A, false, kSatyr, 24},
    {"octopus", 0x0A2846, 0x2A7896, 0x1E5064, 0x24586E, 0x0E2A36, 0x3C96B4, 0xA8DCEC, 0xFFF0B4, 0x8C3C5A, 0x2E8C5A, false, kOctopus, 21},
    {"hydra", 0x080C28, 0x3A3264, 0x1E2440, 0x2A3050, 0x0E1220, 0x1E3464, 0xA0A8D0, 0xFFF8D0, 0x2C4A3A, 0x24402E, true, kSerpent, 15},
    {"cyclop", 0x64A0DC, 0xE6F0DC, 0x78A048, 0x96A0AA, 0x466428, 0x4682AA, 0xF4F4F0, 0xFFE678, 0x8C6446, 0x3C7828, false, kHumanoid, 17},
    {"meadow", 0x78B4F0, 0xF8F4D0, 0x8CC050, 0xA8B4C0, 0x507A2C, 0x5A9AC8, 0xFFFFFF, 0xFF8CB4, 0x8C8C96, 0x5AA032, false, kHumanoid, 7},
    {"coast", 0x5096DC, 0xDCEEF4, 0xB4A070, 0x8C9AA0, 0x3C5A2E, 0x2C78B4, 0xF8F8FF, 0xFFFFFF, 0x4A4A46, 0x3C7A32, false, kHumanoid, 9},
    {"poseidon", 0x06304E, 0x1E7AA0, 0x14465A, 0x1C5064, 0x0A2430, 0x46AAD2, 0xB4E6F4, 0xE6FAFF, 0x2A4A64, 0x2E8266, false, kHumanoid, 11},
    {"minotaur", 0x3C1E3C, 0xE0784A, 0x6A3C2E, 0x5A4050, 0x2A1814, 0x5A3C46, 0xE6C8BE, 0xFFB43C, 0x4A2C24, 0x4A5A2C, true, kHorned, 18},
    {"pompeii", 0x2A1A1E, 0xC8643A, 0x4A3028, 0x5A3A30, 0x22160E, 0x643228, 0xB4A0A0, 0xFF7A1E, 0x3C2A22, 0x5A6A2C, true, kHumanoid, 6},
    {"ehidna", 0x1E3230, 0x6A8C78, 0x2C463C, 0x3A5A4E, 0x14241E, 0x2C5A50, 0xC8DCD2, 0xC8FF8C, 0x3A5A2C, 0x2E5A34, true, kSerpent, 23},
    {"olimp", 0x4690E6, 0xF0F4FA, 0xA0A8B4, 0xC8CCD8, 0x6A6E78, 0x5A8CC8, 0xFFFFFF, 0xFFE88C, 0x8C8C96, 0x70905A, false, kHumanoid, 22},
    // The sea, temple, fog and vortex scenes: day, dusk and night skies.
    {"serene", 0x5AA8E6, 0xFCE6C4, 0xC8B48C, 0x8CA0B4, 0x5A7A46, 0x2A82BE, 0xFFFFFF, 0xF0F0F0, 0x6E4A32, 0x4A8A3C, false, kHumanoid, 14},
    {"stimf", 0x7A6E8C, 0xE6C8A8, 0x6A7A5A, 0x8A8098, 0x3A4630, 0x4A6A78, 0xE6E0E8, 0x3C3440, 0x4A3A30, 0x3A5A32, false, kHumanoid, 16},
    {"sea_boats", 0x3C8CD2, 0xD8ECF8, 0xB4A070, 0x8C9AA0, 0x3C5A2E, 0x1E6EAA, 0xF8FCFF, 0xF8F8F8, 0x7A4A2A, 0x3C7A32, false, kHumanoid, 1},
    {"sea_boats_blue", 0x142C6A, 0x6E8CC8, 0x4A5A78, 0x3C4A6E, 0x1E2840, 0x143C82, 0xC8D8F0, 0xDCE8FF, 0x4A3A3C, 0x2A4A3C, true, kHumanoid, 2},
    {"ship", 0x0C3A5A, 0x3C8CAA, 0x1E5064, 0x24586E, 0x0E2A36, 0x2A78A0, 0xB4E6F4, 0xE6FAFF, 0x6A4A32, 0x2E8266, false, kHumanoid, 12},
    {"stix", 0x1A1A28, 0x5A4A6A, 0x2C2A3A, 0x3A3448, 0x141420, 0x2A3A4A, 0xA8A8C0, 0x8CC8B4, 0x4A3A2A, 0x2A3A2C, true, kHumanoid, 19},
    {"vortex", 0x1E2A4A, 0x8A7AA8, 0x3A3A52, 0x5A5470, 0x22222E, 0x2A4A6A, 0xD0C8E6, 0xB4A0FF, 0x3A3446, 0x3A4A3A, false, kHumanoid, 20},
    {"zeus_day", 0x3C8CE6, 0xF4E8C8, 0x8CAA5A, 0xB4B4BE, 0x4A6A32, 0x4A8AC8, 0xFFFFFF, 0xFFE070, 0x6A5A46, 0x4A8A3A, false, kHumanoid, 4},
    {"zeus_night", 0x080A24, 0x2A3464, 0x1E2A2E, 0x2A3040, 0x101418, 0x1A2A4A, 0x8A94B4, 0xFFF4C8, 0x2A2A2E, 0x1E3A2A, true, kHumanoid, 5},
};

// A horizontal band that tiles left to right: soft mist, densest in the
// middle of its height. Its top and its bottom each wander on their own, so
// no edge of it reads as a ruled line; both reach clear before the cell ends.
void DrawMistBand(const Cell& c, const Palette& p) {
    const Rgb mist = Hex(p.mist);
    for (int x = 0; x < c.w; ++x) {
        // The period is the number of noise cells across the band, 1024 / 64 = 16, so the right
        // edge meets the left. That needs a width that is a multiple of 64. At a height of 64 the
        // top stays within rows 2 to 19 and the bottom within 45 to 62, so the two never cross and
        // the division below is by at least 26.
        const float top = 2 + 17 * PeriodicNoise(x / 64.0f, c.w / 64, p.seed + 11);
        const float bottom = c.h - 2 - 17 * PeriodicNoise(x / 64.0f, c.w / 64, p.seed + 13);
        const float density = 0.25f + 0.4f * PeriodicNoise(x / 32.0f, c.w / 32, p.seed + 12);
        for (int y = 0; y < c.h; ++y) {
            if (y <= top || y >= bottom) continue;
            // The sine is zero at both edges and 1 midway; squaring it below flattens the fade, so
            // a quarter of the way down the mist has half its density.
            const float bell = std::sin(kPi * (y - top) / (bottom - top));
            c.Put(x, y, density * bell * bell, mist);
        }
    }
}

// Water that tiles left to right: a gradient with rolling highlights.
void DrawWaterBand(const Cell& c, const Palette& p) {
    const Rgb water = Hex(p.water), light = Mix(Hex(p.water), Rgb{1, 1, 1}, 0.55f);
    for (int y = 0; y < c.h; ++y) {
        // Darkens row by row, towards 55 percent of the water colour at the foot.
        const Rgb base = Mix(water, Scale(water, 0.55f), y / static_cast<float>(c.h));
        for (int x = 0; x < c.w; ++x) {
            // Over 1024 pixels the two sines make 8 and 5 whole turns, which is what lets the band
            // tile. Changing the width or these factors must keep the counts whole. The row terms
            // shift the phase, so the highlights slant.
            const float crest = std::sin(2 * kPi * (x / 128.0f * 1 + y * 0.13f)) *
                                std::sin(2 * kPi * (x / 1024.0f * 5 + y * 0.05f));
            // Alpha climbs over the first three rows, 0, 1/3, 2/3 and then full, so the water has
            // no hard upper edge.
            const float top_edge = std::clamp(y / 3.0f, 0.0f, 1.0f);
            // Only the tops of the waves are lit: the blend starts from zero at 0.7 and reaches
            // 0.9 at a crest of 1, so highlights grow out of the base without an outline.
            c.Put(x, y, 0.92f * top_edge, crest > 0.7f ? Mix(base, light, (crest - 0.7f) * 3) : base);
        }
    }
}

void DrawSky(const Cell& c, const Palette& p) {
    std::minstd_rand rng(p.seed);
    for (int y = 0; y < c.h; ++y) {
        // The exponent holds the top colour longer: halfway down, the blend has reached only about
        // 0.41. Dividing by height minus one makes the last row exactly the bottom colour.
        const Rgb row = Mix(Hex(p.sky_top), Hex(p.sky_bottom), std::pow(y / static_cast<float>(c.h - 1), 1.3f));
        for (int x = 0; x < c.w; ++x) c.Put(x, y, 1, row);
    }
    if (!p.night) return;
    for (int i = 0; i < 60; ++i) {
        // Stars keep to the upper two thirds of the cell. Each takes three draws in a fixed order,
        // place and then brightness, so another draw in between would move all later stars.
        const int x = static_cast<int>(rng() % c.w), y = static_cast<int>(rng() % (c.h * 2 / 3));
        c.Put(x, y, 0.4f + (rng() % 60) / 100.0f, Rgb{1, 1, 0.9f});
    }
}

// Ground under a ridge line, darker downwards, transparent above. The line
// is sampled four times across each pixel, so steep slopes stay smooth.
// Snow caps the peaks that rise above the snow line, deeper on the higher
// ones; a cap's foot follows the ridge smoothed over a few pixels, so it
// ends in a soft curve rather than in steps that copy every notch of the
// rock. A massif's line comes down to the cell's foot at both ends, so a
// piece of it drawn beside others has slopes there instead of a cut.
void DrawRidge(const Cell& c, uint32_t colour, float base, float amplitude, float wavelength, uint32_t seed,
               bool peaks, bool snow = false, bool massif = false) {
    const Rgb col = Hex(colour);
    auto top_at = [&](float x) {
        float r = Ridge(x / wavelength, 1 << 20, seed);
        // Folds the noise around its middle: 0.5 becomes a peak of 1, while 0 and 1 both become
        // valleys. The fold leaves sharp crests where plain noise gives rounded hills.
        if (peaks) r = 1 - std::fabs(2 * r - 1);
        const float top = base - amplitude * r;
        if (!massif) return top;
        // An arch that is 0 at both ends and 1 in the middle; the power below 1 makes it climb
        // quickly, so most of the massif keeps its height. The inner max matters at the right end,
        // where the rounded pi makes the sine slightly negative and pow would return NaN.
        const float ends = std::pow(std::max(0.0f, std::sin(kPi * std::clamp((x - 1) / (c.w - 2), 0.0f, 1.0f))), 0.7f);
        // Scales the height above the cell's foot. With an arch of 0 the line lies at the foot and
        // nothing is drawn in that column.
        return c.h - (c.h - top) * ends;
    };
    const float deepest_cap = 9;
    for (int x = 0; x < c.w; ++x) {
        float tops[4];
        // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel's width.
        for (int k = 0; k < 4; ++k) tops[k] = top_at(x + (k + 0.5f) / 4);
        const float top = top_at(x + 0.5f);
        float smooth_top = 0;
        // The mean of 21 samples, ten pixels to either side, is used only to place the foot of the
        // snow.
        for (int k = -10; k <= 10; ++k) smooth_top += top_at(x + 0.5f + k) / 21;
        // The snow line itself wanders, so a cap that reaches it has no
        // level foot either.
        const float snow_line = c.h * (0.36f + 0.08f * PeriodicNoise(x / 14.0f, 1 << 20, seed + 7));
        // The cap is as deep as the mountain rises above the snow line, up to nine rows. With the
        // snow line at row 38, a smoothed ridge at row 20 has its foot at 29, and one at row 34
        // has it at 38.
        const float cap_foot = smooth_top + std::clamp(snow_line - smooth_top, 0.0f, deepest_cap);
        for (int y = 0; y < c.h; ++y) {
            float a = 0;
            // Averages how much of this pixel lies below each of the four samples. A sample at
            // 10.25 fills three quarters of row 10 and all of row 11.
            for (float t : tops) a += std::clamp(y + 1 - t, 0.0f, 1.0f) / 4;
            const float shade = 1.1f - 0.45f * (y - top) / c.h;
            Rgb px = Scale(col, shade);
            // Snow fades in over two rows above the foot and stops at 75 percent white, so the
            // shading of the rock still shows through.
            if (snow) px = Mix(px, Rgb{1, 1, 1}, 0.75f * std::clamp((cap_foot - (y + 0.5f)) / 2, 0.0f, 1.0f));
            c.Put(x, y, a, px);
        }
    }
}

void DrawCloud(const Cell& c, const Palette& p) {
    const Rgb white = Mix(Hex(p.mist), Rgb{1, 1, 1}, 0.4f), shade = Mix(Hex(p.mist), Hex(p.sky_top), 0.35f);
    const float puffs[][3] = {{30, 40, 18}, {52, 30, 22}, {78, 34, 20}, {100, 42, 15}, {64, 44, 18}};
    // All shadows go down before any white puff. In a single loop the shadow of a later puff would
    // darken the one before it; this way the shade shows only along the lower edge of the cloud.
    for (const auto& f : puffs) c.Disc(f[0], f[1] + 3, f[2], shade, 0.9f);
    for (const auto& f : puffs) c.Disc(f[0] - 2, f[1], f[2] - 2, white, 0.95f);
}

void DrawTree(const Cell& c, const Palette& p) {
    const Rgb trunk = Scale(Hex(p.figure), 0.8f), leaf = Hex(p.foliage);
    c.Rect(28, 70, 36, 128, trunk);
    const float blobs[][3] = {{32, 36, 22}, {18, 56, 16}, {46, 56, 16}, {32, 64, 18}, {32, 20, 14}};
    // The same two layers as in the cloud: dark blobs first, then smaller ones moved up and left,
    // which leaves a shaded rim at the lower right. The trunk is drawn earlier so that the leaves
    // hide its top.
    for (const auto& b : blobs) c.Disc(b[0], b[1] + 2, b[2], Scale(leaf, 0.7f));
    for (const auto& b : blobs) c.Disc(b[0] - 2, b[1] - 2, b[2] - 3, leaf);
}

void DrawFigure(const Cell& c, const Palette& p) {
    const Rgb body = Hex(p.figure), dark = Scale(Hex(p.figure), 0.6f), accent = Hex(p.accent);
    switch (p.figure_shape) {
        case kOctopus:
            for (int t = 0; t < 6; ++t) {
                for (int y = 60; y < 126; ++y) {
                    // Each arm is a chain of discs, one per row, shifted in phase by its number so
                    // the arms do not sway alike. The radius shrinks from 5 to about 1.8, and the
                    // centres stay between x = 12 and 118, inside the cell.
                    const float x = 20 + t * 18 + 8 * std::sin(y * 0.12f + t);
                    c.Disc(x, static_cast<float>(y), 5 - (y - 60) * 0.05f, dark);
                }
            }
            c.Ellipse(64, 44, 40, 36, body);
            c.Ellipse(52, 34, 14, 10, Scale(body, 1.25f), 0.5f);
            break;
        case kSerpent:
            // From a thin tail low in the cell up to the neck, all inside the
            // cell so nothing of it is cut by the cell's edge.
            for (int i = 0; i < 120; ++i) {
                const float t = i / 120.0f;
                // The body swells from 2 at the tail to 10 a third of the way along, then narrows
                // to about 8 at the neck.
                const float r = 2 + 9 * std::min(1.0f, t * 3) - 3 * t;
                c.Disc(20 + t * 80 + 14 * std::sin(t * 9), 112 - t * 87 + 8 * std::cos(t * 7), r, body);
            }
            c.Ellipse(102, 22, 16, 11, body);
            c.Disc(108, 18, 3, accent);
            break;
        default: {
            // A standing figure: legs, body, arms, head.
            c.Rect(48, 84, 58, 126, dark);
            c.Rect(70, 84, 80, 126, dark);
            c.Ellipse(64, 70, 22, 26, body);
            c.Rect(36, 52, 44, 92, body);
            c.Rect(84, 52, 92, 92, body);
            c.Disc(64, 30, 14, body);
            if (p.figure_shape == kHorned) {
                for (int i = 0; i < 12; ++i) {
                    // Twelve overlapping discs step outwards and up by one pixel each, from (52,
                    // 20) to (41, 9); the second row mirrors them about x = 64.
                    c.Disc(52 - i, 20.0f - i, 3, Hex(0xE8DCC8));
                    c.Disc(76 + i, 20.0f - i, 3, Hex(0xE8DCC8));
                }
            }
            if (p.figure_shape == kSatyr) c.Ellipse(64, 112, 20, 14, Scale(body, 0.8f));  // furry legs
            if (p.figure_shape == kHumanoid && p.seed == 3) c.Disc(64, 10, 11, Mix(accent, body, 0.3f));  // the sky sphere
            // The eyes come last so that no addition above can cover them.
            c.Disc(59, 28, 2, accent);
            c.Disc(69, 28, 2, accent);
            break;
        }
    }
}

void DrawRadial(const Cell& c, Rgb colour, float power) {
    const float cx = c.w * 0.5f, cy = c.h * 0.5f, r = std::min(cx, cy);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            // The power sets how tight the glow is: halfway to the rim, 2 leaves an alpha of 0.25
            // and 3 leaves 0.125. The max handles the corners, where the distance passes 1.
            c.Put(x, y, std::pow(std::max(0.0f, 1 - d), power), colour);
        }
}

void DrawMoon(const Cell& c, const Palette& p) {
    // The halo must go first; drawn later it would wash over the disc and its spots.
    DrawRadial(c, Mix(Hex(p.accent), Rgb{1, 1, 1}, 0.5f), 3);
    c.Disc(32, 32, 18, Mix(Hex(p.accent), Rgb{1, 1, 1}, 0.7f));
    c.Disc(26, 28, 4, Rgb{0.8f, 0.8f, 0.75f}, 0.6f);
    c.Disc(38, 38, 3, Rgb{0.8f, 0.8f, 0.75f}, 0.6f);
}

void DrawBush(const Cell& c, const Palette& p) {
    const Rgb leaf = Hex(p.foliage);
    // A darker back layer in three alternating shades, so single clumps stay visible; the lighter,
    // smaller layer that follows leaves it showing around the edges.
    for (int i = 0; i < 9; ++i) c.Disc(14.0f + i * 12, 44 - 10 * std::sin(i * 0.4f), 16, Scale(leaf, 0.65f + 0.05f * (i % 3)));
    for (int i = 0; i < 7; ++i) c.Disc(20.0f + i * 14, 36 - 8 * std::sin(i * 0.5f), 10, leaf, 0.8f);
}

void DrawStones(const Cell& c, const Palette& p) {
    const Rgb stone = Mix(Hex(p.mountain), Rgb{0.5f, 0.5f, 0.5f}, 0.5f);
    c.Ellipse(30, 46, 26, 16, Scale(stone, 0.8f));
    c.Ellipse(70, 42, 30, 20, stone);
    c.Ellipse(104, 50, 20, 12, Scale(stone, 0.9f));
    c.Ellipse(64, 34, 14, 6, Scale(stone, 1.3f), 0.5f);
}

void DrawAlga(const Cell& c, const Palette& p) {
    for (int y = 0; y < c.h; ++y) {
        const float x = 16 + 7 * std::sin(y * 0.09f);
        // One disc per row makes an unbroken stem that thickens from 2 at the top to nearly 5 at
        // the foot. It sways between x = 9 and 23, so even the thickest part stays within the
        // 32-pixel cell.
        c.Disc(x, static_cast<float>(y), 2 + 3.0f * y / c.h, Hex(p.foliage));
    }
}

// A shaft of light, brightest a little below its top and fading out
// downwards; it fades in over its first rows, so it has no flat top.
void DrawRay(const Cell& c, const Palette& p) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const float across = 1 - std::fabs(x + 0.5f - c.w * 0.5f) / (c.w * 0.5f);
            const float down = (y + 0.5f) / c.h, fade_in = std::clamp(down / 0.2f, 0.0f, 1.0f);
            // The squared fade-in outruns the loss downwards until a fifth of the way down. There
            // the centre reaches its peak of about 0.55 * 0.8 = 0.44, then fades evenly to the
            // foot.
            c.Put(x, y, 0.55f * across * across * (1 - down) * fade_in * fade_in, Hex(p.accent));
        }
}

void DrawFlame(const Cell& c, const Palette& p) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const float t = y / static_cast<float>(c.h);
            // Half the flame's width in this row: zero at the tip and 14 pixels at most, reached
            // about 37 percent of the way down because of the 0.7 power.
            const float half = 14 * std::sin(kPi * std::pow(t, 0.7f));
            // The lower limit of 0.5 avoids a division by zero in the first row, where the width
            // is zero.
            const float d = std::fabs(x + 0.5f - 16) / std::max(half, 0.5f);
            // The mix can pass 1 near the edge of the upper part and go beyond the accent colour;
            // Argb clamps the result.
            if (d < 1) c.Put(x, y, 1 - d * d, Mix(Rgb{1, 1, 0.7f}, Hex(p.accent), d + 0.3f * (1 - t)));
        }
}

void DrawWindow(const Cell& c, const Palette& p) {
    c.Rect(4, 4, 28, 28, Scale(Hex(p.front), 0.6f));
    c.Rect(7, 7, 25, 25, Hex(p.accent));
    // The bars lie over the pane, so they must follow it.
    c.Rect(15, 7, 17, 25, Scale(Hex(p.front), 0.6f));
    c.Rect(7, 15, 25, 17, Scale(Hex(p.front), 0.6f));
}

void DrawShip(const Cell& c, const Palette& p) {
    const Rgb hull = Scale(Hex(p.figure), 0.7f);
    // Each row is 0.8 pixels shorter at both ends than the one above, from 10..118 down to about
    // 24..104. Rect's partial cover smooths the steps of the slant.
    for (int y = 40; y < 58; ++y) c.Rect(10.0f + (y - 40) * 0.8f, static_cast<float>(y), 118.0f - (y - 40) * 0.8f, y + 1.0f, hull);
    c.Rect(62, 4, 65, 40, hull);
    // The sail starts with no width in row 6, where nothing is drawn, and reaches about 34 pixels
    // in row 37.
    for (int y = 6; y < 38; ++y) c.Rect(66, static_cast<float>(y), 66 + (y - 6) * 1.1f, y + 1.0f, Hex(p.mist), 0.9f);
}

void DrawBuilding(const Cell& c, const Palette& p) {
    const Rgb wall = Mix(Hex(p.mountain), Hex(p.front), 0.4f);
    c.Rect(16, 30, 112, 128, wall);
    // The roof is stacked upwards from the wall, two pixels narrower on each side per row, and
    // ends four pixels wide in row 7.
    for (int y = 30; y > 6; --y) c.Rect(16 + (30 - y) * 2.0f, static_cast<float>(y), 112 - (30 - y) * 2.0f, y + 1.0f, Scale(wall, 0.8f));
    // Twelve lit windows, each 12 x 16, set 22 pixels apart across and 26 down; the last ends at
    // (104, 112), inside the wall.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) c.Rect(26 + col * 22.0f, 44 + row * 26.0f, 38 + col * 22.0f, 60 + row * 26.0f, Hex(p.accent), 0.85f);
}

void DrawColumn(const Cell& c, const Palette& p) {
    const Rgb stone = Mix(Hex(p.mountain), Rgb{0.95f, 0.93f, 0.88f}, 0.6f);
    c.Rect(8, 0, 56, 8, stone);
    c.Rect(8, 88, 56, 96, stone);
    // The sine turns once in about 18 columns, so the 36-pixel shaft shows two soft flutes,
    // between 0.55 and 1.05 of the stone's brightness.
    for (int x = 14; x < 50; ++x) c.Rect(static_cast<float>(x), 8, x + 1.0f, 88, Scale(stone, 0.8f + 0.25f * std::sin((x - 14) * 0.35f)));
}

// Mist in a tall patch (a bubble stream, a breath of fog): it thins out
// towards all four sides, so a patch drawn small has no straight rim.
void DrawVerticalMist(const Cell& c, const Palette& p) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            // The vertical period is the height divided by 12, so the cell must be at least 12
            // rows high for it not to be zero. Multiplying two noises leaves separate clumps,
            // since a low value in either one thins the mist.
            const float n = PeriodicNoise(y / 12.0f, c.h / 12, p.seed + 31) * PeriodicNoise(x / 8.0f, 64, p.seed + 32);
            // Zero on the outermost rows and columns, 1 only in the middle.
            const float rim = std::sin(kPi * x / (c.w - 1)) * std::sin(kPi * y / (c.h - 1));
            c.Put(x, y, 0.6f * n * rim, Hex(p.mist));
        }
}

// A gull seen from below: two curved wings and a small body.
void DrawBird(const Cell& c, const Palette& p) {
    const Rgb wing = Mix(Hex(p.mist), Rgb{1, 1, 1}, 0.5f), tip = Scale(Hex(p.figure), 0.5f);
    for (int i = 0; i <= 28; ++i) {
        // The wing first rises and then droops towards the tip; the same curve is drawn to both
        // sides, so the bird is symmetric about x = 32.
        const float t = i / 28.0f, y = 14 - 9 * std::sin(kPi * t * 0.9f) + 4 * t;
        c.Disc(32.0f - i, y, 2.6f - t, i > 22 ? tip : wing);
        c.Disc(32.0f + i, y, 2.6f - t, i > 22 ? tip : wing);
    }
    c.Ellipse(32, 16, 5, 3, wing);
}

// A fish facing right, with a tail and an eye.
void DrawFish(const Cell& c, const Palette& p) {
    const Rgb body = Mix(Hex(p.water), Hex(p.accent), 0.6f);
    // The tail reaches furthest left in row 16, at x = 4, and draws back 0.6 pixels for each row
    // above or below.
    for (int y = 6; y < 26; ++y) c.Rect(4 + std::fabs(y - 16.0f) * 0.6f, static_cast<float>(y), 14, y + 1.0f, Scale(body, 0.8f));
    c.Ellipse(36, 16, 22, 9, body);
    c.Ellipse(38, 13, 14, 3, Mix(body, Rgb{1, 1, 1}, 0.5f), 0.7f);
    c.Disc(50, 14, 2, Rgb{0.1f, 0.1f, 0.15f});
}

// A spiral of light on dark water that thins towards its rim.
void DrawSpiral(const Cell& c, const Palette& p) {
    const Rgb core = Hex(p.accent), rim = Hex(p.water);
    for (int arm = 0; arm < 3; ++arm)
        for (int i = 0; i < 400; ++i) {
            // The arms start a third of a turn apart and each winds 1.6 turns while its radius
            // grows from 6 to almost 62, which stays inside the 128-pixel cell.
            const float t = i / 400.0f, a = arm * 2 * kPi / 3 + t * 3.2f * kPi, r = 6 + t * 56;
            // Steps are less than two pixels apart, so the half-transparent discs overlap and add
            // up to a dense arm. The factor 0.8 flattens the spiral as if seen at a slant.
            c.Disc(64 + r * std::cos(a), 64 + r * std::sin(a) * 0.8f, 6 * (1 - t) + 1.5f, Mix(core, rim, t), 0.5f);
        }
    c.Disc(64, 64, 8, Mix(core, Rgb{1, 1, 1}, 0.6f), 0.9f);
}

// A temple front: steps, six columns and a pediment.
void DrawTemple(const Cell& c, const Palette& p) {
    const Rgb stone = Mix(Hex(p.mountain), Rgb{0.96f, 0.94f, 0.88f}, 0.65f), shade = Scale(stone, 0.75f);
    // Each step is four pixels narrower on both sides and six higher than the last; the top one
    // begins at row 104, where the columns end.
    for (int s = 0; s < 3; ++s) c.Rect(6.0f + s * 4, 116.0f - s * 6, 122.0f - s * 4, 122.0f - s * 6, s % 2 ? stone : shade);
    for (int k = 0; k < 6; ++k) {
        const float x = 20 + k * 18.0f;
        c.Rect(x, 48, x + 9, 104, stone);
        c.Rect(x + 6, 48, x + 9, 104, shade);
    }
    c.Rect(14, 40, 114, 48, stone);
    // The pediment narrows upwards by 1.7 pixels a side per row, from nearly 100 pixels wide to
    // about 5 in row 12.
    for (int y = 12; y < 40; ++y) c.Rect(14 + (40 - y) * 1.7f, static_cast<float>(y), 114 - (40 - y) * 1.7f, y + 1.0f, y < 14 ? shade : stone);
    c.Disc(64, 30, 4, Hex(p.accent));
}

// A small rowing boat with a dark rim.
void DrawBoat(const Cell& c, const Palette& p) {
    const Rgb wood = Hex(p.figure), rim = Scale(Hex(p.figure), 0.5f);
    // The hull shrinks by 1.1 pixels a side per row, from 6..90 at the rim to about 22..74 at the
    // keel.
    for (int y = 24; y < 40; ++y) c.Rect(6.0f + (y - 24) * 1.1f, static_cast<float>(y), 90.0f - (y - 24) * 1.1f, y + 1.0f, wood);
    c.Rect(4, 22, 92, 25, rim);
    for (int k = 0; k < 4; ++k) c.Rect(20.0f + k * 18, 27, 22.0f + k * 18, 37, Scale(wood, 0.8f));
}

// Gives the clear pixels next to a cell's shapes the colour of those shapes
// (their alpha stays 0), a few pixels deep: a scaled sprite filters its edge
// against its own colour, not against black, which drew a dark fringe
// along every outline.
void BleedIntoClear(Image& image, const Cell& c) {
    // Each pass carries the colour one pixel further, so three passes reach three pixels.
    for (int pass = 0; pass < 3; ++pass) {
        // New values are collected apart and copied back after the pass. Writing them at once
        // would let colour run across the whole cell in reading order within a single pass.
        std::vector<uint32_t> next;
        next.reserve(static_cast<size_t>(c.w) * c.h);
        for (int y = c.y0; y < c.y0 + c.h; ++y)
            for (int x = c.x0; x < c.x0 + c.w; ++x) {
                uint32_t p = image.At(x, y);
                // Only untouched pixels qualify; one filled by an earlier pass keeps its colour
                // although its alpha is still 0.
                if ((p >> 24) == 0 && (p & 0xFFFFFF) == 0) {
                    float r = 0, g = 0, b = 0, weight = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            // Neighbours outside the cell belong to the gap or to another sprite
                            // and must not lend their colour.
                            if (nx < c.x0 || ny < c.y0 || nx >= c.x0 + c.w || ny >= c.y0 + c.h) continue;
                            const uint32_t q = image.At(nx, ny);
                            // Shapes and the colour already bled out count; clear black does not.
                            const float w = (q >> 24) > 0 ? 2.0f : ((q & 0xFFFFFF) != 0 ? 1.0f : 0.0f);
                            if (w == 0) continue;
                            r += w * ((q >> 16) & 255), g += w * ((q >> 8) & 255), b += w * (q & 255);
                            weight += w;
                        }
                    if (weight > 0) {
                        auto byte = [weight](float v) { return static_cast<uint32_t>(v / weight + 0.5f); };
                        // No alpha bits are set, so the pixel stays invisible. Beside one drawn
                        // red pixel the sum is 2 * 255 and the weight 2, which gives 0xFF0000.
                        p = byte(r) << 16 | byte(g) << 8 | byte(b);
                        if (p == 0) p = 1;  // a bled black stays told apart from clear
                    }
                }
                next.push_back(p);
            }
        size_t i = 0;
        for (int y = c.y0; y < c.y0 + c.h; ++y)
            for (int x = c.x0; x < c.x0 + c.w; ++x) image.At(x, y) = next[i++];
    }
}

// Copies a cell's edge pixels two pixels out into the gap around it, so a
// scaled sprite filters against its own edge instead of a neighbour.
void Extrude(Image& image, const Cell& c) {
    auto at = [&image](int x, int y) -> uint32_t& {
        return image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    };
    for (int y = c.y0 - 2; y < c.y0 + c.h + 2; ++y)
        for (int x = c.x0 - 2; x < c.x0 + c.w + 2; ++x) {
            // The cell's own pixels are the source and stay as they are.
            if (x >= c.x0 && x < c.x0 + c.w && y >= c.y0 && y < c.y0 + c.h) continue;
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            // Clamping finds the nearest edge pixel: two pixels left of the cell takes the first
            // column of the same row, and the gap's corners take the cell's corner pixel.
            at(x, y) = at(std::clamp(x, c.x0, c.x0 + c.w - 1), std::clamp(y, c.y0, c.y0 + c.h - 1));
        }
}

Image DrawSheet(const Palette& p) {
    Image sheet(1024, 512);
    std::vector<Cell> cells;
    // Registers each cell for the two edge passes at the end and returns a copy, which stays valid
    // when the vector grows. Cells lie at least four pixels apart, so the two-pixel borders that
    // Extrude adds on both sides never overlap. A new cell has to keep that distance.
    auto cell = [&sheet, &cells](int x, int y, int w, int h) {
        cells.push_back(Cell{&sheet, x, y, w, h});
        return cells.back();
    };
    DrawMistBand(cell(0, 0, 1024, 64), p);
    DrawWaterBand(cell(0, 68, 1024, 64), p);
    DrawSky(cell(72, 136, 128, 96), p);
    DrawRidge(cell(204, 136, 256, 96), p.hill, 70, 40, 48, p.seed + 1, false);
    // These two scenes get the same mountains without snow.
    const bool under_water = std::string(p.kind) == "poseidon" || std::string(p.kind) == "octopus";
    DrawRidge(cell(464, 136, 256, 96), p.mountain, 92, 80, 40, p.seed + 2, true, !under_water);
    DrawRidge(cell(724, 136, 256, 96), p.front, 80, 30, 14, p.seed + 3, false);
    // The only ridge drawn as a massif, with slopes at both ends.
    DrawRidge(cell(0, 436, 256, 72), p.mountain, 64, 56, 40, p.seed + 4, true, !under_water, true);
    DrawColumn(cell(4, 136, 64, 96), p);
    DrawVerticalMist(cell(396, 368, 64, 96), p);
    DrawCloud(cell(0, 236, 128, 64), p);
    DrawTree(cell(132, 236, 64, 128), p);
    DrawFigure(cell(200, 236, 128, 128), p);
    DrawRadial(cell(332, 236, 64, 64), Hex(p.accent), 2);
    DrawMoon(cell(400, 236, 64, 64), p);
    DrawBush(cell(468, 236, 128, 64), p);
    DrawStones(cell(600, 236, 128, 64), p);
    DrawAlga(cell(732, 236, 32, 128), p);
    DrawRay(cell(768, 236, 32, 128), p);
    DrawFlame(cell(804, 236, 32, 64), p);
    const Cell leaf = cell(840, 236, 32, 32);
    leaf.Ellipse(16, 16, 12, 6, Hex(p.foliage));
    leaf.Rect(4, 15, 28, 17, Scale(Hex(p.foliage), 0.6f));
    const Cell bubble = cell(876, 236, 32, 32);
    bubble.Disc(16, 16, 12, Mix(Hex(p.water), Rgb{1, 1, 1}, 0.7f), 0.5f);
    bubble.Disc(16, 16, 10, Hex(p.water), 0.4f);
    bubble.Disc(12, 11, 3, Rgb{1, 1, 1}, 0.9f);
    const Cell star = cell(912, 236, 16, 16);
    // Four arms of shrinking discs, from radius 1.2 at the centre to about 0.4 at the points, make
    // a small cross.
    for (int i = 0; i < 8; ++i) {
        star.Disc(8.0f + i, 8, 1.2f - i * 0.12f, Rgb{1, 1, 0.9f});
        star.Disc(8.0f - i, 8, 1.2f - i * 0.12f, Rgb{1, 1, 0.9f});
        star.Disc(8, 8.0f + i, 1.2f - i * 0.12f, Rgb{1, 1, 0.9f});
        star.Disc(8, 8.0f - i, 1.2f - i * 0.12f, Rgb{1, 1, 0.9f});
    }
    DrawWindow(cell(932, 236, 32, 32), p);
    const Cell eye = cell(968, 236, 32, 32);
    eye.Ellipse(16, 16, 14, 9, Rgb{1, 0.95f, 0.7f});
    eye.Disc(16, 16, 6, Rgb{0.1f, 0.1f, 0.1f});
    eye.Disc(14, 14, 2, Rgb{1, 1, 1});
    cell(464, 368, 32, 32).Ellipse(16, 16, 7, 13, Hex(p.accent), 0.9f);
    const Cell note = cell(500, 368, 32, 32);
    note.Ellipse(11, 24, 6, 4.5f, Hex(p.accent));
    note.Rect(15, 4, 17, 24, Hex(p.accent));
    note.Rect(15, 4, 25, 7, Hex(p.accent));
    const Cell wave = cell(0, 368, 128, 32);
    for (int x = 0; x < 128; ++x) {
        const float t = x / 128.0f;
        // One hump across the cell; the thickness follows the same sine, so the line thins out to
        // nothing at both ends.
        wave.Disc(static_cast<float>(x), 22 - 14 * std::sin(kPi * t), 3 * std::sin(kPi * t), Mix(Hex(p.water), Rgb{1, 1, 1}, 0.8f));
    }
    DrawShip(cell(132, 368, 128, 64), p);
    DrawBird(cell(536, 368, 64, 32), p);
    DrawFish(cell(604, 368, 64, 32), p);
    DrawBoat(cell(536, 404, 96, 48), p);
    DrawSpiral(cell(672, 368, 128, 128), p);
    DrawTemple(cell(804, 368, 128, 128), p);
    DrawBuilding(cell(264, 368, 128, 128), p);
    // Bleeding must come before extruding: the border then copies the filled-in colours. The other
    // way round it would copy clear black, and the dark fringe would return at the cell's edge.
    for (const Cell& c : cells) BleedIntoClear(sheet, c);
    for (const Cell& c : cells) Extrude(sheet, c);
    return sheet;
}

// Ambient loops for the surround sounds: wind, water and birds.
const int kRate = 22050;

bool WriteWav(const std::string& path, const std::vector<float>& samples) {
    std::vector<uint8_t> wav;
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
    auto put = [&wav](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    for (char ch : std::string("RIFF")) wav.push_back(static_cast<uint8_t>(ch));
    // The size field leaves out the first eight bytes of the 44-byte header. Two seconds of sound
    // are 44100 samples or 88200 bytes, so it holds 88236.
    put(36 + data_bytes, 4);
    for (char ch : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(ch));
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
    for (char ch : std::string("data")) wav.push_back(static_cast<uint8_t>(ch));
    put(data_bytes, 4);
    // Clamping first keeps loud peaks from wrapping round to the opposite sign. The step through
    // int16_t keeps the two's complement pattern: -1 is written as the bytes FF FF.
    for (float s : samples) put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))), 2);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(wav.data(), 1, wav.size(), f) == wav.size();
    // The file is closed even after a short write, and closing counts too, because buffered data
    // may fail to reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

std::vector<float> Wind() {
    std::vector<float> out(kRate * 2);
    std::minstd_rand rng(5);
    std::uniform_real_distribution<float> white(-1, 1);
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / out.size();
        // A one-pole low-pass filter: each sample moves a small part of the way towards fresh
        // noise. The part grows from 0.01 to 0.05 in the middle and shrinks again, so the gust
        // sounds brighter at its height.
        low += (0.01f + 0.04f * std::sin(kPi * t)) * (white(rng) - low);
        // The envelope starts and ends near zero, so the loop joins without a click.
        out[i] = 2.2f * low * std::sin(kPi * t);
    }
    return out;
}

std::vector<float> Water() {
    std::vector<float> out(kRate * 2);
    std::minstd_rand rng(9);
    std::uniform_real_distribution<float> white(-1, 1);
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        low += 0.08f * (white(rng) - low);
        // At half a cycle per second the swell rises and falls once in the two seconds; the phase
        // shift puts its low points at both ends.
        const float swell = 0.5f + 0.5f * std::sin(2 * kPi * 0.5f * t - kPi / 2);
        out[i] = 0.9f * low * swell * std::sin(kPi * i / out.size());
    }
    return out;
}

std::vector<float> Birds() {
    std::vector<float> out(kRate * 3 / 2);
    const float chirps[][2] = {{0.05f, 2600}, {0.25f, 3100}, {0.42f, 2800}, {0.9f, 3300}, {1.05f, 2900}};
    for (const auto& c : chirps) {
        // Each chirp lasts a twelfth of a second, 1837 samples; the loop below also stops at the
        // buffer's end.
        const size_t first = static_cast<size_t>(c[0] * kRate), len = kRate / 12;
        for (size_t i = 0; i < len && first + i < out.size(); ++i) {
            const float t = static_cast<float>(i) / kRate, u = static_cast<float>(i) / len;
            // The sweep term is multiplied by time again, so the pitch climbs by twice 1800 Hz: a
            // chirp that begins at 2600 ends near 6200.
            out[first + i] += 0.35f * std::sin(kPi * u) * std::sin(2 * kPi * (c[1] + 1800 * u) * t);
        }
    }
    return out;
}

// Gull cries: falling squeals with a rough edge.
std::vector<float> Gulls() {
    std::vector<float> out(kRate * 2);
    const float cries[][2] = {{0.1f, 1500}, {0.45f, 1700}, {0.75f, 1400}, {1.4f, 1600}};
    for (const auto& c : cries) {
        const size_t first = static_cast<size_t>(c[0] * kRate), len = kRate / 4;
        float phase = 0;
        for (size_t i = 0; i < len && first + i < out.size(); ++i) {
            const float u = static_cast<float>(i) / len;
            // Adding up the phase sample by sample makes the pitch follow the written factor
            // exactly and keeps the wave unbroken. A 1500 Hz cry falls from 1950 to 1050 Hz.
            phase += 2 * kPi * (c[1] * (1.3f - 0.6f * u)) / kRate;
            const float v = std::sin(phase) + 0.3f * std::sin(3 * phase);
            out[first + i] += 0.3f * std::sin(kPi * u) * v;
        }
    }
    return out;
}

// Breaking waves: noise swelling twice and falling back with a hiss.
std::vector<float> Waves() {
    std::vector<float> out(kRate * 3);
    std::minstd_rand rng(13);
    std::uniform_real_distribution<float> white(-1, 1);
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // With a 1.5 second period, three seconds hold two whole waves and end in silence. Cubing
        // narrows them: where the plain swell is 0.5, this one is 0.125.
        const float swell = std::pow(0.5f + 0.5f * std::sin(2 * kPi * t / 1.5f - kPi / 2), 3.0f);
        // The filter opens from 0.05 to 0.30 with the swell, so a wave grows brighter as well as
        // louder.
        low += (0.05f + 0.25f * swell) * (white(rng) - low);
        out[i] = 0.8f * low * swell;
    }
    return out;
}

// An owl: two soft hoots, the second longer.
std::vector<float> Owl() {
    std::vector<float> out(kRate * 2);
    const float hoots[][3] = {{0.1f, 0.25f, 420}, {0.55f, 0.6f, 390}};
    for (const auto& h : hoots) {
        const size_t first = static_cast<size_t>(h[0] * kRate), len = static_cast<size_t>(h[1] * kRate);
        for (size_t i = 0; i < len && first + i < out.size(); ++i) {
            const float t = static_cast<float>(i) / kRate, u = static_cast<float>(i) / len;
            // Here too the slide counts double: the hoots sink from 420 to 360 Hz and from 390 to
            // 330 Hz.
            out[first + i] += 0.4f * std::sin(kPi * u) * std::sin(2 * kPi * (h[2] - 30 * u) * t);
        }
    }
    return out;
}

}  // namespace

bool WriteBackgroundSheets(const std::string& game_dir) {
    bool ok = true;
    // The path is joined as text, so game_dir needs its closing slash. The write stands before "&&
    // ok" here and below, so one failure does not stop the remaining files, and the result is true
    // only if all were written.
    for (const Palette& p : kPalettes) ok = WritePng(game_dir + "textures/gb_" + p.kind + ".png", DrawSheet(p)) && ok;
    ok = WriteWav(game_dir + "sounds/bg_wind.wav", Wind()) && ok;
    ok = WriteWav(game_dir + "sounds/bg_water.wav", Water()) && ok;
    ok = WriteWav(game_dir + "sounds/bg_birds.wav", Birds()) && ok;
    ok = WriteWav(game_dir + "sounds/bg_gulls.wav", Gulls()) && ok;
    ok = WriteWav(game_dir + "sounds/bg_waves.wav", Waves()) && ok;
    ok = WriteWav(game_dir + "sounds/bg_owl.wav", Owl()) && ok;
    return ok;
}

}  // namespace assets
