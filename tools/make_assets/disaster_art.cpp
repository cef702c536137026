/*
 * Paints the city disasters' pictures and synthesises their sounds in code, then saves them as PNG
 * files under textures/city/ and WAV files under sounds/. Each painter builds one Image from back
 * to front, so later calls cover earlier ones, and hands it to WriteDisasterArt. On the sound
 * side, noise comes from ShapedNoise and pitched sounds from a running phase or AddTone;
 * WriteDisasterSounds saves the sample buffers. Random generators are local and have fixed seeds,
 * so the makers share no state and can run in any order, but adding or reordering a draw inside
 * one changes the rest of its result.
 */
#include "tools/make_assets/disaster_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"
#include "tools/make_assets/sound_synth.h"

namespace assets {

namespace {

constexpr float kPi = 3.14159265f;


// Soft, billowing haze: many faint discs, thicker in the middle. White, so
// that each disaster tints it.
Image Fog() {
    Image im(256, 160);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(0, 1);
    for (int i = 0; i < 90; ++i) {
        const float x = 20 + u(rng) * 216, y = 30 + u(rng) * 100, r = 14 + u(rng) * 26;
        // Puffs near a border are fainter, so the haze has no cut edge. Heights are scaled by 1.6
        // = 256 / 160 to weigh the same as widths. A puff at x = 20 gets at most 20 / 60 of the
        // strength, an alpha of about 40; one at the centre gets 128 / 60, capped to 1, and the
        // full 120.
        const float edge = std::min({x, 256 - x, y * 1.6f, (160 - y) * 1.6f}) / 60;
        Glow(im, x, y, r, Argb(static_cast<int>(120 * std::min(1.0f, edge)), 255, 255, 255));
    }
    return im;
}

// A flame on its base: layered tongues from red to a pale yellow core.
Image Fire() {
    Image im(64, 96);
    const uint32_t layers[4] = {0xE0C8281A, 0xF0F06A1E, 0xFFFFB030, 0xFFFFF0A0};
    for (int l = 0; l < 4; ++l) {
        // The layers share one base while each is 6 narrower on both sides and 16 lower than the
        // last: the red one has its tip at y = 6, the pale core at y = 54. In the opposite order
        // the red would cover the core.
        const float w = 26 - l * 6, h = 86 - l * 16, base = 92;
        FillPolygon(im, {32 - w, base - 8, 32 - w * 0.7f, base - h * 0.55f, 32 - w * 0.2f, base - h * 0.7f, 32, base - h,
                         32 + w * 0.35f, base - h * 0.6f, 32 + w * 0.8f, base - h * 0.45f, 32 + w, base - 8, 32, base},
                    layers[l]);
    }
    Glow(im, 32, 70, 30, 0x50FF8020);
    return im;
}

// A burning rock with its tail behind it towards the upper left; `size` is the rock's radius.
Image Asteroid(int w, float size, uint32_t rock, uint32_t rim) {
    Image im(w, w);
    const float cx = w * 0.72f, cy = w * 0.72f;
    for (int i = 0; i < 14; ++i) {
        // t runs from 0 at the rock to 13/14 at the end of the tail, where the glow has about 0.46
        // of the rock's radius and an alpha of 14. `w` alone sets the tail's length, so scale it
        // together with `size`.
        const float t = i / 14.0f;
        const float x = cx - t * w * 0.62f, y = cy - t * w * 0.62f;
        Glow(im, x, y, size * (1.3f - t * 0.9f), Argb(static_cast<int>(200 * (1 - t)), 255, 150 - i * 6, 40));
    }
    Glow(im, cx, cy, size * 1.8f, 0x90FFB040);
    FillDisc(im, cx, cy, size, rock, rim);
    FillEllipse(im, cx - size * 0.3f, cy - size * 0.2f, size * 0.25f, size * 0.2f, 0x80302018);
    FillEllipse(im, cx + size * 0.3f, cy + size * 0.3f, size * 0.18f, size * 0.15f, 0x80302018);
    DiscBevel(im, cx, cy, size, size * 0.3f, 0.5f);
    return im;
}

// The strike: a fireball with spikes and a smoke ring.
Image Blast() {
    Image im(160, 160);
    FillRing(im, 80, 80, 58, 72, 0x60504038);
    for (int i = 0; i < 14; ++i) {
        // Odd spikes reach radius 70 and are turned 0.1 radians further, even ones stop at 54, so
        // only the odd ones cross the smoke ring at 58 to 72. Their bases sit at radius 18, hidden
        // by the fireball of radius 40 drawn afterwards.
        const float a = i * 2 * kPi / 14 + (i % 2) * 0.1f, r = (i % 2) ? 70 : 54;
        FillPolygon(im, {80 + 18 * std::cos(a - 0.25f), 80 + 18 * std::sin(a - 0.25f), 80 + r * std::cos(a),
                         80 + r * std::sin(a), 80 + 18 * std::cos(a + 0.25f), 80 + 18 * std::sin(a + 0.25f)},
                    0xE0FF8A20);
    }
    FillDisc(im, 80, 80, 40, 0xFFFFF4C0, 0xE0FF7020);
    Glow(im, 80, 80, 56, 0x80FFD060);
    return im;
}

// Dark at the edges, lighter in the middle: laid over the whole map, white so that it is tinted.
Image Darkness() {
    Image im(256, 192);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
            const float dx = (x - 128) / 128.0f, dy = (y - 96) / 96.0f;
            // The division by 1.2 puts the cap just inside the corners. Alpha is 150 in the
            // middle, 219 halfway along a side and 250 in a corner, so the picture is nowhere
            // fully opaque.
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy) / 1.2f);
            im.At(x, y) = Argb(static_cast<int>(150 + 100 * d * d), 255, 255, 255);
        }
    return im;
}

