/*
 * Paints a hero's bust from overlapping ellipses, lines and polygons, in a coordinate system
 * centred on the head that is scaled and moved into the caller's image. The parts shared by the
 * heroes are laid down from back to front, then a switch on the hero adds the marks that tell them
 * apart, and the face comes last. Colours come from the table of looks and pass through one
 * darkening step, so a closed bust keeps its outline but loses its colours and face.
 */
#include "tools/make_assets/hero_busts.h"

#include <cmath>

#include "tools/make_assets/painter.h"

namespace assets {

// Indexed by hero number; the order must match the cases in HeroBust.
const HeroLook kHeroLooks[8] = {
    {"zeus", 0xFFE8E2F4, 0xFF9C92C0, 0xFFE6E6E6},     {"perseus", 0xFFC84A3A, 0xFF7A2A20, 0xFF4A3020},
    {"apollo", 0xFFF2C848, 0xFFB0801E, 0xFFE8C060},   {"poseidon", 0xFF3A8AB4, 0xFF1E4A6A, 0xFF6A8A9A},
    {"heracles", 0xFF8A5A30, 0xFF4A2E14, 0xFF2A1A10}, {"boreas", 0xFFB4D4E8, 0xFF6A8AA8, 0xFFD8E4EE},
    {"artemis", 0xFF5A9A4A, 0xFF2E5A26, 0xFF8A5030},  {"athena", 0xFF9AA0AE, 0xFF50566A, 0xFF3A2A20},
};

void HeroBust(Image& img, int hero, float cx, float cy, float scale, bool closed) {
    // The index isn't checked, so hero must be 0 to 7.
    const HeroLook& h = kHeroLooks[hero];
    // Bust coordinates: the head's centre is (0, 0), a unit is a pixel at scale 1.
    auto X = [&](float x) { return cx + x * scale; };
    // X and Y convert positions and S converts lengths; mixing them up would add the centre to a
    // radius. With cx = 36 and scale 0.52, X(14) is 43.28 and S(4) is 2.08.
    auto Y = [&](float y) { return cy + y * scale; };
    auto S = [&](float v) { return v * scale; };
    // Closed moves a colour 88 percent of the way to near black, so the parts stay faintly
    // distinct.
    auto tone = [closed](uint32_t c) { return closed ? Mix(c, 0xFF101014, 0.88f) : c; };
    const uint32_t skin = tone(0xFFE8C09A), robe = tone(h.robe), robe_dark = tone(h.robe_dark), hair = tone(h.hair);
    const uint32_t gold = tone(0xFFF4C84A), bronze = tone(0xFFC08A3A), ink = 0xFF3A2A1A;

    // Behind the head: Heracles's lion mane.
    if (hero == 4) FillEllipse(img, X(0), Y(4), S(60), S(66), tone(0xFFB07A34));
    // Shoulders, then neck, then head, then hair: each hides the join with the one before.
    FillEllipse(img, X(0), Y(128), S(96), S(60), robe_dark);
    FillEllipse(img, X(0), Y(122), S(88), S(52), robe);
    Line(img, X(-50), Y(82), X(20), Y(160), S(10), robe_dark);
    FillEllipse(img, X(0), Y(52), S(20), S(26), skin);
    FillEllipse(img, X(0), Y(0), S(40), S(48), skin);
    FillEllipse(img, X(0), Y(-36), S(44), S(26), hair);
    FillEllipse(img, X(-36), Y(-8), S(10), S(30), hair);
    FillEllipse(img, X(36), Y(-8), S(10), S(30), hair);
    switch (hero) {
        case 0:  // Zeus: a full white beard
            FillEllipse(img, X(0), Y(34), S(36), S(30), hair);
            FillEllipse(img, X(0), Y(14), S(26), S(8), hair);
            break;
        case 1:  // Perseus: a bronze helmet with wings
            FillEllipse(img, X(0), Y(-38), S(46), S(28), bronze);
            FillRoundRect(img, X(-46), Y(-22), X(46), Y(-12), S(4), bronze, tone(0xFF8A5A20));
            for (float side : {-1.0f, 1.0f}) {
                FillPolygon(img, {X(side * 40), Y(-30), X(side * 66), Y(-60), X(side * 62), Y(-40), X(side * 70),
                                  Y(-44), X(side * 44), Y(-20)},
                            tone(0xFFF4F4F8));
            }
            break;
        case 2:  // Apollo: a laurel wreath
            for (int k = 0; k < 9; ++k) {
                // Nine leaves from 1.1 to 1.9 pi. The sine is negative there and y grows
                // downwards, so they arch over the brow; k = 4 is the top, at (0, -44).
                const float a = 3.14159265f * (1.1f + 0.8f * k / 8);
                FillEllipse(img, X(44 * std::cos(a)), Y(-14 + 30 * std::sin(a)), S(8), S(5), tone(0xFF4E9A3A));
            }
            break;
        case 3:  // Poseidon: a beard and a crown of three points
            FillEllipse(img, X(0), Y(36), S(32), S(28), hair);
            // The band is painted after the points and covers their bases.
            for (float x : {-22.0f, 0.0f, 22.0f}) {
                FillPolygon(img, {X(x - 8), Y(-50), X(x + 8), Y(-50), X(x), Y(x == 0 ? -82 : -72)}, gold);
            }
            FillRoundRect(img, X(-32), Y(-54), X(32), Y(-44), S(3), gold, tone(0xFFB08A20));
            break;
        case 4:  // Heracles: a short dark beard
            FillEllipse(img, X(0), Y(32), S(30), S(20), hair);
            break;
        case 5:  // Boreas: hair blown back by his own wind
            for (int k = 0; k < 4; ++k) {
                Line(img, X(-30), Y(-40 + k * 14), X(-70), Y(-52 + k * 18), S(10), hair);
            }
            break;
        case 6:  // Artemis: a silver crescent on her brow
            // The crescent is what remains of the silver disc after a smaller, hair-coloured disc,
            // shifted right and up, covers most of it.
            FillDisc(img, X(0), Y(-50), S(12), tone(0xFFF0F4FF), tone(0xFFC8D0E0));
            FillDisc(img, X(5), Y(-53), S(10), hair, hair);
            break;
        default:  // Athena: a crested helmet
            FillEllipse(img, X(0), Y(-38), S(46), S(30), tone(0xFFB8BCC8));
            FillRoundRect(img, X(-46), Y(-20), X(46), Y(-10), S(4), tone(0xFFD8DCE4), tone(0xFF8A909C));
            FillEllipse(img, X(0), Y(-72), S(12), S(26), tone(0xFFC83A2A));
            break;
    }
    // Eyes and mouth come after the switch because a beard would cover the mouth at y = 28. Their
    // colours skip tone, as a closed bust never gets here.
    if (!closed) {
        FillDisc(img, X(-14), Y(2), S(4), ink, ink);
        FillDisc(img, X(14), Y(2), S(4), ink, ink);
        Line(img, X(-10), Y(28), X(10), Y(28), S(2.5f), hero == 0 || hero == 3 ? 0xFF8A7060 : 0xFFA0604A);
    }
}

}  // namespace assets
