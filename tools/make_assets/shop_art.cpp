/*
 * Paints the pictures of the building shop and the trophy room in memory and saves them as PNG
 * files under textures/shop. Each painter starts a fresh Image, lays its shapes from the back to
 * the front, so that later calls cover earlier ones, and returns it. WriteShopArt runs the
 * painters, gathers the results in a list of named jobs and writes them out at the end. The
 * painters share nothing but the colour constants, and those that use chance seed a generator of
 * their own, so no picture depends on the order of the calls. The building icons are the exception
 * in their source: they shrink a picture that BuildingLook supplies.
 */
#include "tools/make_assets/shop_art.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tools/make_assets/city_art.h"
#include "tools/make_assets/painter.h"

namespace assets {

namespace {

const char kSerif[] = "DejaVuSerif-Bold.ttf";
// Colours are 0xAARRGGBB, so a leading FF is opaque. The light and dark tones are passed as the
// two ends of a gradient; a change to the gold pair shows in nearly every rim here.
const uint32_t kGoldLight = 0xFFFBE08A, kGoldDark = 0xFFA06A18;
const uint32_t kBronzeTop = 0xFFD79A55, kBronzeBottom = 0xFF7E4A1E;
const uint32_t kParchTop = 0xFFF6E8C4, kParchBottom = 0xFFE0C48C;

// The folder is joined on without a separator, so dir must be empty or end with a slash.
std::string Path(const std::string& dir, const std::string& name) { return dir + "textures/shop/" + name + ".png"; }

// A building in a round frame, in a variant: the city's own picture of that
// look (a house, the potter's cottage with its kiln, the merchant's villa, a
// windmill, a temple or a tower), shrunk onto the frame's sky and ground, so
// that a variant's button shows what it builds. The dearest has a gold rim.
Image BuildingIcon(const std::string& kind, int v) {
    Image img(96, 96);
    // The sky's radius is 6 less than the frame's 42, which leaves a 6 pixel rim. The same radius
    // later cuts off the building.
    const float c = 48, sky = 36;
    DiscShadow(img, c + 2, c + 3, 42, 4, 90);
    FillDisc(img, c, c, 42, v == 3 ? kGoldLight : 0xFFE8DCC4, v == 3 ? kGoldDark : 0xFF9A8A6A);
    FillDisc(img, c, c, sky, 0xFFBFE0F6, 0xFF6EA8D8);
    FillEllipse(img, c, 76, 34, 10, 0xFF7EB05A);
    // The picture's foot on the ground, the whole of it inside the sky.
    const Image look = BuildingLook(kind, v);
    // The look is scaled by the tighter of the two limits, which keeps its proportions. A 128 x
    // 216 look gives min(0.5, 0.25) = 0.25, so it becomes 32 x 54 and is drawn from x 32, y 22,
    // with its foot on 76.
    const float fit_w = 64, fit_h = 54, foot = 76;
    const float scale = std::min(fit_w / look.width, fit_h / look.height);
    // The building goes on a layer of its own first, because the round cut below must touch its
    // pixels alone and not the frame already painted.
    Image building(96, 96);
    DrawShrunk(building, look, c - look.width * scale / 2, foot - look.height * scale, scale);
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            const uint32_t p = building.At(x, y);
            // The distance is taken from the pixel's centre, hence the 0.5 offsets. Up to 35.5
            // from the middle the building has full weight, at 36 it has half, and from 36.5 on it
            // is left out, so a wide look gets a smooth edge and cannot run over the rim.
            const float inside = sky + 0.5f - std::hypot(x + 0.5f - c, y + 0.5f - c);
            if ((p >> 24) && inside > 0) BlendPixel(img, x, y, p, std::min(1.0f, inside));
        }
    }
    // Comes last so that the rim's relief lies over the sky, the ground and the building.
    DiscBevel(img, c, c, 42, 6, 0.6f);
    return img;
}