// A swirl of light: spiral arms around a bright eye.
Image Portal() {
    Image im(192, 192);
    Glow(im, 96, 96, 90, 0x70602090);
    for (int arm = 0; arm < 5; ++arm)
        for (int i = 0; i < 60; ++i) {
            // Each arm winds 5.5 radians, a little under a full turn, while its radius grows from
            // 8 to almost 88; the ring at 82 to 88 covers its end. The discs shrink from 9 to
            // about 2 and have a clear rim, so they merge into one stroke.
            const float t = i / 60.0f, a = arm * 2 * kPi / 5 + t * 5.5f, r = 8 + t * 80;
            FillDisc(im, 96 + r * std::cos(a), 96 + r * std::sin(a), 7 * (1 - t) + 2, Argb(220, 190, 140, 255),
                     Argb(0, 120, 60, 200));
        }
    FillRing(im, 96, 96, 82, 88, 0xC09A6AE0);
    Glow(im, 96, 96, 30, 0xFFF0E0FF);
    return im;
}

// A ghost: a round head, a body that frays into tails, dark eyes; five looks.
Image Ghost(int look) {
    Image im(64, 80);
    const uint32_t tints[5] = {0xE0E8F4FF, 0xE0C8FFE8, 0xE0E0D0FF, 0xE0FFF0D8, 0xE0C0E0FF};
    // `look` is used as an index unchecked and must be 0 to 4.
    const uint32_t body = tints[look];
    Glow(im, 32, 36, 34, (body & 0x00FFFFFF) | 0x50000000);
    // Shifts only the tips of the tails, by -4 to 4 pixels, while the notches between them stay
    // put, so the five looks seem to blow in different directions.
    const float sway = (look - 2) * 2.0f;
    std::vector<float> shape = {12, 30};
    for (int i = 0; i <= 6; ++i) {
        // With y growing downwards, the angles from pi to two pi run from the left side (12, 30)
        // over the crown (32, 8) to the right side (52, 30), where the outline goes on down into
        // the tails.
        const float a = kPi + i * kPi / 6;
        shape.push_back(32 + 20 * std::cos(a));
        shape.push_back(30 + 22 * std::sin(a));
    }
    shape.insert(shape.end(), {52, 30, 54 + sway, 74, 46, 64, 40 + sway, 76, 32, 64, 24 + sway, 76, 18, 64,
                               10 + sway, 74});
    FillPolygon(im, shape, body);
    const float eye = look == 3 ? 3.5f : 4.5f;
    FillEllipse(im, 25, 28, eye * 0.8f, eye, 0xFF20203A);
    FillEllipse(im, 39, 28, eye * 0.8f, eye, 0xFF20203A);
    FillEllipse(im, 32, 42, 4, look % 2 ? 6 : 3, 0xC020203A);
    return im;
}

