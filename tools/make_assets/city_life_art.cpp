/*
 * Paints the moving and passing things of the city map: the guide with his sprite sheet, speech
 * balloons and face, and the fx_ pictures for weather, fireworks, creatures and festivities. One
 * function builds each picture by layering shapes from back to front, and WriteCityLifeArt saves
 * the results as PNGs in textures/city/, the folder WriteCityArt also fills. Poses and directions
 * are derived where possible: GuideSheet composes GuideFrame results and mirrors them, and one
 * balloon drawing is turned into four. The functions share only the colour constants.
 */
#include "tools/make_assets/city_life_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"

namespace assets {

namespace {

const uint32_t kRobe = 0xFFF2EEE2;
const uint32_t kRobeShade = 0xFFCFC8B6;
const uint32_t kBand = 0xFF2E5E9C;
const uint32_t kSkin = 0xFFE2B48C;
const uint32_t kBeard = 0xFFF4F4F0;
const uint32_t kLeather = 0xFF7A4A26;
const uint32_t kInk = 0xFF3A2A1C;
const uint32_t kGold = 0xFFD9AE3C;
const uint32_t kParchment = 0xFFFBF3DC;
const uint32_t kParchmentDark = 0xFFEAD9AE;


// The guide facing right, 48 x 64, his feet at the bottom middle. `step`
// swings his legs (walking), `talk` raises his free hand and opens his mouth.
Image GuideFrame(int step, bool talk) {
    Image im(48, 64);
    // Steps 0 to 3 give 0, 4, 0 and -4. The feet move by this amount in opposite directions, so
    // steps 1 and 3 are the two strides and steps 0 and 2 are the same upright pose.
    const float swing = step == 0 ? 0 : (step == 1 ? 4 : (step == 2 ? 0 : -4));
    // Legs and sandals.
    Line(im, 22, 48, 22 - swing, 60, 4, kSkin);
    Line(im, 27, 48, 27 + swing, 60, 4, kSkin);
    FillEllipse(im, 23 - swing, 61, 4, 2, kLeather);
    FillEllipse(im, 28 + swing, 61, 4, 2, kLeather);
    // Robe: a trapezoid with a blue band at the hem.
    FillPolygon(im, {16, 22, 32, 22, 35, 52, 13, 52}, kRobe);
    FillPolygon(im, {24, 22, 32, 22, 35, 52, 26, 52}, kRobeShade);
    // The band's upper corners at 13.5 and 34.5 follow the slant of the robe, which widens to 13
    // and 35 at the hem.
    FillPolygon(im, {13.5f, 48, 34.5f, 48, 35, 52, 13, 52}, kBand);
    Line(im, 17, 30, 31, 24, 3, kBand);
    // Staff in the back hand.
    Line(im, 14, 14, 12, 62, 2.5f, kLeather);
    // The hand comes after the staff so that it appears to grip it.
    FillEllipse(im, 14, 30, 3, 3, kSkin);
    // Free hand: down, or raised while talking.
    if (talk) {
        Line(im, 30, 26, 38, 18, 3.5f, kRobe);
        FillEllipse(im, 39, 17, 3, 3, kSkin);
    } else {
        Line(im, 30, 26, 33, 38, 3.5f, kRobe);
        FillEllipse(im, 33, 39, 3, 3, kSkin);
    }
    // Head, hair band and beard.
    FillEllipse(im, 25, 14, 7, 8, kSkin);
    FillEllipse(im, 24, 8, 7, 3.5f, kBeard);
    FillPolygon(im, {20, 16, 31, 16, 28, 27, 23, 27}, kBeard);
    Line(im, 18, 10, 31, 10, 1.5f, kGold);
    // The single eye sits right of the head's centre at 25, which makes him face right;
    // GuideSheet's mirrored row depends on that.
    FillEllipse(im, 29, 13, 1.2f, 1.2f, kInk);
    if (talk) FillEllipse(im, 30, 18, 1.6f, 1.2f, 0xFF8A3A2A);
    return im;
}

// 8 frames a row: walk 0-3, stand 4-5, talk 6-7; the second row faces left.
Image GuideSheet() {
    Image sheet(384, 128);
    for (int f = 0; f < 8; ++f) {
        // Of the two talking frames only 6 has the mouth open and the hand raised. Frame 7 is the
        // plain stand, so alternating them makes him speak and gesture.
        const Image right = f < 4 ? GuideFrame(f, false) : (f < 6 ? GuideFrame(0, false) : GuideFrame(0, f == 6));
        Image frame = right;
        if (f == 5) {
            // Breathing: the stand's second frame one pixel lower at the head.
            Image moved(48, 64);
            // The whole frame is copied one row down into an empty picture, which leaves the top
            // row transparent and pushes the bottom row out.
            Blit(moved, right, 0, 1);
            frame = moved;
        }
        Blit(sheet, frame, f * 48, 0);
        // Frames are mirrored one at a time, not as a whole row, so a column holds the same pose
        // in both rows.
        Blit(sheet, Mirrored(frame), f * 48, 64);
    }
    return sheet;
}

Image Shadow() {
    Image im(48, 16);
    // Six ellipses shrink from 22 x 7 to 7 x 2 while alpha climbs from 20 to 80, giving a soft
    // edge and a dark middle.
    for (int ring = 0; ring < 6; ++ring) FillEllipse(im, 24, 8, 22 - ring * 3, 7 - ring, Argb(20 + ring * 12, 0, 0, 0));
    return im;
}

// "Zzz" letters in rising sizes, or a small cushion, over the guide's house.
Image HomeZzz() {
    Image im(48, 48);
    for (int i = 0; i < 3; ++i) {
        // The letters are 6, 9 and 12 high with baselines at 40, 27 and 14, so they climb to the
        // right without touching. Each is three strokes: top, diagonal, bottom.
        const float s = 6 + i * 3, x = 8 + i * 12, y = 40 - i * 13;
        Line(im, x, y - s, x + s, y - s, 2, 0xFFFFFFFF);
        Line(im, x + s, y - s, x, y, 2, 0xFFFFFFFF);
        Line(im, x, y, x + s, y, 2, 0xFFFFFFFF);
    }
    return im;
}

Image HomeRest() {
    Image im(40, 24);
    FillRoundRect(im, 2, 6, 38, 22, 7, 0xFFC0503A, 0xFF8A2E22);
    Bevel(im, 2, 6, 38, 22, 7, 3, 0.5f);
    FillEllipse(im, 20, 10, 6, 3, 0x60FFFFFF);
    return im;
}

// A balloon body w x h with its tail towards the top-left corner.
Image Balloon(int w, int h) {
    // The extra 12 columns and 16 rows hold the tail at the top left. The body ends 4 pixels short
    // of the right and bottom edges, which leaves room for the shadow. A 220 x 48 balloon thus
    // makes a 232 x 64 picture.
    Image im(w + 12, h + 16);
    SoftShadow(im, 14, 19, w + 10, h + 14, 12, 3, 70);
    FillPolygon(im, {1, 1, 30, 18, 16, 28}, kParchmentDark);
    FillRoundRect(im, 12, 16, w + 8, h + 12, 12, kParchment, kParchmentDark);
    // A slightly smaller, lighter tail goes over the darker one after the body is drawn, so the
    // dark triangle shows as a thin rim while the light one runs into the body.
    FillPolygon(im, {3, 3, 28, 19, 17, 26}, kParchment);
    RoundRectBand(im, 12, 16, w + 8, h + 12, 12, 2.5f, 0xFFB8893A, 0xFF8A6224);
    Bevel(im, 14, 18, w + 6, h + 10, 10, 3, 0.35f);
    return im;
}

Image Face() {
    Image im(44, 44);
    DiscShadow(im, 22, 23, 20, 3, 80);
    FillDisc(im, 22, 22, 20, 0xFF5C8CC0, 0xFF2E5E9C);
    // The ring reaches from 18 to 20.5, just past the disc's radius of 20, so it covers the disc's
    // rim.
    FillRing(im, 22, 22, 18, 20.5f, kGold);
    FillEllipse(im, 22, 22, 9, 10, kSkin);
    FillEllipse(im, 22, 14, 10, 4, kBeard);
    FillPolygon(im, {14, 24, 30, 24, 26, 36, 18, 36}, kBeard);
    FillEllipse(im, 18.5f, 21, 1.5f, 1.5f, kInk);
    FillEllipse(im, 25.5f, 21, 1.5f, 1.5f, kInk);
    Line(im, 12, 16, 32, 16, 1.5f, kGold);
    return im;
}

Image GlowPicture(int size) {
    Image im(size, size);
    Glow(im, size / 2.0f, size / 2.0f, size / 2.0f, 0xFFFFFFFF);
    return im;
}

Image Puff() {
    Image im(48, 40);
    for (const auto& c : {std::make_tuple(16.f, 24.f, 13.f), std::make_tuple(28.f, 18.f, 15.f),
                          std::make_tuple(34.f, 27.f, 11.f)})
        FillDisc(im, std::get<0>(c), std::get<1>(c), std::get<2>(c), 0xC0F4F4F4, 0x00D0D0D0);
    return im;
}

Image Rain() {
    Image im(96, 96);
    for (int i = 0; i < 40; ++i) {
        // The multipliers scatter the drops without random numbers; 37 shares no factor with 92,
        // nor 53 with 80, so no column or row start repeats within the 40. Drop 3 starts at (21,
        // 81). Starts stop at row 81, so a drop 12 long still ends inside the 96 rows.
        const float x = static_cast<float>((i * 37) % 92 + 2), y = static_cast<float>((i * 53) % 80 + 2);
        Line(im, x, y, x - 3, y + 12, 1.3f, 0xB0C8E0FF);
    }
    return im;
}

Image Cloud() {
    Image im(128, 56);
    // Centres run from 18 to 108 with radius 18, so the puffs span 0 to 126 of the 128 columns,
    // every other one 8 pixels higher.
    for (int i = 0; i < 6; ++i)
        FillDisc(im, 18.0f + i * 18, 30 - (i % 2) * 8, 18, 0xF0707A88, 0x80505A68);
    return im;
}

Image Bolt() {
    Image im(40, 120);
    const std::vector<float> path = {22, 0, 12, 44, 24, 44, 10, 120, 34, 36, 20, 36, 30, 0};
    FillPolygon(im, path, 0xFFFFF6B0);
    Glow(im, 20, 50, 20, 0x60FFFFD0);
    return im;
}

Image Ray() {
    Image im(64, 160);
    for (int y = 0; y < 160; ++y) {
        const float t = y / 160.0f;
        // The beam widens from 6 to nearly 32 pixels either side of the centre, filling the 64
        // columns at its foot.
        const float half = 6 + 26 * t;
        for (int x = 0; x < 64; ++x) {
            const float d = std::fabs(x + 0.5f - 32) / half;
            // Alpha falls off towards the sides and down the beam. At row 80 the middle gets 150 *
            // 0.97 * 0.65, about 94.
            if (d < 1) BlendPixel(im, x, y, Argb(static_cast<int>(150 * (1 - d) * (1 - t * 0.7f)), 255, 246, 200), 1);
        }
    }
    return im;
}

Image Rocket() {
    Image im(12, 40);
    // The trail thins and fades together: width 3 and alpha 255 at row 8, width 1.5 and alpha 127
    // at row 24, almost nothing at row 39. The head is drawn afterwards, over its top.
    for (int y = 8; y < 40; ++y)
        Line(im, 6, static_cast<float>(y), 6, static_cast<float>(y) + 1, 3.0f * (40 - y) / 32,
             Argb(255 * (40 - y) / 32, 255, 200, 90));
    FillDisc(im, 6, 7, 5, 0xFFFFFFFF, 0xFFFFC040);
    return im;
}

Image Burst() {
    Image im(96, 96);
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays, 22.5 degrees apart. Their tips at 44 plus a dot of radius 3 reach 47, just
        // inside the half size of 48.
        const float a = i * 0.3927f;
        Line(im, 48 + 10 * std::cos(a), 48 + 10 * std::sin(a), 48 + 44 * std::cos(a), 48 + 44 * std::sin(a), 2.5f,
             0xFFFFFFFF);
        FillDisc(im, 48 + 44 * std::cos(a), 48 + 44 * std::sin(a), 3, 0xFFFFFFFF, 0x80FFFFFF);
    }
    Glow(im, 48, 48, 20, 0xFFFFFFFF);
    return im;
}

Image Boat() {
    Image im(72, 56);
    FillPolygon(im, {4, 38, 68, 38, 58, 52, 14, 52}, 0xFF7A4A26);
    Line(im, 6, 42, 66, 42, 2, 0xFFD9AE3C);
    Line(im, 36, 4, 36, 40, 2.5f, 0xFF5A3A1C);
    // The sails stop at 38 and 34, 2 pixels either side of the mast at 36.
    FillPolygon(im, {38, 6, 62, 32, 38, 34}, 0xFFF2EEE2);
    FillPolygon(im, {34, 10, 14, 32, 34, 34}, 0xFFE0D8C8);
    Line(im, 44, 18, 52, 26, 2, 0xFFB8553A);
    return im;
}

Image Fish() {
    Image im(32, 16);
    FillEllipse(im, 14, 8, 11, 5, 0xFFE0A040);
    FillPolygon(im, {24, 8, 31, 2, 31, 14}, 0xFFD08030);
    // The eye is at the left and the tail at the right, so the fish faces left, unlike the guide.
    FillEllipse(im, 8, 7, 1.3f, 1.3f, kInk);
    return im;
}

// A sea creature rising from the water: a round head and curling arms.
Image Creature() {
    Image im(96, 80);
    for (int i = 0; i < 6; ++i) {
        // Each arm is a chain of ten discs rising from row 76 to about 44 while the radius shrinks
        // from 6 to 2.85. Adding i to the sine's phase makes neighbouring arms bend differently.
        // The head comes later and covers the arms that reach it.
        const float x = 14.0f + i * 14;
        for (int k = 0; k < 10; ++k)
            FillDisc(im, x + 5 * std::sin(k * 0.6f + i), 76.0f - k * 3.5f, 6 - k * 0.35f, 0xFF9A4A8A, 0xFF6A2A6A);
    }
    FillDisc(im, 48, 34, 24, 0xFFB060A0, 0xFF7A3A70);
    FillEllipse(im, 39, 30, 5, 6, 0xFFFFFFFF);
    FillEllipse(im, 57, 30, 5, 6, 0xFFFFFFFF);
    FillEllipse(im, 40, 31, 2.5f, 3, kInk);
    FillEllipse(im, 56, 31, 2.5f, 3, kInk);
    return im;
}

// Wings and a body in silhouette: the griffin, the harpy, the phantoms.
Image Winged() {
    Image im(96, 64);
    FillPolygon(im, {48, 30, 4, 6, 18, 30, 6, 36, 40, 40}, 0xFF5A4632);
    // The second wing mirrors the first about x = 48; the beak alone points the figure to the
    // right.
    FillPolygon(im, {48, 30, 92, 6, 78, 30, 90, 36, 56, 40}, 0xFF5A4632);
    FillEllipse(im, 48, 38, 10, 14, 0xFF7A5A3A);
    FillEllipse(im, 48, 22, 6, 6, 0xFF7A5A3A);
    FillPolygon(im, {52, 21, 60, 24, 52, 26}, kGold);
    return im;
}

Image Flag(uint32_t color) {
    Image im(40, 56);
    Line(im, 6, 2, 6, 56, 2.5f, 0xFF5A3A1C);
    for (int x = 0; x < 30; ++x) {
        // Each column of cloth is shifted as a whole by up to 3 pixels, so it keeps its height of
        // 18. The shift is 0 at x = 0, where the cloth meets the pole.
        const float wave = 3 * std::sin(x * 0.3f);
        for (int y = 0; y < 18; ++y) BlendPixel(im, 8 + x, static_cast<int>(6 + y + wave), color, 1);
    }
    FillDisc(im, 6, 3, 3, kGold, kGold);
    return im;
}

Image Ribbon(uint32_t color) {
    Image im(16, 64);
    for (int y = 0; y < 64; ++y) {
        // The sine makes just over two full swings in 64 rows. With 4 pixels of sway and a width
        // of 5 the ribbon stays between 1.5 and 14.5 of the 16 columns.
        const float x = 8 + 4 * std::sin(y * 0.2f);
        Line(im, x, static_cast<float>(y), x, y + 1.0f, 5, color);
    }
    return im;
}

Image Flame() {
    Image im(24, 56);
    Line(im, 12, 30, 12, 56, 4, 0xFF6E4222);
    FillPolygon(im, {12, 2, 21, 22, 17, 32, 7, 32, 3, 22}, 0xFFF08020);
    FillPolygon(im, {12, 12, 17, 24, 12, 31, 7, 24}, 0xFFFFE080);
    return im;
}

Image Rainbow() {
    Image im(192, 96);
    const uint32_t bands[6] = {0xC0E04040, 0xC0F0A030, 0xC0F0E040, 0xC060C050, 0xC04080E0, 0xC08050C0};
    for (int b = 0; b < 6; ++b) {
        // Each band is 7 wide and starts where the one outside it ends, from 92 down to 50. The
        // arcs are centred on the middle of the bottom edge, so just their upper halves show.
        const float r = 92 - b * 7.0f;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 192; ++x) {
                const float d = std::hypot(x + 0.5f - 96, y + 0.5f - 96);
                // Coverage fades over one pixel at both rims: for the outermost band a distance of
                // 91.5 gives 1, 92 gives 0.5 and 92.5 gives 0. Pixels further off get negative
                // values, so this relies on Cover leaving them alone.
                im.Cover(x, y, bands[b], std::min(r - d + 0.5f, d - (r - 7) + 0.5f));
            }
    }
    return im;
}

