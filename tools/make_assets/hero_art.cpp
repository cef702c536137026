/*
 * Paints the side panels' plates and the hero slots' textures in memory and writes them as PNG
 * files, then builds the hero and view sounds as sample buffers and writes them as WAV files.
 * WriteHeroArt runs the three writers in turn and hands each the game directory, which must end in
 * a slash because paths are made by plain concatenation. Every write stands to the left of && ok,
 * so one failure makes the final result false while the remaining files are still attempted.
 * Shapes are painted back to front: a later one covers an earlier one, so the order of the calls
 * is part of each picture.
 */
#include "tools/make_assets/hero_art.h"

#include <cmath>
#include <vector>

#include "tools/make_assets/hero_busts.h"
#include "tools/make_assets/painter.h"
#include "tools/make_assets/sounds.h"

namespace assets {

namespace {

const float kPi = 3.14159265f;
const uint32_t kBronzeLight = 0xFFE8C070, kBronzeDark = 0xFF7A4A14;
const uint32_t kNavyTop = 0xF02A4468, kNavyBottom = 0xF0142236;

// The eight heroes' colours: those of the chips that charge them.
const uint32_t kHeroColour[8] = {0xFFD83A34, 0xFFF0C419, 0xFFF07D22, 0xFF2F7FE0,
                                 0xFF8A5A34, 0xFF26C6C8, 0xFF3CB043, 0xFF3CB043};

// A bronze-rimmed navy plate, the look of the level's other panels.
Image Plate(int w, int h, float r) {
    // The shadow goes first, then the bronze, then a navy inset that leaves a five-pixel rim: for
    // 200 x 84 the bronze spans (2, 2) to (196, 78) and the navy (7, 7) to (191, 73). The margin
    // left at the right and bottom gives the shadow room. The inset's radius is r - 4, so r must
    // be greater than 4.
    Image img(w, h);
    SoftShadow(img, 4, 6, w - 4.0f, h - 2.0f, r, 4, 110);
    FillRoundRect(img, 2, 2, w - 4.0f, h - 6.0f, r, kBronzeLight, kBronzeDark);
    FillRoundRect(img, 7, 7, w - 9.0f, h - 11.0f, r - 4, kNavyTop, kNavyBottom);
    Bevel(img, 2, 2, w - 4.0f, h - 6.0f, r, 4, 0.5f);
    return img;
}

// An olive branch along a gentle arc, leaves on both sides, a few olives.
void OliveBranch(Image& img, float x0, float y0, float x1, float y1, bool mirror) {
    const int leaves = 7;
    for (int i = 0; i <= leaves; ++i) {
        const float t = static_cast<float>(i) / leaves;
        // The sine lifts the middle of the branch by up to 6 pixels and is zero at both ends, so
        // the branch still starts and ends at the given points.
        const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t - std::sin(t * kPi) * 6;
        // There are eight leaf positions but seven twig segments; the last position has no next
        // point to join.
        if (i < leaves) {
            const float nx = x0 + (x1 - x0) * (t + 1.0f / leaves);
            const float ny = y0 + (y1 - y0) * (t + 1.0f / leaves) - std::sin((t + 1.0f / leaves) * kPi) * 6;
            Line(img, x, y, nx, ny, 2.2f, 0xFF5A4A18);
        }
        const float side = (i % 2 == 0 ? -1.0f : 1.0f) * (mirror ? -1.0f : 1.0f);
        FillEllipse(img, x + 3, y + side * 5, 7, 3, 0xFF6A9A3A);
        FillEllipse(img, x + 2, y + side * 5 - 1, 5, 1.5f, 0xFF9ACA6A);
        // Olives hang at i = 1, 4 and 7, on the side opposite the leaf of that step.
        if (i % 3 == 1) FillDisc(img, x - 1, y - side * 4, 3.2f, 0xFF7A8AB0, 0xFF2A3050);
    }
}

bool WriteSidePlates(const std::string& dir) {
    const std::string d = dir + "textures/g_side/";
    bool ok = WritePng(d + "menu_plate.png", Plate(200, 84, 18));
    Image olives(200, 40);
    // The two branches grow inwards from the outer ends and stop at x = 92 and x = 108, which
    // leaves a gap in the middle of the 200-pixel picture.
    OliveBranch(olives, 12, 28, 92, 20, false);
    OliveBranch(olives, 188, 28, 108, 20, true);
    ok = WritePng(d + "menu_olives.png", olives) && ok;
    ok = WritePng(d + "view_plate.png", Plate(92, 84, 18)) && ok;
    Image up = Plate(460, 50, 16);
    // One rivet 26 pixels from each end; its small highlight sits up and to the left.
    for (float x : {26.0f, 434.0f}) {
        FillDisc(up, x, 22, 6, kBronzeLight, kBronzeDark);
        FillDisc(up, x - 1.5f, 20.5f, 2, 0xFFFFF4D0, 0xFFFFF4D0);
    }
    ok = WritePng(d + "up_plate.png", up) && ok;
    return ok;
}

// The button disc of a hero: 88 x 88. Look 0 passive (dim), 1 active (the
// hero's colour, lit), 2 pressed (darker).
Image HeroButton(int hero, int look) {
    Image img(88, 88);
    uint32_t c = kHeroColour[hero];
    // Passive fades the hero's colour towards grey before darkening it, so a trace of the hue is
    // left; pressed only darkens it.
    if (look == 0) c = Mix(Mix(c, 0xFF707070, 0.7f), 0xFF000000, 0.35f);
    if (look == 2) c = Mix(c, 0xFF000000, 0.35f);
    // The mask keeps the colour bits and holds the glow's alpha to 0xB0 at most.
    if (look == 1) Glow(img, 44, 44, 44, Mix(c, 0x00FFFFFF, 0.3f) & 0xB0FFFFFF);
    FillDisc(img, 44, 44 + (look == 2 ? 1.5f : 0), 34, Mix(c, 0xFFFFFFFF, 0.35f), Mix(c, 0xFF000000, 0.45f));
    DiscBevel(img, 44, 44, 34, 4, 0.5f);
    return img;
}

// The hero's face over the button: the bust of the gallery's portrait,
// head and neck, kept inside the button's disc with a soft edge.
Image HeroFace(int hero) {
    // The bust is painted on a scratch image and copied through a round mask. At scale 0.52 the
    // robe begins near y = 32 + 68 * 0.52 = 67, just where the disc ends (36 + 31.5), so the
    // shoulders drop out.
    Image bust(72, 72), img(72, 72);
    HeroBust(bust, hero, 36, 32, 0.52f, false);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x) {
            // Measured from the pixel's centre, this is the depth inside a circle of radius 31.5,
            // used as coverage: 31 pixels out gives 0.5, a half-blended edge. It isn't clamped
            // here and grows to about 31 in the middle.
            const float inside = 31.5f - std::hypot(x + 0.5f - 36, y + 0.5f - 36);
            if (inside > 0) BlendPixel(img, x, y, bust.At(x, y), inside);
        }
    return img;
}

bool WriteHeroTextures(const std::string& dir) {
    const std::string d = dir + "textures/g_hero/";
    // The index links this list to kHeroColour and to the heroes HeroBust knows, so the three must
    // keep the same order.
    static const char* const names[8] = {"zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis",
                                         "athena"};
    bool ok = true;
    for (int h = 0; h < 8; ++h) {
        const std::string n = names[h];
        ok = WritePng(d + n + "_passive.png", HeroButton(h, 0)) && ok;
        ok = WritePng(d + n + "_active.png", HeroButton(h, 1)) && ok;
        ok = WritePng(d + n + "_down.png", HeroButton(h, 2)) && ok;
        ok = WritePng(d + n + "_face.png", HeroFace(h)) && ok;
        Image chip(36, 36);
        Glow(chip, 18, 18, 18, Mix(kHeroColour[h], 0x00FFFFFF, 0.2f) & 0xC0FFFFFF);
        FillDisc(chip, 18, 18, 9, 0xFFFFFFFF, kHeroColour[h]);
        ok = WritePng(d + n + "_flychip.png", chip) && ok;
    }
    // The plate behind the hero: a navy disc in a bronze rim, with three
    // sockets for the rank spots under it.
    Image back(132, 132);
    DiscShadow(back, 66, 64, 60, 5, 120);
    FillDisc(back, 66, 62, 60, kBronzeLight, kBronzeDark);
    FillDisc(back, 66, 62, 54, 0xF0203858, 0xF00C1424);
    DiscBevel(back, 66, 62, 60, 4, 0.5f);
    ok = WritePng(d + "back.png", back) && ok;
    // The ring over the button, where the charge beads sit.
    Image ring(132, 132);
    // The dark channel comes first and the two thin rims then overlap its edges. The centre
    // matches that of back.png, and the outer radius 54 is that of its navy disc, so the two
    // pictures line up when laid over each other.
    FillRing(ring, 66, 62, 46, 53, 0xC0101820);
    FillRing(ring, 66, 62, 52.5f, 54, 0xFFE8C070);
    FillRing(ring, 66, 62, 45, 46.5f, 0xFF8A5A20);
    ok = WritePng(d + "ring.png", ring) && ok;
    Image cover(88, 88);
    FillRing(cover, 44, 44, 32, 37, 0xE0FFF4C0);
    Glow(cover, 44, 44, 44, 0x70FFF0B0);
    ok = WritePng(d + "cover.png", cover) && ok;
    // A charge bead (white: each row tints it) and the rank spots.
    Image bead(14, 14);
    FillDisc(bead, 7, 7, 6, 0xFFFFFFFF, 0xFFA0A0A0);
    FillDisc(bead, 5.5f, 5.5f, 1.8f, 0xFFFFFFFF, 0xFFFFFFFF);
    ok = WritePng(d + "bead.png", bead) && ok;
    Image socket(22, 22), lit(22, 22), glow(48, 48), spark(64, 64);
    FillDisc(socket, 11, 11, 9, 0xFF3A3020, 0xFF14100A);
    FillRing(socket, 11, 11, 8, 10, 0xFFB08040);
    FillDisc(lit, 11, 11, 9, 0xFFFFF6C0, 0xFFE09A20);
    FillRing(lit, 11, 11, 8, 10, 0xFFFFE080);
    Glow(glow, 24, 24, 24, 0xE0FFD870);
    Glow(spark, 32, 32, 32, 0x90FFF0C0);
    // Eight rays, 45 degrees apart: even ones, along the axes, are twice as thick as the
    // diagonals.
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        Line(spark, 32, 32, 32 + 30 * std::cos(a), 32 + 30 * std::sin(a), i % 2 ? 1.5f : 3, 0xE0FFF8D8);
    }
    ok = WritePng(d + "spot_socket.png", socket) && ok;
    ok = WritePng(d + "spot_lit.png", lit) && ok;
    ok = WritePng(d + "spot_glow.png", glow) && ok;
    ok = WritePng(d + "spark.png", spark) && ok;
    // The aiming cross: a ring with four ticks, dark outline under light.
    Image aim(32, 32);
    // The black pass is 4 wide and the light one 2, so a pixel of black shows on either side: the
    // ring spans radii 7 to 11, then 8 to 10.
    for (int pass = 0; pass < 2; ++pass) {
        const uint32_t c = pass == 0 ? 0xFF000000 : 0xFFFFE890;
        const float w = pass == 0 ? 4.0f : 2.0f;
        FillRing(aim, 16, 16, 9 - w / 2, 9 + w / 2, c);
        Line(aim, 16, 1, 16, 8, w, c);
        Line(aim, 16, 24, 16, 31, w, c);
        Line(aim, 1, 16, 8, 16, w, c);
        Line(aim, 24, 16, 31, 16, w, c);
    }
    ok = WritePng(d + "cursor_aim.png", aim) && ok;
    return ok;
}