// A bank of storm cloud, dark underneath; every puff lies inside the
// picture, so the bank ends in round puffs rather than cut edges.
Image StormCloud() {
    Image im(512, 180);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(0, 1);
    for (int i = 0; i < 60; ++i) {
        // The radius is drawn first because the limits of x and y depend on it. std::clamp needs a
        // lower limit that is not above the upper one: at the largest r, 64, y may lie from 65 to
        // 115, but an r above 89 would break this.
        const float r = 30 + u(rng) * 34;
        const float x = std::clamp(30 + u(rng) * 452, r + 1, 511 - r), y = std::clamp(50 + u(rng) * 70, r + 1, 179 - r);
        const int shade = static_cast<int>(70 + (120 - y) * 0.9f);
        FillDisc(im, x, y, r, Argb(235, shade + 30, shade + 34, shade + 46), Argb(200, shade, shade + 4, shade + 14));
    }
    return im;
}

// Flood water: a blue band with a crest of foam along its wavy top.
Image Water() {
    Image im(512, 120);
    for (int x = 0; x < 512; ++x) {
        // The two sines keep the crest between 12 and 36, so the divisor below is at least 84.
        // Truncating `top` can start the column a fraction above it; t is then barely negative,
        // which hardly changes the colour.
        const float top = 24 + 8 * std::sin(x * 0.045f) + 4 * std::sin(x * 0.13f);
        for (int y = static_cast<int>(top); y < 120; ++y) {
            const float t = (y - top) / (120 - top);
            im.At(x, y) = Argb(static_cast<int>(170 + 50 * t), 40, static_cast<int>(100 - 40 * t),
                               static_cast<int>(170 - 50 * t));
        }
        // The foam must follow the fill, which overwrites its pixels. Its weight falls from 0.8
        // over 0.55 to 0.3 in the three top rows.
        for (int d = 0; d < 3; ++d) BlendPixel(im, x, static_cast<int>(top) + d, 0xFFE8F4FF, 0.8f - d * 0.25f);
    }
    return im;
}

// Rings spreading on water.
Image Ripples() {
    Image im(256, 96);
    const float at[5][2] = {{40, 40}, {110, 60}, {180, 36}, {220, 70}, {70, 78}};
    for (const auto& p : at)
        for (int r = 0; r < 3; ++r) {
            // The points are 5 degrees apart, so on the largest ring, rx = 28, neighbours lie up
            // to about 2.4 pixels apart and the ring looks broken, not solid.
            const float rx = 10 + r * 9, ry = rx * 0.35f;
            for (int i = 0; i < 72; ++i) {
                const float a = i * 2 * kPi / 72;
                BlendPixel(im, static_cast<int>(p[0] + rx * std::cos(a)), static_cast<int>(p[1] + ry * std::sin(a)),
                           Argb(200 - r * 50, 220, 240, 255), 1);
            }
        }
    return im;
}

// Slanted streaks of rain.
Image Rain() {
    Image im(512, 384);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(0, 1);
    for (int i = 0; i < 420; ++i) {
        // Streaks may start left of, right of or above the picture, so that its borders get as
        // much rain as the middle. Line therefore has to accept points outside the image.
        const float x = u(rng) * 560 - 24, y = u(rng) * 400 - 16, len = 14 + u(rng) * 18;
        Line(im, x, y, x - len * 0.25f, y + len, 1.2f, Argb(static_cast<int>(90 + u(rng) * 90), 200, 215, 240));
    }
    return im;
}