Image Wreath() {
    Image im(64, 48);
    for (int i = 0; i < 9; ++i) {
        // The branches mirror each other about x = 32 and lean inwards as they rise from row 40 to
        // row 8.
        FillEllipse(im, 8 + i * 2.2f, 40 - i * 4.0f, 6, 3, 0xFF5A8A34);
        FillEllipse(im, 56 - i * 2.2f, 40 - i * 4.0f, 6, 3, 0xFF5A8A34);
    }
    FillDisc(im, 32, 40, 5, kGold, 0xFFB8893A);
    return im;
}

}  // namespace

bool WriteCityLifeArt(const std::string& game_dir) {
    const std::string dir = game_dir + "textures/city/";
    bool ok = true;
    // The write comes before "&& ok", so a failure is remembered while the remaining pictures are
    // still written.
    auto put = [&ok, &dir](const std::string& name, const Image& im) { ok = WritePng(dir + name + ".png", im) && ok; };
    put("guide", GuideSheet());
    put("guide_shadow", Shadow());
    put("guide_zzz", HomeZzz());
    put("guide_rest", HomeRest());
    put("guide_face", Face());
    // A short line, three lines, a long line and two lines (tern_game.lua
    // picks the smallest that holds the words).
    const int sizes[4][2] = {{220, 48}, {280, 92}, {280, 48}, {280, 70}};
    for (int s = 0; s < 4; ++s) {
        const Image ul = Balloon(sizes[s][0], sizes[s][1]);
        // A size's place in the table becomes the number in its file name, so reordering the rows
        // would change which balloon each name stands for.
        const std::string n = "balloon_s" + std::to_string(s + 1);
        put(n + "_ul", ul);
        put(n + "_ur", Mirrored(ul));
        put(n + "_dl", Flipped(ul));
        // Only the balloon with its tail at the upper left is drawn; mirroring moves the tail to
        // the right, flipping moves it to the bottom, and both together give the last corner.
        put(n + "_dr", Mirrored(Flipped(ul)));
    }
    put("fx_glow", GlowPicture(64));
    put("fx_puff", Puff());
    put("fx_rain", Rain());
    put("fx_cloud", Cloud());
    put("fx_bolt", Bolt());
    put("fx_ray", Ray());
    put("fx_rocket", Rocket());
    put("fx_burst", Burst());
    put("fx_boat", Boat());
    put("fx_fish", Fish());
    put("fx_creature", Creature());
    put("fx_winged", Winged());
    put("fx_flag_red", Flag(0xFFC0403A));
    put("fx_flag_blue", Flag(0xFF3A6AC0));
    put("fx_ribbon", Ribbon(0xFFE8C040));
    put("fx_flame", Flame());
    put("fx_rainbow", Rainbow());
    put("fx_wreath", Wreath());
    return ok;
}

}  // namespace assets
