#include "tools/make_assets/hero_power_textures.h"

#include <algorithm>
#include <cmath>

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {

constexpr int kCell = 64;

// Coverage of a shape given as a signed distance (< 0 inside), with a
// shade that is brighter towards `light` (0 to 1) from the upper left.
template <class F>
void Draw(Image& img, int slot, F distance) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const double px = x + 0.5 - kCell / 2.0, py = y + 0.5 - kCell / 2.0;
            const double a = std::clamp(0.5 - distance(px, py), 0.0, 1.0);
            if (a <= 0) continue;
            const double light = std::clamp(0.9 + (-px - py) / (kCell * 2.0), 0.7, 1.0);
            const uint32_t g = static_cast<uint32_t>(255 * light);
            img.At(slot * kCell + x, y) = (static_cast<uint32_t>(a * 255) << 24) | (g << 16) | (g << 8) | g;
        }
    }
}

double Segment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The aim marker: a ring with four ticks pointing in.
double Crosshair(double x, double y) {
    const double r = std::hypot(x, y);
    double d = std::fabs(r - 22.0) - 2.2;
    d = std::min(d, Segment(x, y, 0, -29, 0, -14) - 2.0);
    d = std::min(d, Segment(x, y, 0, 29, 0, 14) - 2.0);
    d = std::min(d, Segment(x, y, -29, 0, -14, 0) - 2.0);
    d = std::min(d, Segment(x, y, 29, 0, 14, 0) - 2.0);
    return d;
}

// A ball of fire trailing flames up and to the left.
double Fireball(double x, double y) {
    const double ball = std::hypot(x - 8, y - 8) - 14.0;
    const double u = (x + y) / std::sqrt(2.0), v = (x - y) / std::sqrt(2.0);
    const double wave = 3.0 * std::sin(u * 0.45);
    const double tail = std::max(std::fabs(v + wave) - (u + 30) * 0.28, std::max(-u - 30, u - 10));
    return std::min(ball, tail);
}

// An eagle seen from below: wings spread in a shallow M.
double Eagle(double x, double y) {
    double d = Segment(x, y, -28, -6, -10, 2) - 3.5;
    d = std::min(d, Segment(x, y, 28, -6, 10, 2) - 3.5);
    d = std::min(d, Segment(x, y, -10, 2, 0, -2) - 4.0);
    d = std::min(d, Segment(x, y, 10, 2, 0, -2) - 4.0);
    d = std::min(d, Segment(x, y, 0, -8, 0, 14) - 4.5);
    return d;
}

// A zigzag bolt from the top right to the bottom left.
double Bolt(double x, double y) {
    double d = Segment(x, y, 18, -28, 2, -4) - 4.0;
    d = std::min(d, Segment(x, y, 2, -4, 10, -2) - 4.0);
    d = std::min(d, Segment(x, y, 10, -2, -16, 28) - 3.5);
    return d;
}

// A water drop, pointed at the top.
double Drop(double x, double y) {
    const double body = std::hypot(x, y - 8) - 16.0;
    const double tip = std::max(std::fabs(x) - (y + 26) * 0.45, std::max(-y - 26, y - 8));
    return std::min(body, tip);
}

}  // namespace

bool WriteHeroPowerTextures(const std::string& game_dir) {
    Image img(5 * kCell, kCell);
    Draw(img, 0, Crosshair);
    Draw(img, 1, Fireball);
    Draw(img, 2, Eagle);
    Draw(img, 3, Bolt);
    Draw(img, 4, Drop);
    return WritePng(game_dir + "textures/g_hero_powers.png", img);
}

}  // namespace assets