// A forked bolt in a halo of light.
Image Lightning() {
    Image im(140, 360);
    Glow(im, 70, 160, 70, 0x70C0D8FF);
    const std::vector<float> main = {74, 0, 56, 70, 84, 110, 48, 190, 80, 230, 58, 300, 70, 360};
    // `main` is a flat list of x, y pairs, and each step draws from one point to the next: 14
    // values give 6 segments. The side branches below start at its points (84, 110) and (48, 190),
    // so move them together.
    for (size_t i = 0; i + 3 < main.size(); i += 2) {
        Line(im, main[i], main[i + 1], main[i + 2], main[i + 3], 9, 0x60A0C0FF);
        Line(im, main[i], main[i + 1], main[i + 2], main[i + 3], 3.5f, 0xFFFFFFFF);
    }
    Line(im, 84, 110, 118, 160, 2, 0xFFE8F0FF);
    Line(im, 118, 160, 110, 214, 1.5f, 0xE0E8F0FF);
    Line(im, 48, 190, 18, 240, 2, 0xFFE8F0FF);
    return im;
}

// Sand driven across the map: a warm haze in bands with grains.
Image Sand() {
    Image im(512, 384);
    std::mt19937 rng(8);
    std::uniform_real_distribution<float> u(0, 1);
    for (int y = 0; y < 384; ++y) {
        const float band = 0.5f + 0.5f * std::sin(y * 0.035f);
        for (int x = 0; x < 512; ++x) im.At(x, y) = Argb(static_cast<int>(60 + 60 * band), 214, 170, 100);
    }
    for (int i = 0; i < 2500; ++i)
        BlendPixel(im, static_cast<int>(u(rng) * 512), static_cast<int>(u(rng) * 384), 0xFF8A6030, 0.7f);
    return im;
}

// Gusts: long curved strokes that thin out at their ends.
Image Wind() {
    Image im(512, 240);
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> u(0, 1);
    for (int g = 0; g < 14; ++g) {
        const float y0 = 16 + u(rng) * 200, x0 = u(rng) * 200, len = 180 + u(rng) * 200, bend = 10 + u(rng) * 20;
        for (int i = 0; i < 40; ++i) {
            const float t0 = i / 40.0f, t1 = (i + 1) / 40.0f;
            // Width and alpha follow the same half sine, so a stroke starts at 0.5 wide and clear,
            // is 4 wide with an alpha of about 170 in the middle, and thins out again.
            const float w = 3.5f * std::sin(t0 * kPi);
            Line(im, x0 + t0 * len, y0 + bend * std::sin(t0 * kPi * 1.5f), x0 + t1 * len,
                 y0 + bend * std::sin(t1 * kPi * 1.5f), w + 0.5f, Argb(static_cast<int>(170 * std::sin(t0 * kPi)), 255, 245, 225));
        }
    }
    return im;
}