// Adds one tone per frequency, each starting `step` seconds after the last, so notes overlap when
// length exceeds step. Two notes with step 0.04 and length 0.15 take 0.19 seconds. The list needs
// at least one frequency, as size() - 1 is unsigned and would wrap on an empty one.
std::vector<float> Notes(std::initializer_list<double> freqs, double step, double length, float gain, double decay) {
    std::vector<float> out = SynthSilence(step * (freqs.size() - 1) + length);
    double t = 0;
    for (double f : freqs) {
        SynthTone(out, t, length, f, gain, decay);
        t += step;
    }
    return out;
}

// Thunder: low tones over a rough noise that dies away.
std::vector<float> Thunder(double seconds, float gain) {
    std::vector<float> out = Notes({55, 73, 49}, 0.08, seconds, gain * 0.6f, 2.5);
    // A fixed seed makes the noise the same on every run.
    unsigned state = 12345;
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        state = state * 1103515245u + 12345u;
        // Fifteen of the upper bits, 0 to 32767, become a value from -1 to just under 1.
        const float noise = static_cast<float>((state >> 16) & 0x7FFF) / 16384.0f - 1.0f;
        // A simple low-pass: each sample moves 5 percent of the way to the new noise, which
        // removes the hiss and leaves a rumble.
        low += (noise - low) * 0.05f;
        const float t = static_cast<float>(i) / out.size();
        // The squared fade reaches a quarter halfway through and almost zero at the end, so the
        // noise doesn't stop with a click.
        out[i] += low * gain * 2.5f * (1.0f - t) * (1.0f - t);
    }
    return out;
}