// A disc over the icon: the grey veil of a building the player cannot pay.
Image NoGoldVeil() {
    Image img(96, 96);
    // Centre and radius match the disc of BuildingIcon on an equal 96 x 96 canvas, so the veil
    // covers the icon exactly when both are drawn at one spot. Its alpha stays below FF to let the
    // building show through.
    FillDisc(img, 48, 48, 42, 0xB0404040, 0xC0282828);
    Line(img, 30, 30, 66, 66, 5, 0xC0A0A0A0);
    return img;
}

// A green laurel disc with a check: restored.
Image DoneMark() {
    Image img(48, 48);
    DiscShadow(img, 25, 26, 18, 3, 90);
    FillDisc(img, 24, 24, 18, 0xFF8AD070, 0xFF2E7A2A);
    DiscBevel(img, 24, 24, 18, 4, 0.6f);
    // The two strokes share the point 21, 31; move it in both or the check comes apart.
    Line(img, 15, 25, 21, 31, 4.5f, 0xFFFFFFFF);
    Line(img, 21, 31, 33, 17, 4.5f, 0xFFFFFFFF);
    return img;
}

// Eight 48 x 48 frames of a twinkling star, in one row.
Image SparkleStrip() {
    Image img(384, 48);
    for (int f = 0; f < 8; ++f) {
        const float cx = f * 48 + 24.0f, cy = 24;
        // Half a sine wave over the strip: the arm length is 6 in frame 0, 20 in frame 4 and about
        // 11 in frame 7, so the loop back to frame 0 has no jump. At the peak the glow's radius is
        // 24, half a frame, so it does not spill into the neighbouring frames.
        const float t = std::sin(3.14159f * f / 8.0f);
        const float r = 6 + 14 * t;
        Glow(img, cx, cy, r + 4, 0xA0FFF0A0);
        Line(img, cx - r, cy, cx + r, cy, 2.5f, 0xF0FFFFFF);
        Line(img, cx, cy - r, cx, cy + r, 2.5f, 0xF0FFFFFF);
        Line(img, cx - r * 0.5f, cy - r * 0.5f, cx + r * 0.5f, cy + r * 0.5f, 1.5f, 0xC0FFF0B0);
        Line(img, cx + r * 0.5f, cy - r * 0.5f, cx - r * 0.5f, cy + r * 0.5f, 1.5f, 0xC0FFF0B0);
    }
    return img;
}

// The bronze plaque a buy slot's icon sits in.
Image SlotBack() {
    Image img(112, 112);
    FillRoundRect(img, 6, 6, 106, 106, 18, kGoldLight, kGoldDark);
    FillRoundRect(img, 11, 11, 101, 101, 14, kBronzeTop, kBronzeBottom);
    Bevel(img, 11, 11, 101, 101, 14, 6, 0.55f);
    return img;
}

// Kept apart from the plaque but on a canvas of the same size, so the two line up when drawn at
// the same place.
Image SlotShadow() {
    Image img(112, 112);
    SoftShadow(img, 8, 8, 104, 104, 18, 6, 140);
    return img;
}

// The light over a hovered slot or variant.
Image CoverGlow(int size) {
    Image img(size, size);
    Glow(img, size / 2.0f, size / 2.0f, size / 2.0f, 0xB0FFE8A0);
    return img;
}

// A parchment panel with a gold rim.
Image Parchment(int w, int h) {
    Image img(w, h);
    SoftShadow(img, 10, 12, w - 6, h - 4, 12, 8, 110);
    FillRoundRect(img, 6, 6, w - 6, h - 6, 12, kGoldLight, kGoldDark);
    FillRoundRect(img, 10, 10, w - 10, h - 10, 9, kParchTop, kParchBottom);
    // The seed comes from the size, so each panel size has its own grain and keeps it from run to
    // run.
    std::minstd_rand rnd(w * 7 + h);
    // One faint speck per 60 pixels, 850 on a 300 x 170 panel. Specks fall from 12 to w - 13 and
    // from 12 to h - 13, off the gold rim. Both sides must be larger than 24, or the remainder has
    // no valid divisor.
    for (int i = 0; i < w * h / 60; ++i) BlendPixel(img, 12 + rnd() % (w - 24), 12 + rnd() % (h - 24), 0x18704818, 1);
    RoundRectBand(img, 16, 16, w - 16, h - 16, 6, 1.5f, 0x90A06A18, 0x90A06A18);
    return img;
}