// A siren flying right: a bird's body and wings with a woman's head; three colourings.
Image Siren(int look) {
    Image im(112, 80);
    const uint32_t feathers[3] = {0xFF3E6A8C, 0xFF8C4A6A, 0xFF4A7A4A};
    const uint32_t light[3] = {0xFF7AA8C8, 0xFFC880A0, 0xFF88B878};
    const uint32_t f = feathers[look], l = light[look];
    // Back wing, tail, body, front wing.
    FillPolygon(im, {46, 40, 30, 4, 58, 14, 66, 38}, Mix(f, 0xFF000000, 0.25f));
    FillPolygon(im, {34, 46, 4, 36, 8, 50, 2, 60, 34, 54}, f);
    FillEllipse(im, 52, 48, 24, 13, f);
    FillEllipse(im, 54, 52, 18, 7, l);
    FillPolygon(im, {44, 44, 22, 10, 40, 14, 56, 20, 70, 42}, l);
    for (int i = 0; i < 4; ++i) Line(im, 28 + i * 9, 14 + i * 3, 48 + i * 5, 42, 1.2f, f);
    // Claws.
    Line(im, 50, 60, 48, 72, 2, 0xFFC8A040);
    Line(im, 58, 60, 60, 72, 2, 0xFFC8A040);
    // Head with hair and a gold band.
    FillEllipse(im, 82, 32, 10, 11, 0xFFE8C0A0);
    FillPolygon(im, {72, 30, 78, 20, 92, 22, 90, 28, 76, 44, 70, 48}, 0xFF4A2A18);
    Line(im, 74, 24, 90, 24, 1.5f, 0xFFE0B040);
    FillEllipse(im, 87, 31, 1.4f, 1.4f, 0xFF201010);
    FillEllipse(im, 89, 38, 2, 1.6f, 0xFFB04040);
    Line(im, 76, 40, 72, 46, 5, 0xFFE8C0A0);
    return im;
}

// A ball of fire with a streaming tail to the left.
Image FlyingFire() {
    Image im(128, 64);
    for (int i = 0; i < 18; ++i) {
        const float t = i / 18.0f;
        Glow(im, 96 - t * 88, 32 + std::sin(t * 9) * 3, 18 * (1 - t * 0.7f), Argb(static_cast<int>(220 * (1 - t)), 255, 120 + i * 5, 30));
    }
    FillDisc(im, 96, 32, 14, 0xFFFFF8D0, 0xFFFF9020);
    Glow(im, 96, 32, 26, 0x90FFB040);
    return im;
}

// The light of a lifted disaster: a bright core with soft rays.
Image Light() {
    Image im(192, 192);
    for (int i = 0; i < 12; ++i) {
        const float a = i * 2 * kPi / 12;
        for (int s = 0; s < 40; ++s) {
            const float t = s / 40.0f, r = 20 + t * 74;
            Glow(im, 96 + r * std::cos(a), 96 + r * std::sin(a), 6 * (1 - t) + 2,
                 Argb(static_cast<int>(120 * (1 - t)), 255, 255, 255));
        }
    }
    Glow(im, 96, 96, 70, 0xFFFFFFFF);
    Glow(im, 96, 96, 40, 0xFFFFFFFF);
    FillDisc(im, 96, 96, 18, 0xFFFFFFFF, 0xE0FFFFFF);
    return im;
}

// ---- sounds ----

constexpr double kPiD = 3.14159265358979323846;

// Noise through a one-pole low-pass whose cut-off follows `cut(t)` (0..1).
template <typename Cut, typename Env>
std::vector<float> ShapedNoise(double seconds, unsigned seed, Cut cut, Env env) {
    // `cut` is the share of the way the filter moves towards each new noise value: 1 passes raw
    // noise, 0 freezes the output. A small share also takes away loudness, at 0.02 leaving about a
    // tenth, which is why callers pass envelopes above 1. Both functions get the time in seconds,
    // not a fraction of the length.
    std::vector<float> out = Silence(seconds);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    float lp = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        lp += static_cast<float>(cut(t)) * (u(rng) - lp);
        out[i] = static_cast<float>(lp * env(t));
    }
    return out;
}

// Cut-off and loudness rise and fall on one half sine over the whole length, so the sound opens in
// the middle and is silent at both ends, without a click. `n` also sets the seed and the length,
// 1.05 s for 1.
std::vector<float> Whoosh(int n) {
    const double len = 0.9 + n * 0.15;
    return ShapedNoise(len, 20 + n, [len](double t) { return 0.02 + 0.25 * std::sin(kPiD * t / len); },
                       [len](double t) { return 1.6 * std::sin(kPiD * t / len); });
}