bool WriteHeroSounds(const std::string& dir) {
    const std::string d = dir + "sounds/";
    bool ok = WriteWavFile(d + "g_hero_chip_fly.wav", Notes({880, 1320}, 0.04, 0.15, 0.25f, 25));
    ok = WriteWavFile(d + "g_hero_rank_1.wav", Notes({659, 880}, 0.08, 0.4, 0.3f, 8)) && ok;
    ok = WriteWavFile(d + "g_hero_rank_23.wav", Notes({659, 880, 1109}, 0.08, 0.45, 0.3f, 7)) && ok;
    ok = WriteWavFile(d + "g_hero_rank_3.wav", Notes({659, 880, 1109, 1319, 1760}, 0.08, 0.6, 0.3f, 5)) && ok;
    ok = WriteWavFile(d + "g_hero_menu_cover.wav", Notes({1568}, 0, 0.06, 0.25f, 50)) && ok;
    ok = WriteWavFile(d + "g_view_hide.wav", Notes({784, 587, 392}, 0.06, 0.25, 0.25f, 12)) && ok;
    ok = WriteWavFile(d + "g_view_show.wav", Notes({392, 587, 784}, 0.06, 0.25, 0.25f, 12)) && ok;
    // Higher ranks thunder longer and louder: the tones last 0.9, 1.2 and 1.5 seconds.
    for (int r = 1; r <= 3; ++r) {
        ok = WriteWavFile(d + "g_hero_zeus_fire_" + std::to_string(r) + ".wav", Thunder(0.6 + 0.3 * r, 0.25f + 0.08f * r)) &&
             ok;
    }
    return ok;
}

}  // namespace

bool WriteHeroArt(const std::string& game_dir) {
    bool ok = WriteSidePlates(game_dir);
    ok = WriteHeroTextures(game_dir) && ok;
    ok = WriteHeroSounds(game_dir) && ok;
    return ok;
}

}  // namespace assets
