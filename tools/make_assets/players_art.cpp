#include "tools/make_assets/players_art.h"

#include <cmath>
#include <random>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"

namespace assets {

namespace {

const uint32_t kGoldLight = 0xFFFBE08A, kGoldDark = 0xFFA06A18;

std::string Path(const std::string& dir, const std::string& name) {
    return dir + "textures/players/" + name + ".png";
}

// The tall marble window with a gold rim, a ribbon under the title and a
// recess where the slots lie.
Image HugeWindow(int w, int h) {
    Image img(w, h);
    const float m = 16;
    SoftShadow(img, m + 4, m + 10, w - m + 4, h - m + 10, 30, 16, 120);
    FillRoundRect(img, m, m, w - m, h - m, 30, kGoldLight, kGoldDark);
    Bevel(img, m, m, w - m, h - m, 30, 7, 0.7f);
    FillRoundRect(img, m + 10, m + 10, w - m - 10, h - m - 10, 22, 0xFFF6EEDC, 0xFFDCCDAE);
    std::minstd_rand rnd(9);
    for (int v = 0; v < 9; ++v) {
        float x = m + 20 + rnd() % (w - 2 * static_cast<int>(m) - 40), y = m + 12;
        // Turned to int before the offsets are taken off (the draws are
        // unsigned); a vein ends where it would leave the marble.
        const float drift = (static_cast<int>(rnd() % 200) - 100) / 100.0f;
        while (y + 12 < h - m - 20) {
            const float nx = x + drift * 6 + (static_cast<int>(rnd() % 100) - 50) / 10.0f, ny = y + 12;
            if (nx < m + 18 || nx > w - m - 18) break;
            Line(img, x, y, nx, ny, 1.2f, 0x28806850);
            x = nx, y = ny;
        }
    }
    RoundRectBand(img, m + 22, m + 22, w - m - 22, h - m - 22, 14, 1.5f, 0x90C89A3A, 0x90C89A3A);
    FillRoundRect(img, w * 0.3f, m + 70, w * 0.7f, m + 73, 1.5f, 0xA0C89A3A, 0xA0A06A18);
    FillDisc(img, w * 0.5f, m + 71.5f, 6, kGoldLight, kGoldDark);
    // The recess of the slot list.
    FillRoundRect(img, 70, 136, w - 70, h - 150, 16, 0x30503010, 0x10503010);
    RoundRectBand(img, 70, 136, w - 70, h - 150, 16, 2, 0x60704010, 0x30704010);
    return img;
}

// A parchment strip; look 0 normal, 1 cover (warmer, gold edge), 2 pressed.
Image SlotStrip(int w, int h, int look) {
    Image img(w, h);
    const float dy = look == 2 ? 2 : 0;
    if (look != 2) SoftShadow(img, 6, 8, w - 6, h - 4, 10, 5, 70);
    const uint32_t edge = look == 1 ? kGoldDark : 0xFF9A7A4A;
    FillRoundRect(img, 4, 3 + dy, w - 4, h - 5 + dy, 10, look == 1 ? kGoldLight : 0xFFC8A878, edge);
    const uint32_t top = look == 1 ? 0xFFFFF6DC : (look == 2 ? 0xFFE0CCA0 : 0xFFF8EDD2);
    const uint32_t bottom = look == 1 ? 0xFFF4DDA8 : (look == 2 ? 0xFFCDB384 : 0xFFE8D6AE);
    FillRoundRect(img, 7, 6 + dy, w - 7, h - 8 + dy, 8, top, bottom);
    // A laurel dot at each end.
    for (float x : {22.0f, static_cast<float>(w - 22)}) FillDisc(img, x, h / 2.0f - 1 + dy, 5, kGoldLight, kGoldDark);
    return img;
}

// The gold frame around the picked slot.
Image SlotLight(int w, int h) {
    Image img(w, h);
    for (int i = 0; i < 7; ++i) {
        RoundRectBand(img, i, i, w - i, h - i, 16, 1, 0x22FFD870, 0x22FFD870);
    }
    RoundRectBand(img, 6, 6, w - 6, h - 6, 12, 3, kGoldLight, kGoldDark);
    return img;
}

// A cradle with a star above it: a new player joins.
Image NewPlayerEmblem() {
    const int s = 96;
    Image img(s, s);
    const float c = s / 2.0f;
    DiscShadow(img, c + 2, c + 4, 38, 6, 110);
    FillDisc(img, c, c, 38, kGoldLight, kGoldDark);
    FillDisc(img, c, c, 32, 0xFF5A8AC8, 0xFF243A78);
    DiscBevel(img, c, c, 32, 6, 0.5f);
    const uint32_t cream = 0xFFFFF4D0;
    FillDisc(img, c, c - 4, 9, cream, 0xFFF0DCA8);
    FillPolygon(img, {c - 16, c + 20, c - 12, c + 6, c + 12, c + 6, c + 16, c + 20}, cream);
    std::vector<float> star;
    for (int k = 0; k < 10; ++k) {
        const float a = -1.5708f + k * 0.6283f, r = k % 2 == 0 ? 7.0f : 3.0f;
        star.push_back(c + 17 + r * std::cos(a));
        star.push_back(c - 16 + r * std::sin(a));
    }
    FillPolygon(img, star, 0xFFFFE070);
    return img;
}

}  // namespace

bool WritePlayersArt(const std::string& dir) {
    bool ok = WritePng(Path(dir, "win_huge"), HugeWindow(560, 660));
    const char* const looks[] = {"slot", "slot_cover", "slot_pressed"};
    for (int look = 0; look < 3; ++look) ok = WritePng(Path(dir, looks[look]), SlotStrip(340, 52, look)) && ok;
    ok = WritePng(Path(dir, "slot_light"), SlotLight(370, 70)) && ok;
    ok = WritePng(Path(dir, "emblem_new"), NewPlayerEmblem()) && ok;
    return ok;
}

}  // namespace assets
