/*
 * Draws the interface's pictures pixel by pixel and synthesises its sounds, then writes them below
 * the game folder. WriteInterfaceArt runs four writers in turn: the icon atlas, the timer tube
 * with its layers, the plates and the sounds. The pictures are built from a few shared shapes,
 * chiefly RoundBox and Ring, laid from back to front, so the order of the drawing calls decides
 * what stays visible. Each writer carries on after a failed file and returns false if one of its
 * files could not be written.
 */
#include "tools/make_assets/interface_art.h"

#include <algorithm>
#include <cmath>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"
#include "tools/make_assets/sounds.h"

namespace assets {

namespace {

// A rounded box with a bevelled border: light at the top, dark at the bottom.
// Its outline and the border's inner edge are anti-aliased.
void RoundBox(Image& img, int x0, int y0, int x1, int y1, int radius, uint32_t border, uint32_t fill_top,
              uint32_t fill_bottom) {
    // The border is 3 pixels thick, so the inner corner radius is 3 smaller, which keeps the two
    // curves concentric. Neither radius goes below 1.
    const float r = static_cast<float>(std::max(1, radius)), r_in = static_cast<float>(std::max(1, radius - 3));
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // The distance is negative inside the box, so `outer` is the coverage of the whole
            // shape and `inner`, measured on the box shrunk by 3, that of the fill.
            const float outer = 0.5f - RoundRectDistance(px, py, x0, y0, x1, y1, r);
            if (outer <= 0) continue;
            const float inner = 0.5f - RoundRectDistance(px, py, x0 + 3, y0 + 3, x1 - 3, y1 - 3, r_in);
            // Runs from 0 on the box's top row to 1 on its last: in a box 24 high the last row is
            // 23 / 23. It is measured from y0 rather than from the clipped start, so clipping does
            // not shift the gradient. The max keeps a box one row high from dividing by zero.
            const float t = static_cast<float>(y - y0) / static_cast<float>(std::max(1, y1 - y0 - 1));
            const uint32_t rim = Mix(Mix(border, 0xFFFFFFFF, 0.35f), Mix(border, 0xFF000000, 0.4f), t);
            // `inner` picks between rim and fill, and blends them along the border's inner edge;
            // Cover then smooths the outline with `outer`.
            img.Cover(x, y, Mix(rim, Mix(fill_top, fill_bottom, t), std::min(1.0f, std::max(0.0f, inner))), outer);
        }
    }
    // A thin highlight under the top border.
    for (int x = x0 + radius; x < x1 - radius; ++x) {
        // Row y0 + 4 is the second row of the fill, as the border takes the first three, and the
        // ends stop short of the rounded corners. At does not check bounds, unlike Cover, so this
        // row of the box must lie inside the picture.
        uint32_t& p = img.At(x, y0 + 4);
        p = Mix(p, 0xFFFFFFFF, 0.25f);
    }
}

// Paints the band between r - width and r. The smaller of the distances to its two edges gives the
// coverage: with r 8 and width 1.5, a pixel at distance 7.25 lies 0.75 from both edges and is
// full, while one at distance 8 gets 0.5. The loop needs no clipping because Cover skips pixels
// outside the picture.
void Ring(Image& img, float cx, float cy, float r, float width, uint32_t color) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y) {
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            img.Cover(x, y, color, std::min(r - d + 0.5f, d - (r - width) + 0.5f));
        }
    }
}

void Shine(Image& img, float cx, float cy, float r) {
    // Sets the highlight up and to the left of the centre and scales it with the disc, so that
    // round icons look lit from the same side.
    img.FillCircle(cx - r * 0.35f, cy - r * 0.35f, r * 0.28f, 0xB0FFFFFF);
}

// Icons of 32 x 32 in an 8-column atlas, in this order.
enum Icon {
    // The value of an icon is its cell number, counted row by row: kMan is 15, so column 7 of row
    // 1, and kTime is 16, so column 0 of row 2. Inserting a name in the middle moves the pictures
    // after it to other cells.
    kTile, kGem, kMonolith, kChest, kPhoenix, kCoin, kStone, kBomb,
    kCombo, kScore, kGold, kCrash, kStar, kChip, kHero, kMan,
    kTime, kDone, kBubble, kLaurel, kBunch, kPart, kTurn, kSpark,
};
// Must equal the number of names in the enum. The 24 icons fill the 8 x 3 atlas exactly, so one
// more also needs a taller atlas in WriteIcons.
const int kIconCount = 24;
const int kCell = 32;