Image GoldCoin() {
    Image img(32, 32);
    DiscShadow(img, 17, 18, 12, 2, 90);
    FillDisc(img, 16, 16, 12, kGoldLight, kGoldDark);
    FillRing(img, 16, 16, 8, 9.5f, 0xC0A06A18);
    DiscBevel(img, 16, 16, 12, 3, 0.7f);
    return img;
}

// A round marble medallion for a variant; look 0 normal, 1 no gold (grey).
Image VariantBack(int look) {
    Image img(112, 112);
    const float c = 56;
    FillDisc(img, c, c, 50, look == 1 ? 0xFFB0B0B0 : kGoldLight, look == 1 ? 0xFF606060 : kGoldDark);
    // The face is 6 smaller in radius than the rim disc. Its 44 also leaves room for the 42 disc
    // of a centred building icon.
    FillDisc(img, c, c, 44, look == 1 ? 0xFF9A9A9A : 0xFFF7F1E3, look == 1 ? 0xFF6A6A6A : 0xFFDDD2BA);
    DiscBevel(img, c, c, 50, 6, 0.7f);
    return img;
}

Image VariantShadow() {
    Image img(112, 112);
    DiscShadow(img, 56, 56, 48, 6, 140);
    return img;
}

// A small price tag under a medallion.
Image PriceTag() {
    Image img(96, 32);
    FillRoundRect(img, 2, 2, 94, 30, 12, kGoldLight, kGoldDark);
    FillRoundRect(img, 5, 5, 91, 27, 10, 0xFF6A3C18, 0xFF3A200A);
    return img;
}

// A gold arrow pointing down.
Image Arrow() {
    Image img(72, 88);
    std::vector<float> shape = {24, 4, 48, 4, 48, 44, 66, 44, 36, 84, 6, 44, 24, 44};
    std::vector<float> shadow = shape;
    // The list holds x and y in turn, so odd entries are y and move down 3, while even ones are x
    // and move right 2. The tip at 36, 84 lands on 38, 87, just inside the 88 pixel height.
    for (size_t i = 0; i < shadow.size(); ++i) shadow[i] += (i % 2) ? 3 : 2;
    FillPolygon(img, shadow, 0x60000000);
    FillPolygon(img, shape, kGoldDark);
    // A smaller outline inside the dark one; what it leaves uncovered is the arrow's dark edge.
    std::vector<float> inner = {28, 8, 44, 8, 44, 48, 58, 48, 36, 76, 14, 48, 28, 48};
    FillPolygon(img, inner, kGoldLight);
    return img;
}

// The sky behind the trophy room: blue to warm, soft clouds.
Image Sky() {
    Image img(1024, 768, 0xFF000000);
    GradientRect(img, 0, 0, 1024, 520, 0xFF2C5A9A, 0xFF9CC8EC);
    // Starts with the colour the upper gradient ends on, so no seam shows at 520. Change both
    // together.
    GradientRect(img, 0, 520, 1024, 768, 0xFF9CC8EC, 0xFFF2DCA8);
    Glow(img, 512, 700, 420, 0x50FFE8B0);
    std::minstd_rand rnd(11);
    for (int i = 0; i < 9; ++i) {
        const float cx = 40 + rnd() % 940, cy = 60 + rnd() % 420;
        const float s = 0.6f + (rnd() % 60) / 100.0f;
        // A cloud is seven overlapping half-clear puffs, denser where they overlap. Their offsets
        // run from -80 to 76 times s, and k % 3 lifts them by 0, 9 or 18 times s for an uneven
        // top.
        for (int k = 0; k < 7; ++k) {
            FillEllipse(img, cx + (k * 26 - 80) * s, cy - (k % 3) * 9 * s, 44 * s, 20 * s, 0x60FFFFFF);
        }
    }
    // A marble floor.
    GradientRect(img, 0, 640, 1024, 768, 0xFFE8DEC8, 0xFFB8A888);
    // Each joint ends 60 pixels left of where it starts, which gives the floor a slant.
    for (int x = 0; x < 1024; x += 128) Line(img, x, 640, x - 60, 768, 1.5f, 0x40705840);
    Line(img, 0, 640, 1024, 640, 2, 0x80A08050);
    return img;
}