// A 4 ms attack avoids a click yet still sounds like a hit. The cut-off falls much faster than the
// loudness, so a bright crack turns into a rumble, with a low tone beneath it.
std::vector<float> Boom(int n) {
    std::vector<float> out = ShapedNoise(1.4, 40 + n, [](double t) { return 0.03 + 0.3 * std::exp(-t * 12); },
                                         [](double t) { return 2.4 * std::min(1.0, t / 0.004) * std::exp(-t * 3.2); });
    AddTone(out, 0, 0.9, 48 + n * 6, 0.5f, 4);
    return out;
}

std::vector<float> Wail(int n) {
    std::vector<float> out = Silence(1.6);
    const double base = 330 + n * 40;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double f = base * (1 + 0.25 * std::sin(kPiD * t / 1.6)) * (1 + 0.02 * std::sin(2 * kPiD * 5.5 * t));
        // The phase is summed sample by sample because the pitch keeps changing; computing sin(2
        // pi f t) from the current f would bend the pitch far more than the 25 per cent rise and 2
        // per cent vibrato intended.
        phase += 2 * kPiD * f / kSoundRate;
        const double env = std::sin(kPiD * t / 1.6);
        out[i] = static_cast<float>(0.3 * env * env * (std::sin(phase) + 0.2 * std::sin(2 * phase)));
    }
    return out;
}

// The roll makes the loudness swell between 0.2 and 1 of the decaying envelope; a larger `n` rolls
// faster.
std::vector<float> Thunder(int n) {
    std::vector<float> out = ShapedNoise(2.6, 60 + n, [](double t) { return 0.012 + 0.2 * std::exp(-t * 9); },
                                         [n](double t) {
                                             const double roll = 0.6 + 0.4 * std::sin(t * (5 + n));
                                             return 3.5 * std::min(1.0, t / 0.01) * std::exp(-t * 1.3) * roll;
                                         });
    return out;
}

// `n` is a row of the table and must be 0 to 2, unlike the other numbered sounds, which are called
// with 1 to 3.
std::vector<float> SirenSong(int n) {
    std::vector<float> out = Silence(2.2);
    const double notes[3][4] = {{523, 587, 659, 587}, {440, 494, 523, 659}, {587, 523, 494, 440}};
    for (int k = 0; k < 4; ++k) {
        const double start = k * 0.5;
        double phase = 0;
        const size_t first = static_cast<size_t>(start * kSoundRate);
        for (size_t i = 0; i < static_cast<size_t>(0.65 * kSoundRate) && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kSoundRate;
            const double f = notes[n][k] * (1 + 0.012 * std::sin(2 * kPiD * 6 * t));
            phase += 2 * kPiD * f / kSoundRate;
            // A note lasts 0.65 s but the next starts after 0.5 s, so its 0.15 s fade-out lies
            // under the start of the next one. That is why samples are added rather than assigned.
            // The last note ends at 2.15 s, inside the 2.2 s buffer.
            const double env = std::min(1.0, t / 0.08) * std::min(1.0, (0.65 - t) / 0.15);
            out[first + i] += static_cast<float>(0.22 * env * (std::sin(phase) + 0.35 * std::sin(2 * phase) +
                                                               0.12 * std::sin(3 * phase)));
        }
    }
    return out;
}

std::vector<float> Chime() {
    std::vector<float> out = Silence(2.4);
    const double notes[4] = {784, 988, 1175, 1568};
    // Each later note is shortened by its own delay, so the four ring on together and end with the
    // buffer.
    for (int k = 0; k < 4; ++k) AddTone(out, k * 0.14, 2.4 - k * 0.14, notes[k], 0.35f, 2.2);
    return out;
}

// A stationary loop: its end fades into its beginning, so it repeats without a seam.
std::vector<float> Seamless(std::vector<float> sound, double overlap) {
    // `sound` must hold at least twice the overlap, since the tail is cut off and then blended
    // into the start of what is left. With 4.5 s and an overlap of 0.5 s the loop lasts 4 s.
    const size_t n = static_cast<size_t>(overlap * kSoundRate);
    std::vector<float> out(sound.begin(), sound.end() - n);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / n;
        // At i = 0 the result is purely the first sample of the cut tail, the one that followed
        // the last sample kept, so the jump from end to start is continuous. By the end of the
        // overlap the original start has taken over.
        out[i] = out[i] * t + sound[sound.size() - n + i] * (1 - t);
    }
    return out;
}

