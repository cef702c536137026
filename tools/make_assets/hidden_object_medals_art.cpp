/*
 * Makes one medal picture per hero and two short medal sounds, and writes them under the game
 * folder. WriteHiddenObjectMedalArt walks a table of colours, and the position of a row picks the
 * emblem that Medal draws, so the table and the switch must keep the same order. MedalChime plays
 * one set of four notes upwards or downwards for the two sounds. The result is false if any file
 * could not be written, though the rest are still attempted.
 */
#include "tools/make_assets/hidden_object_medals_art.h"

#include <cmath>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"
#include "tools/make_assets/sound_synth.h"

namespace assets {

namespace {

const float kPi = 3.14159265f;

// A struck medal: a rim, a field in the hero's colour and the emblem.
Image Medal(uint32_t light, uint32_t dark, uint32_t field, int emblem) {
    Image img(96, 96);
    DiscShadow(img, 48, 51, 42, 6, 130);
    FillDisc(img, 48, 48, 42, light, dark);
    DiscBevel(img, 48, 48, 42, 4, 0.55f);
    FillDisc(img, 48, 48, 31, field, Mix(field, 0xFF000000, 0.35f));
    // The ring runs from 30 to 33 and so covers the field's edge at 31, giving a clean border
    // between field and rim.
    FillRing(img, 48, 48, 30, 33, dark);
    const uint32_t ink = 0xFFFFF4D0;
    switch (emblem) {
        case 0:  // zeus: a bolt
            FillPolygon(img, {54, 22, 36, 52, 48, 52, 40, 76, 62, 42, 50, 42, 58, 22}, ink);
            break;
        case 1:  // perseus: a round shield
            FillDisc(img, 48, 48, 17, ink, 0xFFD8C490);
            // Painting the boss in the field's own colour makes the shield look pierced in the
            // middle.
            FillDisc(img, 48, 48, 6, field, field);
            break;
        case 2:  // apollo: a sun
            for (int k = 0; k < 12; ++k) {
                const float a = kPi / 6 * k;
                Line(img, 48 + 13 * std::cos(a), 48 + 13 * std::sin(a), 48 + 23 * std::cos(a), 48 + 23 * std::sin(a), 3,
                     ink);
            }
            FillDisc(img, 48, 48, 10, ink, 0xFFF0D070);
            break;
        case 3:  // poseidon: a trident
            Line(img, 48, 28, 48, 76, 4, ink);
            Line(img, 34, 40, 62, 40, 4, ink);
            Line(img, 34, 40, 34, 24, 4, ink);
            Line(img, 62, 40, 62, 24, 4, ink);
            FillPolygon(img, {42, 26, 48, 16, 54, 26}, ink);
            break;
        case 4:  // heracles: a club
            FillPolygon(img, {40, 76, 46, 78, 60, 26, 50, 20, 44, 28}, ink);
            break;
        case 5:  // boreas: wind swirls
            for (int k = 0; k < 3; ++k) {
                const float y = 36.0f + 12 * k;
                Line(img, 28, y, 60, y, 3.5f, ink);
                FillRing(img, 62, y - 5, 3, 6.5f, ink);
            }
            break;
        case 6:  // artemis: a bow with its arrow
            for (int k = 0; k < 12; ++k) {
                // Twelve short chords trace the bow from -1.1 to 1.1 radians round (40, 48),
                // bulging to the right. Each chord ends at the angle where the next begins, so no
                // gaps appear.
                const float a0 = -1.1f + 2.2f * k / 12, a1 = -1.1f + 2.2f * (k + 1) / 12;
                Line(img, 40 + 20 * std::cos(a0), 48 + 20 * std::sin(a0), 40 + 20 * std::cos(a1),
                     48 + 20 * std::sin(a1), 3.5f, ink);
            }
            // The string joins the arc's two ends, about (49, 66) and (49, 30). It repeats the
            // angle 1.1, which has to change together with the loop's.
            Line(img, 40 + 20 * std::cos(1.1f), 48 + 20 * std::sin(1.1f), 40 + 20 * std::cos(1.1f),
                 48 - 20 * std::sin(1.1f), 1.5f, ink);
            Line(img, 30, 48, 70, 48, 2.5f, ink);
            FillPolygon(img, {72, 48, 64, 43, 64, 53}, ink);
            break;
        default:  // ares: a spear and a helmet crest
            Line(img, 34, 70, 62, 26, 4, ink);
            FillPolygon(img, {62, 18, 68, 30, 58, 30}, ink);
            FillEllipse(img, 44, 58, 10, 7, ink);
            break;
    }
    return img;
}

std::vector<float> MedalChime(bool rising) {
    std::vector<float> out = Silence(1.2);
    const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        const int k = rising ? i : 3 - i;
        // The notes are C, E, G and the C above; falling order reads the same table from the end.
        // The last one starts at 0.42 and lasts 0.6, ending at 1.02, inside the 1.2-second buffer.
        AddTone(out, 0.14 * i, 0.6, notes[k], 0.22f, 5);
    }
    return out;
}

}  // namespace

bool WriteHiddenObjectMedalArt(const std::string& game_dir) {
    struct Look {
        const char* hero;
        uint32_t light, dark, field;
    };
    // Row order is the emblem number: zeus is 0 and ares 7, which Medal handles as its default. A
    // row inserted in the middle would give the heroes after it the wrong emblems.
    const Look looks[] = {
        {"zeus", 0xFFFFF0A8, 0xFFB88A1E, 0xFF3A5AA8},     {"perseus", 0xFFE8E8F0, 0xFF7A7A8A, 0xFF7A3A8A},
        {"apollo", 0xFFFFEAA0, 0xFFC08A1E, 0xFFD8862A},   {"poseidon", 0xFFE0F0F8, 0xFF6A8AA0, 0xFF1E7A8A},
        {"heracles", 0xFFF8D8A0, 0xFFA0642A, 0xFF8A3A22}, {"boreas", 0xFFE8F4FF, 0xFF7A90A8, 0xFF5A8AB8},
        {"artemis", 0xFFF0F4F8, 0xFF8A96A4, 0xFF3E7A4A},  {"ares", 0xFFF8D090, 0xFF9A5A1A, 0xFF9A1E1E},
    };
    bool ok = true;
    int emblem = 0;
    for (const Look& l : looks) {
        // The write comes before "&& ok", so a failure neither skips later medals nor stops emblem
        // from advancing.
        ok = WritePng(game_dir + "textures/ispy/medal_" + l.hero + ".png", Medal(l.light, l.dark, l.field, emblem++)) &&
             ok;
    }
    ok = WriteWav(game_dir + "sounds/ispy/w_med_spy.wav", MedalChime(true)) && ok;
    ok = WriteWav(game_dir + "sounds/ispy/w_med_flyup.wav", MedalChime(false)) && ok;
    return ok;
}

}  // namespace assets