// A marble plinth with a gold band.
Image Stand() {
    Image img(176, 96);
    SoftShadow(img, 12, 20, 168, 92, 8, 8, 110);
    FillRoundRect(img, 8, 10, 168, 26, 4, 0xFFFFFFFF, 0xFFE0D6C0);
    FillRoundRect(img, 18, 26, 158, 74, 3, 0xFFF4ECDA, 0xFFCFC2A4);
    FillRoundRect(img, 18, 44, 158, 52, 1, kGoldLight, kGoldDark);
    FillRoundRect(img, 4, 74, 172, 90, 4, 0xFFF0E8D4, 0xFFC8BA9A);
    Bevel(img, 4, 74, 172, 90, 4, 3, 0.5f);
    return img;
}

// A trophy figure: a cup on a foot with an emblem; metal 0 grey (empty),
// 1 bronze, 2 silver, 3 gold.
Image TrophyFigure(int symbol, int metal) {
    // Symbol must be 0 to 11 and metal 0 to 3, since both index fixed tables without a check.
    Image img(88, 108);
    const uint32_t tops[] = {0x90B0B0B0, 0xFFE8A868, 0xFFF4F4F8, kGoldLight};
    const uint32_t bottoms[] = {0x90606060, 0xFF7A4418, 0xFF8A8A98, kGoldDark};
    const uint32_t top = tops[metal], bottom = bottoms[metal];
    if (metal > 0) Glow(img, 44, 44, 44, metal == 3 ? 0x60FFE890 : 0x40FFFFFF);
    FillRoundRect(img, 22, 92, 66, 104, 3, top, bottom);
    FillRoundRect(img, 38, 70, 50, 94, 2, top, bottom);
    // The dark cup is painted first and the slightly smaller light one over it, which leaves a
    // dark outline.
    FillPolygon(img, {12, 10, 76, 10, 66, 56, 44, 72, 22, 56}, bottom);
    FillPolygon(img, {16, 12, 72, 12, 63, 53, 44, 67, 25, 53}, top);
    Line(img, 12, 18, 2, 36, 4, bottom);
    Line(img, 2, 36, 20, 48, 4, bottom);
    Line(img, 76, 18, 86, 36, 4, bottom);
    Line(img, 86, 36, 68, 48, 4, bottom);
    // The emblem: a small mark per kind.
    const uint32_t ink = metal == 0 ? 0x90505050 : 0xD0402808;
    const float cx = 44, cy = 34;
    // Six marks serve twelve trophies, so each is used twice and the numeral tells the pair apart:
    // symbol 7 gets the diamond of case 1 with VIII, symbol 1 the same diamond with II.
    switch (symbol % 6) {
        case 0: FillPolygon(img, {cx - 5, cy + 12, cx - 6, cy - 8, cx, cy - 12, cx + 6, cy - 8, cx + 5, cy + 12}, ink); break;
        case 1: FillPolygon(img, {cx, cy - 12, cx + 10, cy, cx, cy + 12, cx - 10, cy}, ink); break;
        case 2: FillRing(img, cx, cy, 6, 10, ink); break;
        case 3: FillPolygon(img, {cx, cy - 12, cx + 4, cy - 3, cx + 12, cy - 3, cx + 6, cy + 3, cx + 8, cy + 12,
                                  cx, cy + 7, cx - 8, cy + 12, cx - 6, cy + 3, cx - 12, cy - 3, cx - 4, cy - 3}, ink); break;
        case 4: FillPolygon(img, {cx - 10, cy + 10, cx - 10, cy - 2, cx, cy - 12, cx + 10, cy - 2, cx + 10, cy + 10}, ink); break;
        default: FillDisc(img, cx, cy, 9, ink, ink); break;
    }
    const std::string numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    DrawText(img, kSerif, 14, 44, 84, numerals[symbol], 0xFFFFF6D8, 0xFFE0D0A0, ink, 1, 0);
    return img;
}

