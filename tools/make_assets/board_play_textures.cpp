#include "tools/make_assets/board_play_textures.h"

#include <algorithm>
#include <cmath>

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {

constexpr int kCell = 64;
constexpr double kPi = 3.14159265358979323846;

// Writes white (or the outline's dark) with coverage `a` over the pixel.
void Put(Image& img, int x, int y, uint32_t rgb, double a) {
    if (a <= 0) return;
    a = std::min(1.0, a);
    uint32_t& p = img.At(x, y);
    const double old_a = ((p >> 24) & 0xFF) / 255.0;
    const double out_a = a + old_a * (1 - a);
    uint32_t out = static_cast<uint32_t>(std::lround(out_a * 255)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const double c = (rgb >> shift) & 0xFF, o = (p >> shift) & 0xFF;
        const double v = out_a > 0 ? (c * a + o * old_a * (1 - a)) / out_a : 0;
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    p = out;
}

// Draws `inside(x, y)` (a signed distance, < 0 inside) into the cell at `slot`,
// with a dark outline `rim` px wide and a light from the upper left.
template <class F>
void DrawShape(Image& img, int slot, double rim, F inside) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const double px = x + 0.5 - kCell / 2.0, py = y + 0.5 - kCell / 2.0;
            const double d = inside(px, py);
            const double outline = std::clamp(rim + 0.5 - d, 0.0, 1.0);
            const double body = std::clamp(0.5 - d, 0.0, 1.0);
            const int ix = slot * kCell + x;
            Put(img, ix, y, 0x202028, outline * 0.85);
            const double light = std::clamp(0.85 + (-px - py) / (kCell * 1.4), 0.6, 1.0);
            const uint32_t grey = static_cast<uint32_t>(255 * light);
            Put(img, ix, y, (grey << 16) | (grey << 8) | grey, body);
        }
    }
}

// A right-pointing arrow: a shaft and a head.
double Arrow(double x, double y) {
    const double shaft = std::max(std::fabs(y) - 4.5, std::max(-18.0 - x, x - 4.0));
    const double head = std::max(std::fabs(y) - (20.0 - x) * 0.75, std::max(-x - 2.0, x - 20.0));
    return std::min(shaft, head);
}

// A ring of soft light: bright at radius 25, fading both ways.
void Glow(Image& img, int slot) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const double r = std::hypot(x + 0.5 - kCell / 2.0, y + 0.5 - kCell / 2.0);
            const double a = std::exp(-std::pow((r - 25.0) / 4.5, 2)) + 0.25 * std::exp(-std::pow(r / 20.0, 2));
            Put(img, slot * kCell + x, y, 0xFFFFFF, a);
        }
    }
}

// A four-pointed sparkle with a bright core.
void Sparkle(Image& img, int slot) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const double px = x + 0.5 - kCell / 2.0, py = y + 0.5 - kCell / 2.0;
            const double r = std::hypot(px, py);
            const double angle = std::atan2(py, px);
            const double arms = std::pow(std::fabs(std::cos(2 * angle)), 12.0);
            const double a = std::exp(-r / (4.0 + 22.0 * arms)) * (r < 30 ? 1.0 : 0.0);
            Put(img, slot * kCell + x, y, 0xFFFFFF, a * 1.4);
        }
    }
}

// A soft disc for the task tips, with a dashed ring around it.
void TipDisc(Image& img, int slot) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const double px = x + 0.5 - kCell / 2.0, py = y + 0.5 - kCell / 2.0;
            const double r = std::hypot(px, py);
            const double dash = std::fmod(std::atan2(py, px) + kPi, kPi / 6) < kPi / 10 ? 1.0 : 0.0;
            const double ring = std::clamp(1.5 - std::fabs(r - 28.0), 0.0, 1.0) * dash;
            const double disc = 0.35 * std::clamp(26.0 - r, 0.0, 1.0);
            Put(img, slot * kCell + x, y, 0xFFFFFF, std::max(ring, disc));
        }
    }
}

}  // namespace

bool WriteBoardPlayTextures(const std::string& game_dir) {
    Image img(4 * kCell, kCell);
    DrawShape(img, 0, 2.0, Arrow);
    Glow(img, 1);
    Sparkle(img, 2);
    TipDisc(img, 3);
    return WritePng(game_dir + "textures/g_play.png", img);
}

}  // namespace assets