// Draws one icon at its cell's origin, with float coordinates for curves and polygons and whole
// ones for boxes. Nothing clips a shape to its cell, so offsets have to stay within 0 to 32 or the
// icon would spill into its neighbour.
void DrawIcon(Image& img, int icon) {
    const float ox = static_cast<float>((icon % 8) * kCell), oy = static_cast<float>((icon / 8) * kCell);
    const float cx = ox + 16, cy = oy + 16;
    const int x0 = static_cast<int>(ox), y0 = static_cast<int>(oy);
    switch (icon) {
        case kTile:
            RoundBox(img, x0 + 4, y0 + 4, x0 + 28, y0 + 28, 4, 0xFF8A6A3A, 0xFFE8D2A0, 0xFFB89860);
            img.FillRect(x0 + 8, y0 + 15, x0 + 24, y0 + 17, 0xFF8A6A3A);
            break;
        case kGem: {
            // Points are x, y pairs in a flat list, so these eight numbers make four corners. The
            // lighter facet painted next shares three of them and ends at 15 instead of 29,
            // leaving the lower part dark.
            const float pts[] = {cx, oy + 3, ox + 28, oy + 13, cx, oy + 29, ox + 4, oy + 13};
            FillPolygon(img, {pts, pts + 8}, 0xFF2AA8E0);
            const float top[] = {cx, oy + 3, ox + 28, oy + 13, cx, oy + 15, ox + 4, oy + 13};
            FillPolygon(img, {top, top + 8}, 0xFF8AE0FF);
            break;
        }
        case kMonolith:
            RoundBox(img, x0 + 8, y0 + 3, x0 + 24, y0 + 29, 3, 0xFF505868, 0xFFA0A8B8, 0xFF606878);
            img.FillRect(x0 + 12, y0 + 10, x0 + 20, y0 + 12, 0xFF404858);
            break;
        case kChest:
            RoundBox(img, x0 + 3, y0 + 8, x0 + 29, y0 + 28, 3, 0xFF6A3A10, 0xFFC07A30, 0xFF8A5018);
            img.FillRect(x0 + 3, y0 + 15, x0 + 29, y0 + 17, 0xFFE8C040);
            img.FillRect(x0 + 14, y0 + 14, x0 + 18, y0 + 20, 0xFFFFE070);
            break;
        case kPhoenix: {
            const float wing[] = {cx, oy + 6, ox + 30, oy + 10, ox + 20, oy + 20, cx, oy + 29, ox + 12, oy + 20, ox + 2, oy + 10};
            FillPolygon(img, {wing, wing + 12}, 0xFFFF7A20);
            img.FillCircle(cx, oy + 12, 4, 0xFFFFD040);
            break;
        }
        // Coin and gold look the same but keep a cell each. The disc of radius 11 over the one of
        // 13 leaves a dark rim 2 pixels wide.
        case kCoin: case kGold:
            img.FillCircle(cx, cy, 13, 0xFFB07A10);
            img.FillCircle(cx, cy, 11, 0xFFFFD040);
            Ring(img, cx, cy, 8, 1.5f, 0xFFD09A20);
            Shine(img, cx, cy, 11);
            break;
        case kStone:
            img.FillCircle(cx, cy + 2, 12, 0xFF6A6A6A);
            img.FillCircle(cx - 3, cy - 1, 9, 0xFF9A9A9A);
            break;
        case kBomb:
            img.FillCircle(cx, cy + 3, 11, 0xFF202028);
            Shine(img, cx, cy + 3, 11);
            img.FillRect(x0 + 15, y0 + 3, x0 + 18, y0 + 10, 0xFF8A6A3A);
            img.FillCircle(cx + 2, oy + 4, 3, 0xFFFFB020);
            break;
        case kCombo: {
            const float bolt[] = {ox + 18, oy + 2, ox + 8, oy + 18, ox + 15, oy + 18, ox + 12, oy + 30, ox + 25, oy + 12, ox + 17, oy + 12};
            FillPolygon(img, {bolt, bolt + 12}, 0xFFFFE040);
            break;
        }
        case kScore: case kStar: {
            float star[20];
            for (int i = 0; i < 10; ++i) {
                // Starts at minus a quarter turn, which is straight up since y grows downwards,
                // and goes on in steps of 36 degrees. Radii 14 and 6 alternate between tips and
                // notches. The centre is lowered by 1 because the top tip reaches 14 up but the
                // lower tips only about 11 down.
                const float a = -1.5708f + i * 0.6283f;
                const float r = i % 2 == 0 ? 14.0f : 6.0f;
                star[2 * i] = cx + r * std::cos(a);
                star[2 * i + 1] = cy + 1 + r * std::sin(a);
            }
            FillPolygon(img, {star, star + 20}, icon == kStar ? 0xFFFFF0A0 : 0xFFFFC030);
            break;
        }
        case kCrash: case kPart: {
            const float shard[] = {ox + 5, oy + 6, ox + 26, oy + 4, ox + 22, oy + 16, ox + 28, oy + 28, ox + 8, oy + 24};
            FillPolygon(img, {shard, shard + 10}, icon == kPart ? 0xFFD8A070 : 0xFFC06040);
            break;
        }
        case kChip:
            img.FillCircle(cx, cy, 13, 0xFFC0C0C0);
            img.FillCircle(cx, cy, 10, 0xFFFFFFFF);
            Shine(img, cx, cy, 10);
            break;
        case kHero: case kLaurel:
            for (int i = 0; i < 6; ++i) {
                // The angles run from 2.3 to 3.8, where the cosine stays negative, so the first
                // circle is a leaf of the left branch and the second, with the sign flipped, its
                // mirror image on the right.
                const float a = 2.3f + i * 0.3f;
                img.FillCircle(cx + 11 * std::cos(a), cy + 11 * std::sin(a) - 2, 3.5f, 0xFF4A9A30);
                img.FillCircle(cx - 11 * std::cos(a), cy + 11 * std::sin(a) - 2, 3.5f, 0xFF4A9A30);
            }
            if (icon == kHero) img.FillCircle(cx, cy - 2, 5, 0xFFFFD040);
            break;
        case kMan:
            img.FillCircle(cx, oy + 9, 5, 0xFFE8B890);
            RoundBox(img, x0 + 9, y0 + 15, x0 + 23, y0 + 29, 4, 0xFF304080, 0xFF5070C0, 0xFF304890);
            break;
        case kTime:
            img.FillCircle(cx, cy, 13, 0xFF305070);
            img.FillCircle(cx, cy, 11, 0xFFF0F4FF);
            img.FillRect(x0 + 15, y0 + 7, x0 + 17, y0 + 17, 0xFF203040);
            img.FillRect(x0 + 15, y0 + 15, x0 + 23, y0 + 17, 0xFF203040);
            break;
        case kDone: {
            img.FillCircle(cx, cy, 13, 0xFF2A8A30);
            const float tick[] = {ox + 8, oy + 16, ox + 12, oy + 12, ox + 15, oy + 16, ox + 23, oy + 7, ox + 26, oy + 11, ox + 15, oy + 23};
            FillPolygon(img, {tick, tick + 12}, 0xFFFFFFFF);
            break;
        }
        case kBubble:
            Ring(img, cx, cy, 6, 1.5f, 0xC0E0F8FF);
            img.FillCircle(cx - 2, cy - 2, 1.5f, 0xE0FFFFFF);
            break;
        case kBunch:
            for (int i = 0; i < 3; ++i) {
                // The centres are at x 10, 16 and 22, the middle one 6 higher; each coin is drawn
                // over part of the one before it.
                img.FillCircle(ox + 10 + i * 6, cy + 4 - (i % 2) * 6, 8, 0xFFB07A10);
                img.FillCircle(ox + 10 + i * 6, cy + 4 - (i % 2) * 6, 6, 0xFFFFD040);
            }
            break;
        case kTurn:
            Ring(img, cx, cy, 12, 3, 0xFFE0C080);
            img.FillCircle(cx, cy, 3, 0xFFE0C080);
            break;
        case kSpark:
            // Goes from large to small because each disc replaces the pixels under it. The alpha
            // climbs 40, 94, 148, 202 towards the centre, which makes a stepped glow.
            for (int r = 12; r > 0; r -= 3) img.FillCircle(cx, cy, static_cast<float>(r), Argb(40 + (12 - r) * 18, 255, 240, 180));
            break;
        default: break;
    }
}

