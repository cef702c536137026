#include "tools/make_assets/textures.h"

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {

// The window icon: a gold hexagon-ish disc on transparent ground.
bool WriteIcon(const std::string& dir) {
    Image icon(64, 64);
    icon.FillCircle(32, 32, 30, 0xFF8A5A14);
    icon.FillCircle(32, 32, 24, 0xFFE8B838);
    icon.FillCircle(32, 32, 10, 0xFFFFF0B0);
    return WritePng(dir + "icon101.png", icon);
}

// Eight 32 x 32 animation frames on a 128-wide picture. The strip starts one
// cell in, at (32, 0), so it fills three cells of the first row, the whole
// second row and one cell of the third, as sprites lay frames out. Frame n
// shows n + 1 pips, so each frame can be told apart on screen.
bool WriteFrameStrip(const std::string& dir) {
    const int cell = 32;
    Image strip(128, 96);
    const uint32_t tones[8] = {0xFFB03A2E, 0xFFC9712B, 0xFFC9B02B, 0xFF5E9E32,
                               0xFF2E8F86, 0xFF2E5FB0, 0xFF6B3EB0, 0xFFA83E8A};
    for (int n = 0; n < 8; ++n) {
        const int slot = n + 1;  // the first cell of the picture is left empty
        const int x0 = (slot % 4) * cell, y0 = (slot / 4) * cell;
        strip.FillRect(x0 + 1, y0 + 1, x0 + cell - 1, y0 + cell - 1, tones[n]);
        for (int pip = 0; pip <= n; ++pip) {
            const int px = x0 + 4 + (pip % 4) * 7, py = y0 + 8 + (pip / 4) * 12;
            strip.FillRect(px, py, px + 4, py + 8, 0xFFFFFFFF);
        }
    }
    return WritePng(dir + "textures/demo_strip.png", strip);
}

// A picture whose size is no power of two (100 x 60): a sky gradient with a
// sun and a strip of ground, opaque to its edges.
bool WritePicture(const std::string& dir) {
    Image picture(100, 60);
    for (int y = 0; y < picture.height; ++y) {
        const uint32_t blue = 0xFF000000 | (0x40 + y * 2) << 16 | (0x80 + y) << 8 | 0xE0;
        picture.FillRect(0, y, picture.width, y + 1, blue);
    }
    picture.FillCircle(72, 18, 10, 0xFFFFE070);
    picture.FillRect(0, 46, 100, 60, 0xFF3C7A2C);
    picture.FillRect(0, 46, 100, 48, 0xFF5CA040);
    return WritePng(dir + "textures/demo_picture.png", picture);
}

// A framed panel for windows and buttons.
bool WritePanel(const std::string& path, int w, int h, uint32_t border, uint32_t fill) {
    Image panel(w, h);
    panel.FillRect(0, 0, w, h, border);
    panel.FillRect(4, 4, w - 4, h - 4, fill);
    panel.FillRect(6, 6, w - 6, 8, 0x40FFFFFF | (fill & 0x00FFFFFF));
    return WritePng(path, panel);
}

// A soft round dot for particles: brighter and more opaque towards its centre.
bool WriteParticle(const std::string& dir) {
    Image dot(32, 32);
    for (int ring = 0; ring < 8; ++ring) {
        const uint32_t alpha = 0x20 + ring * 0x1C;
        dot.FillCircle(16, 16, 16.0f - ring * 2, alpha << 24 | 0xFFFFFF);
    }
    return WritePng(dir + "textures/particle.png", dot);
}

}  // namespace

bool WriteTextures(const std::string& game_dir) {
    bool ok = true;
    ok = WriteIcon(game_dir) && ok;
    ok = WriteFrameStrip(game_dir) && ok;
    ok = WritePicture(game_dir) && ok;
    ok = WritePanel(game_dir + "textures/panel_dark.png", 256, 128, 0xFFC8A040, 0xE0182840) && ok;
    ok = WritePanel(game_dir + "textures/panel_light.png", 128, 64, 0xFF805820, 0xFFE8DCC0) && ok;
    ok = WriteParticle(game_dir) && ok;
    return ok;
}

}  // namespace assets
