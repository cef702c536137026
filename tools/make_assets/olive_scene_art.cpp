#include "tools/make_assets/olive_scene_art.h"

#include <cmath>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"

namespace assets {

namespace {

// The sky, 512 x 384 (shown twice as large): deep blue above, warm near the
// horizon, the sun high on the right in a soft halo.
Image Sky() {
    Image img(512, 384);
    GradientRect(img, 0, 0, 512, 240, 0xFF3C78C0, 0xFF8CC0E8);
    GradientRect(img, 0, 240, 512, 384, 0xFF8CC0E8, 0xFFF6DCA8);
    Glow(img, 400, 70, 120, 0x90FFF4C8);
    FillDisc(img, 400, 70, 26, 0xFFFFFCE8, 0xFFFFE8A0);
    return img;
}

// The sea band, 1024 x 280: from the hazy horizon to deep water, wave
// crests in rows that grow towards the shore, an island on the left.
Image Sea() {
    Image img(1024, 280);
    GradientRect(img, 0, 0, 1024, 280, 0xFF7AB4D8, 0xFF1E5A8E);
    FillEllipse(img, 190, 14, 150, 22, 0xFF7A8C86);
    FillEllipse(img, 230, 8, 70, 18, 0xFF8A9C8E);
    GradientRect(img, 0, 14, 1024, 18, 0x30FFFFFF, 0x00FFFFFF);
    for (int row = 0; row < 10; ++row) {
        const float y = 26 + row * row * 2.2f + row * 6;
        const float len = 8 + row * 4, gap = 60 + row * 14;
        for (float x = std::fmod(row * 37.0f, gap); x < 1024; x += gap) {
            Line(img, x, y, x + len, y - 1, 1 + row * 0.3f, 0x70FFFFFF);
        }
    }
    // Sun glitter under the sun.
    for (int k = 0; k < 40; ++k) {
        const float x = 800 + std::sin(k * 2.3f) * (20 + k * 2.0f), y = 20 + k * 3.5f;
        FillEllipse(img, x, y, 4 + k * 0.15f, 1.2f, 0x90FFF8D8);
    }
    return img;
}

// The hill the olive stands on, 1024 x 300: grass over earth, a stony path,
// boulders and tufts, the crest at the middle where the tree grows.
Image Hill() {
    Image img(1024, 300);
    std::vector<float> ground;
    for (int x = 0; x <= 1024; x += 16) {
        const float d = (x - 512) / 512.0f;
        ground.push_back(static_cast<float>(x));
        ground.push_back(70 + d * d * 60 + std::sin(x * 0.02f) * 6);
    }
    std::vector<float> back = ground;
    back.insert(back.end(), {1024, 300, 0, 300});
    FillPolygon(img, back, 0xFF6E8A3C);
    std::vector<float> front;
    for (size_t i = 0; i < ground.size(); i += 2) {
        front.push_back(ground[i]);
        front.push_back(ground[i + 1] + 30);
    }
    front.insert(front.end(), {1024, 300, 0, 300});
    FillPolygon(img, front, 0xFF5A7430);
    GradientRect(img, 0, 200, 1024, 300, 0x00000000, 0x60201808);
    // The path winding up to the tree.
    FillPolygon(img, {420, 300, 600, 300, 540, 110, 500, 110}, 0xFFC8AE7C);
    FillPolygon(img, {440, 300, 580, 300, 532, 120, 506, 120}, 0xFFD8C290);
    for (int k = 0; k < 14; ++k) {
        const float y = 130 + k * 12, x = 516 + std::sin(k * 1.9f) * (6 + k * 2.5f);
        FillEllipse(img, x, y, 4 + k * 0.4f, 2 + k * 0.2f, 0xFFA08C64);
    }
    const float stones[][3] = {{140, 210, 26}, {180, 228, 14}, {820, 200, 30}, {870, 226, 16}, {320, 170, 12}};
    for (const auto& s : stones) {
        FillEllipse(img, s[0] + 4, s[1] + s[2] * 0.5f, s[2], s[2] * 0.3f, 0x50201808);
        FillEllipse(img, s[0], s[1], s[2], s[2] * 0.7f, 0xFF9C968A);
        FillEllipse(img, s[0] - s[2] * 0.3f, s[1] - s[2] * 0.25f, s[2] * 0.45f, s[2] * 0.25f, 0x60FFFFFF);
    }
    for (int k = 0; k < 60; ++k) {
        const float x = std::fmod(k * 173.0f, 1024.0f), y = 150 + std::fmod(k * 71.0f, 140.0f);
        if (x > 410 && x < 610) continue;
        for (int b = -1; b <= 1; ++b) Line(img, x, y, x + b * 4, y - 10, 1.5f, 0xFF86A24A);
    }
    return img;
}

// Light rays falling from the upper right, 512 x 384 (shown twice as large).
Image Rays() {
    Image img(512, 384);
    for (int k = 0; k < 6; ++k) {
        const float bottom = 40 + k * 52;
        FillPolygon(img, {398, 70, 402, 70, bottom + 34, 384, bottom}, 0x14FFF8D0);
    }
    return img;
}

// Dust motes hanging in the light, 1024 x 160.
Image Motes() {
    Image img(1024, 160);
    for (int k = 0; k < 70; ++k) {
        const float x = std::fmod(k * 211.0f, 1024.0f), y = std::fmod(k * 47.0f, 160.0f);
        Glow(img, x, y, 3 + (k % 3), 0x90FFF0C8);
    }
    return img;
}

// A gust of dust, 512 x 140: a streaked cloud of sand, thick at its front.
Image Gust() {
    Image img(512, 140);
    for (int k = 0; k < 24; ++k) {
        const float x = 60 + k * 17.0f, y = 70 + std::sin(k * 1.3f) * 28;
        FillEllipse(img, x, y, 40 + k * 1.5f, 10 + (k % 4) * 3, 0x18D8C49C);
    }
    for (int k = 0; k < 40; ++k) {
        const float x = std::fmod(k * 97.0f, 480.0f) + 16, y = 30 + std::fmod(k * 37.0f, 80.0f);
        Line(img, x, y, x + 30 + (k % 5) * 6, y - 2, 1.2f, 0x50E8D8B0);
    }
    return img;
}

// A cloud, 256 x 110: round puffs, light on top, shaded underneath, all of
// them inside the picture so that none is cut flat by its edge.
Image Cloud(uint32_t light, uint32_t shade) {
    Image img(256, 110);
    const float puffs[][3] = {{60, 68, 34}, {104, 50, 44}, {156, 50, 46}, {202, 64, 36}, {130, 70, 34}};
    for (const auto& p : puffs) FillDisc(img, p[0], p[1] + 4, p[2], shade, shade);
    for (const auto& p : puffs) FillDisc(img, p[0], p[1], p[2] - 3, light, Mix(light, shade, 0.35f));
    return img;
}

}  // namespace

bool WriteOliveSceneArt(const std::string& game_dir) {
    bool ok = true;
    auto put = [&ok](const std::string& path, const Image& im) { ok = WritePng(path, im) && ok; };
    const std::string dir = game_dir + "textures/olive/";
    put(dir + "sky.png", Sky());
    put(dir + "sea.png", Sea());
    put(dir + "hill.png", Hill());
    put(dir + "rays.png", Rays());
    put(dir + "motes.png", Motes());
    put(dir + "gust.png", Gust());
    put(dir + "cloud.png", Cloud(0xE8FFFFFF, 0xB0B8C8DC));
    put(dir + "hero_cloud.png", Cloud(0xFFFFFBF0, 0xFFD8D0E0));
    return ok;
}

}  // namespace assets