bool WriteIcons(const std::string& dir) {
    Image atlas(8 * kCell, 3 * kCell);
    for (int i = 0; i < kIconCount; ++i) DrawIcon(atlas, i);
    return WritePng(dir + "textures/g_int_icons.png", atlas);
}

// The timer tube: a bronze case with a dark glass channel for the fill,
// rivets and a round gauge at the foot.
bool WriteTube(const std::string& dir) {
    Image tube(96, 360);
    RoundBox(tube, 0, 0, 96, 360, 18, 0xFF8A5A20, 0xFF5A3A1A, 0xFF3A2410);
    // The channel is 44 x 288 outside and 38 x 282 within its border, which leaves a pixel on each
    // side around a fill of 36 x 280.
    RoundBox(tube, 26, 30, 70, 318, 14, 0xFFB08040, 0xFF101820, 0xFF1A2838);
    for (int y : {16, 340}) {
        for (int x : {16, 80}) {
            tube.FillCircle(static_cast<float>(x), static_cast<float>(y), 4, 0xFFD0A050);
            tube.FillCircle(static_cast<float>(x) - 1, static_cast<float>(y) - 1, 1.5f, 0xFFFFF0C0);
        }
    }
    bool ok = WritePng(dir + "textures/g_int_tube.png", tube);
    // The stand under the tube: it hides the fill that has sunk below the glass.
    Image stand(96, 330);
    for (int y = 0; y < 330; ++y) {
        // The top flares: half the width falls from 44 at the first row to 33 at row 23, then
        // stays at 32. The widest row covers columns 4 to 91, inside the 96 that At can address
        // here.
        const int half = y < 24 ? 44 - y / 2 : 32;
        for (int x = 48 - half; x < 48 + half; ++x) {
            // Squaring the distance from the axis keeps the middle light for longer and darkens
            // quickly at the sides, so the flat strip looks round.
            const float edge = std::fabs(x + 0.5f - 48) / static_cast<float>(half);
            stand.At(x, y) = Mix(0xFF7A5020, 0xFF2A1A08, edge * edge);
        }
    }
    for (int y = 40; y < 330; y += 46) stand.FillRect(18, y, 78, y + 3, 0xFFB08040);
    ok = WritePng(dir + "textures/g_int_stand.png", stand) && ok;
    // The fill: a liquid with a brighter core; the warning fill is red.
    Image fill(36, 280), warn(36, 280), glass(36, 280), surface(36, 8);
    for (int y = 0; y < 280; ++y) {
        for (int x = 0; x < 36; ++x) {
            // 17.5 is the middle of columns 0 to 35, so both sides darken alike.
            const float edge = std::fabs(x - 17.5f) / 18.0f;
            fill.At(x, y) = Mix(0xFF60E0A0, 0xFF107850, edge * edge);
            warn.At(x, y) = Mix(0xFFFF8060, 0xFF901810, edge * edge);
            // Two reflections, a strong one on columns 7 to 11 and a weaker one on 27 and 28; the
            // rest of the glass is clear.
            const int a = x > 6 && x < 12 ? 90 : (x > 26 && x < 29 ? 50 : 0);
            glass.At(x, y) = Argb(a, 255, 255, 255);
        }
    }
    for (int x = 2; x < 34; ++x) {
        // Fades downwards from alpha 200 to 32. The two outer columns on each side stay clear.
        for (int y = 0; y < 8; ++y) surface.At(x, y) = Argb(200 - y * 24, 200, 255, 220);
    }
    ok = WritePng(dir + "textures/g_int_fill.png", fill) && ok;
    ok = WritePng(dir + "textures/g_int_fill_warning.png", warn) && ok;
    ok = WritePng(dir + "textures/g_int_glass.png", glass) && ok;
    ok = WritePng(dir + "textures/g_int_fill_surface.png", surface) && ok;
    return ok;
}

