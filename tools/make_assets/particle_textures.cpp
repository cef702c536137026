#include "tools/make_assets/particle_textures.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {

const float kPi = 3.14159265f;

uint32_t Argb(float alpha, uint32_t rgb) {
    const float a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
    return static_cast<uint32_t>(a * 255.0f + 0.5f) << 24 | (rgb & 0xFFFFFF);
}

// Fills every pixel from its offset to the centre, in pixels.
Image Radial(int size, const std::function<uint32_t(float dx, float dy)>& shade) {
    Image image(size, size);
    const float c = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) image.At(x, y) = shade(x + 0.5f - c, y + 0.5f - c);
    }
    return image;
}

// A soft white glow fading to nothing at the rim: for additive blending.
bool WriteGlow(const std::string& dir) {
    const Image glow = Radial(32, [](float dx, float dy) {
        const float d = std::sqrt(dx * dx + dy * dy) / 16.0f;
        return Argb((1 - d) * (1 - d), 0xFFFFFF);
    });
    return WritePng(dir + "textures/ps_glow.png", glow);
}

// A four-pointed star with a bright core.
bool WriteSpark(const std::string& dir) {
    const Image spark = Radial(32, [](float dx, float dy) {
        const float ax = std::fabs(dx) / 16.0f, ay = std::fabs(dy) / 16.0f;
        const float rays = std::fmax(1 - ax - 6 * ay, 1 - ay - 6 * ax);
        const float core = 1 - std::sqrt(dx * dx + dy * dy) / 5.0f;
        return Argb(std::fmax(rays, core), 0xFFF4C0);
    });
    return WritePng(dir + "textures/ps_spark.png", spark);
}

// A thin ring with soft edges.
bool WriteRing(const std::string& dir) {
    const Image ring = Radial(32, [](float dx, float dy) {
        const float d = std::sqrt(dx * dx + dy * dy);
        return Argb(1 - std::fabs(d - 11) / 3.0f, 0xFFFFFF);
    });
    return WritePng(dir + "textures/ps_ring.png", ring);
}

// A grey puff of smoke, denser in the middle, its rim a little uneven.
bool WritePuff(const std::string& dir) {
    const Image puff = Radial(64, [](float dx, float dy) {
        const float wobble = 1 + 0.08f * std::sin(5 * std::atan2(dy, dx));
        const float d = std::sqrt(dx * dx + dy * dy) / (30.0f * wobble);
        return Argb(0.8f * (1 - d * d), 0xD8D8E0);
    });
    return WritePng(dir + "textures/ps_puff.png", puff);
}

// A six-armed snowflake.
bool WriteFlake(const std::string& dir) {
    const Image flake = Radial(16, [](float dx, float dy) {
        const float r = std::sqrt(dx * dx + dy * dy);
        const float arm = std::fabs(std::sin(3 * std::atan2(dy, dx)));  // 0 along the six arms
        const float alpha = r < 1.5f ? 1 : (1 - arm * r / 1.5f) * (1 - r / 8.0f);
        return Argb(alpha, 0xF0F8FF);
    });
    return WritePng(dir + "textures/ps_flake.png", flake);
}

// The bolt, stretched along each segment: texture x runs along the bolt and
// y across it, a white core in a pale blue glow.
bool WriteLightning(const std::string& dir) {
    Image bolt(64, 32);
    for (int y = 0; y < bolt.height; ++y) {
        const float across = std::fabs(y + 0.5f - 16) / 16.0f;
        const float glow = std::cos(across * kPi / 2);
        const uint32_t rgb = across < 0.2f ? 0xFFFFFF : 0xA0C8FF;
        for (int x = 0; x < bolt.width; ++x) bolt.At(x, y) = Argb(across < 0.2f ? 1 : glow * glow, rgb);
    }
    return WritePng(dir + "textures/lightning.png", bolt);
}

}  // namespace

bool WriteParticleTextures(const std::string& game_dir) {
    bool ok = true;
    ok = WriteGlow(game_dir) && ok;
    ok = WriteSpark(game_dir) && ok;
    ok = WriteRing(game_dir) && ok;
    ok = WritePuff(game_dir) && ok;
    ok = WriteFlake(game_dir) && ok;
    ok = WriteLightning(game_dir) && ok;
    return ok;
}

}  // namespace assets
