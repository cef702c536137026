/*
 * Draws four bars into one 192 by 16 strip and writes it as a PNG. Each bar has its own 48 by 16
 * cell, where a shared distance test gives edge coverage and a per-bar lambda turns position and
 * coverage into a packed colour.
 */
#include "tools/make_assets/board_border_textures.h"

#include <algorithm>
#include <cmath>

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {

constexpr int kW = 48, kH = 16;

uint32_t Argb(double a, double r, double g, double b) {
    // Clamp before the cast, since converting a negative double to unsigned is undefined.
    auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

// A bar with rounded ends; `shade` gives the colour at (x, y) inside it.
template <class F>
void Bar(Image& img, int slot, double half_len, double half_h, F shade) {
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const double px = x + 0.5 - kW / 2.0, py = y + 0.5 - kH / 2.0;
            // Zero along the straight core; with half_len 21 and half_h 6.5 the round caps begin
            // 14.5 from the centre.
            const double dx = std::max(std::fabs(px) - (half_len - half_h), 0.0);
            const double d = std::hypot(dx, py) - half_h;
            // Alpha ramps over one pixel across the edge, so d = 0 gives 0.5.
            const double a = std::clamp(0.5 - d, 0.0, 1.0);
            if (a > 0) img.At(slot * kW + x, y) = shade(px, py, a);
        }
    }
}

}  // namespace

bool WriteBoardBorderTextures(const std::string& game_dir) {
    Image img(4 * kW, kH);
    // The outer bar: bronze, lit from above, with a dark rim.
    Bar(img, 0, 21, 6.5, [](double, double py, double a) {
        const double light = 1.0 - (py + 6.5) / 13.0 * 0.55;
        const double rim = std::fabs(py) > 5.0 ? 0.55 : 1.0;
        return Argb(255 * a, 190 * light * rim, 140 * light * rim, 70 * light * rim);
    });
    // The inner bars, white so the background's colour tints them.
    Bar(img, 1, 19, 2.5, [](double, double py, double a) {
        const double v = 255 - std::fabs(py) * 30;
        return Argb(255 * a, v, v, v);
    });
    Bar(img, 2, 19, 2.5, [](double px, double, double a) {
        const double bead = 0.6 + 0.4 * std::fabs(std::cos(px * 0.7));
        return Argb(255 * a, 255 * bead, 255 * bead, 255 * bead);
    });
    Bar(img, 3, 19, 2.5, [](double px, double py, double a) {
        // Slanted stripes repeat every 6 pixels, 3 bright then 3 dimmed.
        const double braid = std::fmod(std::fabs(px + py * 1.5), 6.0) < 3.0 ? 1.0 : 0.7;
        return Argb(255 * a, 255 * braid, 255 * braid, 255 * braid);
    });
    // No separator is added, so game_dir must end in one.
    return WritePng(game_dir + "textures/g_border.png", img);
}

}  // namespace assets