// The plates: the score and gold plate, a task plate with its completed
// look, the task progress bar and the rank plates.
bool WritePlates(const std::string& dir) {
    Image score(220, 110);
    RoundBox(score, 0, 0, 220, 110, 16, 0xFFC8A040, 0xF0203A5A, 0xF0101C30);
    RoundBox(score, 12, 12, 208, 52, 10, 0xFF806020, 0xFF0A1220, 0xFF142238);
    RoundBox(score, 12, 58, 208, 98, 10, 0xFF806020, 0xFF0A1220, 0xFF142238);
    bool ok = WritePng(dir + "textures/g_int_score_plate.png", score);
    // The castle's laurels count on a plate of one field, the height of both.
    Image laurels(220, 110);
    RoundBox(laurels, 0, 0, 220, 110, 16, 0xFFC8A040, 0xF0203A5A, 0xF0101C30);
    RoundBox(laurels, 12, 12, 208, 98, 10, 0xFF806020, 0xFF0A1220, 0xFF142238);
    ok = WritePng(dir + "textures/g_int_coin_plate.png", laurels) && ok;

    Image plate(300, 68), done(300, 68);
    // Both looks share one size and the same boxes for icon and groove, so a change to these
    // coordinates has to be made in both.
    RoundBox(plate, 0, 0, 300, 68, 14, 0xFFC8A040, 0xF02A3E5E, 0xF0162438);
    RoundBox(plate, 8, 8, 52, 60, 10, 0xFF806020, 0xFFE8DCC0, 0xFFC0B090);
    RoundBox(done, 0, 0, 300, 68, 14, 0xFFE8D070, 0xF03A6A3A, 0xF0204A24);
    // The completed look lies under the icon, words and bar: it keeps the
    // icon's box and the bar's groove, in its own green.
    RoundBox(done, 8, 8, 52, 60, 10, 0xFFB0A050, 0xFFD8E8C0, 0xFFB0C898);
    // The groove the progress bar fills.
    RoundBox(plate, 60, 38, 224, 54, 6, 0xFF604818, 0xFF080C14, 0xFF141C28);
    RoundBox(done, 60, 38, 224, 54, 6, 0xFF806020, 0xFF081408, 0xFF142814);
    ok = WritePng(dir + "textures/g_int_task_plate.png", plate) && ok;
    ok = WritePng(dir + "textures/g_int_task_done.png", done) && ok;

    Image bar(160, 12), cover(300, 68);
    for (int y = 0; y < 12; ++y) {
        // Brightest at row 4 and darkest at row 11, so the light seems to come from above the
        // middle. At 160 x 12 the bar is 4 smaller each way than its groove of 164 x 16.
        for (int x = 0; x < 160; ++x) bar.At(x, y) = Mix(0xFFFFE890, 0xFFC08A10, std::fabs(y - 4.0f) / 7.0f);
    }
    RoundBox(cover, 0, 0, 300, 68, 14, 0x80FFFFFF, 0x30FFFFFF, 0x10FFFFFF);
    ok = WritePng(dir + "textures/g_int_task_bar.png", bar) && ok;
    ok = WritePng(dir + "textures/g_int_task_cover.png", cover) && ok;

    // Rank plates, stacked: empty, relaxed, rank 1 (gold), 2 (silver), 3 (bronze).
    Image ranks(96, 5 * 36);
    const uint32_t tones[5] = {0xFF404A5A, 0xFF3A6A8A, 0xFFE8C040, 0xFFC0C8D0, 0xFFC07A40};
    for (int i = 0; i < 5; ++i) {
        // Each plate is 34 high in a row of 36, which leaves two clear rows before the next one;
        // the plate at index 3 covers rows 108 to 141.
        RoundBox(ranks, 0, i * 36, 96, i * 36 + 34, 10, 0xFF806020, Mix(tones[i], 0xFFFFFFFF, 0.2f), tones[i]);
        if (i >= 2) ranks.FillCircle(48, static_cast<float>(i * 36 + 17), 9, Mix(tones[i], 0xFFFFFFFF, 0.5f));
        if (i == 1) {
            // The two rings span 33 to 47 and 49 to 63, side by side around the plate's middle at
            // 48.
            Ring(ranks, 40, static_cast<float>(i * 36 + 17), 7, 2.5f, 0xFFE0F0FF);
            Ring(ranks, 56, static_cast<float>(i * 36 + 17), 7, 2.5f, 0xFFE0F0FF);
        }
    }
    ok = WritePng(dir + "textures/g_int_ranks.png", ranks) && ok;

    // The start banner's ribbon.
    Image ribbon(560, 110);
    RoundBox(ribbon, 30, 10, 530, 100, 24, 0xFFE8C040, 0xF0803018, 0xF0501008);
    // The tails are painted after the band and overlap its ends by 10 pixels, so no gap shows. The
    // point at 16, 60 cuts the notch, and the right tail mirrors the left one: 560 - 16 = 544.
    const float left[] = {0, 30, 40, 30, 40, 90, 0, 90, 16, 60};
    const float right[] = {560, 30, 520, 30, 520, 90, 560, 90, 544, 60};
    FillPolygon(ribbon, {left, left + 10}, 0xF0602010);
    FillPolygon(ribbon, {right, right + 10}, 0xF0602010);
    ok = WritePng(dir + "textures/g_int_ribbon.png", ribbon) && ok;
    return ok;
}