// A five-pointed star from ten corners, 36 degrees apart, alternating between an outer and an
// inner radius. The first angle, -90 degrees, points up because y grows downward. At size 28 the
// centre is 14 and the radii are 12 and 5.4.
Image Star(bool full, int size) {
    Image img(size, size);
    const float c = size / 2.0f, r = size / 2.0f - 2, ri = r * 0.45f;
    std::vector<float> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5708f + i * 0.6283f;
        const float rr = (i % 2) ? ri : r;
        pts.push_back(c + rr * std::cos(a));
        pts.push_back(c + rr * std::sin(a));
    }
    std::vector<float> shadow = pts;
    for (float& v : shadow) v += 1.5f;
    FillPolygon(img, shadow, 0x70000000);
    FillPolygon(img, pts, full ? kGoldDark : 0xFF707070);
    // Pulls the corners a quarter of the way to the centre, in place. This must follow the dark
    // fill, which needs the full size to remain visible as a rim: at size 28 the top corner moves
    // from y 2 to y 5.
    for (size_t i = 0; i < pts.size(); i += 2) pts[i] = c + (pts[i] - c) * 0.75f, pts[i + 1] = c + (pts[i + 1] - c) * 0.75f;
    FillPolygon(img, pts, full ? kGoldLight : 0xFFB8B8B8);
    return img;
}

Image Spark() {
    Image img(32, 32);
    Glow(img, 16, 16, 16, 0xFFFFF0B0);
    FillDisc(img, 16, 16, 3, 0xFFFFFFFF, 0xFFFFF0C0);
    return img;
}

Image Flash() {
    Image img(160, 160);
    Glow(img, 80, 80, 80, 0xC0FFFFE0);
    for (int i = 0; i < 8; ++i) {
        // Eight rays, 45 degrees apart; at 74 long they end 6 pixels short of the edge.
        const float a = i * 0.785f;
        Line(img, 80, 80, 80 + 74 * std::cos(a), 80 + 74 * std::sin(a), 3, 0x80FFF8D0);
    }
    return img;
}

Image Rocket() {
    Image img(24, 48);
    Glow(img, 12, 36, 12, 0xE0FFE080);
    // A trail that thins upward: the discs climb from y 32 to y 4 while the radius falls from 3.5
    // to about 1.
    for (int i = 0; i < 8; ++i) FillDisc(img, 12, 32 - i * 4, 3.5f - i * 0.35f, 0xC0FFC060, 0x00FF8020);
    return img;
}

Image Burst(uint32_t color) {
    Image img(128, 128);
    // Only the red, green and blue of the colour are kept and a new alpha is put in: 0xFFFFD040
    // becomes 0x80FFD040 for the glow and 0xC0FFD040 for the rays.
    Glow(img, 64, 64, 40, (color & 0x00FFFFFF) | 0x80000000);
    // Seeded by the colour, so a burst of another colour also gets other ray lengths.
    std::minstd_rand rnd(color);
    for (int i = 0; i < 24; ++i) {
        // The rays stand 15 degrees apart and reach 44 to 59 from the middle. With the 3 pixel tip
        // disc that is 126 at most, inside the 128 canvas.
        const float a = i * 0.2618f, r = 44 + rnd() % 16;
        const float x = 64 + r * std::cos(a), y = 64 + r * std::sin(a);
        Line(img, 64 + 14 * std::cos(a), 64 + 14 * std::sin(a), x, y, 2, (color & 0x00FFFFFF) | 0xC0000000);
        FillDisc(img, x, y, 3, 0xFFFFFFFF, color);
    }
    return img;
}