// The 1.3 Hz flutter makes 5.2 turns in the 4 s loop, so it does not close by itself; the blend in
// Seamless hides the mismatch.
std::vector<float> RainLoop() {
    return Seamless(ShapedNoise(4.5, 70, [](double) { return 0.35; }, [](double t) {
                        return 0.45 * (0.9 + 0.1 * std::sin(2 * kPiD * t * 1.3));
                    }), 0.5);
}

// The loop length must stay a multiple of the 2 s gust, so that the tail being blended is at the
// same point of a gust as the start.
std::vector<float> WindLoop() {
    // Gusts two seconds apart in a four-second loop.
    return Seamless(ShapedNoise(4.5, 80, [](double t) { return 0.015 + 0.02 * (1 + std::sin(2 * kPiD * t / 2)); },
                                [](double t) { return 2.2 * (0.55 + 0.45 * std::sin(2 * kPiD * t / 2)); }),
                    0.5);
}

}  // namespace

// Returns true only if each picture was written. `game_dir` must end with a slash, as the paths
// are simply joined.
bool WriteDisasterArt(const std::string& game_dir) {
    const std::string dir = game_dir + "textures/city/";
    bool ok = true;
    // The write stands before `&& ok`, so one failure does not skip the pictures after it.
    auto put = [&ok, &dir](const std::string& name, const Image& im) { ok = WritePng(dir + name + ".png", im) && ok; };
    put("crash_fog", Fog());
    put("crash_fire", Fire());
    put("crash_asteroid", Asteroid(72, 10, 0xFF8A7A6A, 0xFF4A3A2E));
    put("crash_vast", Asteroid(160, 26, 0xFF9A8470, 0xFF4A3426));
    put("crash_blast", Blast());
    put("crash_darkness", Darkness());
    put("crash_portal", Portal());
    for (int g = 0; g < 5; ++g) put("crash_ghost_" + std::to_string(g + 1), Ghost(g));
    put("crash_storm_cloud", StormCloud());
    put("crash_water", Water());
    put("crash_ripples", Ripples());
    put("crash_rain", Rain());
    put("crash_lightning", Lightning());
    put("crash_sand", Sand());
    put("crash_wind", Wind());
    for (int s = 0; s < 3; ++s) {
        // Painted once and mirrored, so the two directions match exactly.
        const Image right = Siren(s);
        put("crash_siren_" + std::to_string(s + 1) + "_r", right);
        put("crash_siren_" + std::to_string(s + 1) + "_l", Mirrored(right));
    }
    put("crash_flying_fire", FlyingFire());
    put("crash_light", Light());
    return ok;
}

// Follows the rules of WriteDisasterArt: `game_dir` ends with a slash, and a failed file makes the
// result false without stopping the rest.
bool WriteDisasterSounds(const std::string& game_dir) {
    const std::string dir = game_dir + "sounds/";
    bool ok = true;
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        ok = WriteWav(dir + "crash_whoosh_" + k + ".wav", Whoosh(n)) && ok;
        ok = WriteWav(dir + "crash_blast_" + k + ".wav", Boom(n)) && ok;
        ok = WriteWav(dir + "crash_ghost_" + k + ".wav", Wail(n)) && ok;
        ok = WriteWav(dir + "crash_thunder_" + k + ".wav", Thunder(n)) && ok;
        ok = WriteWav(dir + "crash_siren_" + k + ".wav", SirenSong(n - 1)) && ok;
    }
    ok = WriteWav(dir + "crash_chime.wav", Chime()) && ok;
    ok = WriteWav(dir + "crash_rain_loop.wav", RainLoop()) && ok;
    ok = WriteWav(dir + "crash_wind_loop.wav", WindLoop()) && ok;
    return ok;
}

}  // namespace assets