// Each note starts one step after the one before and lasts `length`, so notes overlap when the
// length exceeds the step. The buffer ends with the last note: two notes with step 0.06 and length
// 0.25 need 0.31. The list must not be empty, since the unsigned size less one would wrap round.
std::vector<float> Notes(std::initializer_list<double> freqs, double step, double length, float gain, double decay) {
    std::vector<float> out = SynthSilence(step * (freqs.size() - 1) + length);
    double t = 0;
    for (double f : freqs) {
        SynthTone(out, t, length, f, gain, decay);
        t += step;
    }
    return out;
}

bool WriteInterfaceSounds(const std::string& dir) {
    const std::string d = dir + "sounds/";
    bool ok = true;
    // A single note has no successor, so its step is 0.
    ok = WriteWavFile(d + "g_int_blip.wav", Notes({1320}, 0, 0.08, 0.4f, 40)) && ok;
    ok = WriteWavFile(d + "g_int_coin.wav", Notes({1760, 2637}, 0.06, 0.25, 0.35f, 14)) && ok;
    ok = WriteWavFile(d + "g_int_pop.wav", Notes({660, 990}, 0.03, 0.12, 0.35f, 30)) && ok;
    ok = WriteWavFile(d + "g_int_slide.wav", Notes({330, 440}, 0.05, 0.2, 0.3f, 12)) && ok;
    ok = WriteWavFile(d + "g_int_done.wav", Notes({784, 988, 1175, 1568}, 0.09, 0.5, 0.3f, 6)) && ok;
    ok = WriteWavFile(d + "g_int_warning.wav", Notes({440, 415}, 0.15, 0.3, 0.4f, 6)) && ok;
    ok = WriteWavFile(d + "g_int_go.wav", Notes({523, 659, 784, 1047}, 0.12, 0.6, 0.35f, 4)) && ok;
    ok = WriteWavFile(d + "g_int_failed.wav", Notes({392, 370, 349, 311}, 0.25, 0.7, 0.35f, 3)) && ok;
    // The win jingle: a short fanfare that plays over the ducked music.
    ok = WriteWavFile(d + "g_int_win_jingle.wav",
                      Notes({523, 523, 659, 784, 659, 784, 1047, 1047}, 0.16, 0.9, 0.3f, 2.5)) && ok;
    return ok;
}

}  // namespace

// The folder must end with a slash, because the writers append "textures/" and "sounds/" to it
// directly.
bool WriteInterfaceArt(const std::string& game_dir) {
    bool ok = WriteIcons(game_dir);
    ok = WriteTube(game_dir) && ok;
    ok = WritePlates(game_dir) && ok;
    ok = WriteInterfaceSounds(game_dir) && ok;
    return ok;
}

}  // namespace assets