// The progress groove of the trophy hover window, and its gold fill.
Image Groove() {
    Image img(208, 24);
    FillRoundRect(img, 2, 2, 206, 22, 10, 0xFF3A2410, 0xFF6A4A28);
    RoundRectBand(img, 2, 2, 206, 22, 10, 2, 0xFFA06A18, kGoldLight);
    return img;
}

Image Fill() {
    // Drawn right up to its edges, without a margin. Centred in the 208 x 24 groove it leaves 6
    // pixels at each end and 5 above and below, so a new size for one calls for a new size for the
    // other.
    Image img(196, 14);
    FillRoundRect(img, 0, 0, 196, 14, 6, kGoldLight, kGoldDark);
    FillRoundRect(img, 4, 2, 192, 6, 2, 0x80FFFFFF, 0x20FFFFFF);
    return img;
}

// A finished picture and its file name, without folder or extension, which Path adds.
struct Job {
    std::string name;
    Image image;
};

}  // namespace

bool WriteShopArt(const std::string& dir) {
    // All 92 pictures are painted and held in memory before the first one is written.
    std::vector<Job> jobs;
    for (const char* kind : {"house", "cottage", "villa", "mill", "temple", "tower"}) {
        for (int v = 1; v <= 3; ++v) jobs.push_back({std::string("icon_") + kind + "_" + std::to_string(v), BuildingIcon(kind, v)});
    }
    jobs.push_back({"nogold_veil", NoGoldVeil()});
    jobs.push_back({"done_mark", DoneMark()});
    jobs.push_back({"sparkle", SparkleStrip()});
    jobs.push_back({"slot_back", SlotBack()});
    jobs.push_back({"slot_shadow", SlotShadow()});
    jobs.push_back({"cover_glow", CoverGlow(128)});
    jobs.push_back({"panel", Parchment(300, 170)});
    jobs.push_back({"coin", GoldCoin()});
    jobs.push_back({"variant_back", VariantBack(0)});
    jobs.push_back({"variant_nogold", VariantBack(1)});
    jobs.push_back({"variant_shadow", VariantShadow()});
    jobs.push_back({"price_tag", PriceTag()});
    jobs.push_back({"note", Parchment(340, 150)});
    jobs.push_back({"danger_note", Parchment(118, 236)});
    jobs.push_back({"arrow", Arrow()});
    jobs.push_back({"sky_main", Sky()});
    jobs.push_back({"stand", Stand()});
    for (int k = 0; k < 12; ++k) {
        for (int metal = 0; metal < 4; ++metal) {
            // File names count trophies from 1 while TrophyFigure counts from 0, so k 0 with metal
            // 3 is saved as trophy_1_3.
            jobs.push_back({"trophy_" + std::to_string(k + 1) + "_" + std::to_string(metal), TrophyFigure(k, metal)});
        }
    }
    jobs.push_back({"star_empty", Star(false, 28)});
    jobs.push_back({"star_full", Star(true, 28)});
    jobs.push_back({"spark", Spark()});
    jobs.push_back({"flash", Flash()});
    jobs.push_back({"rocket", Rocket()});
    jobs.push_back({"burst_gold", Burst(0xFFFFD040)});
    jobs.push_back({"hint_panel", Parchment(320, 200)});
    jobs.push_back({"groove", Groove()});
    jobs.push_back({"fill", Fill()});
    bool ok = true;
    // WritePng stands left of the && so that it runs for every job even after a failure; with ok
    // first, one bad file would skip all the rest. The result is true only if every write
    // succeeded.
    for (const Job& job : jobs) ok = WritePng(Path(dir, job.name), job.image) && ok;
    return ok;
}

}  // namespace assets
