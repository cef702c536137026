/*
 * Paints small townspeople, a sheep and a horse from code, along with their portraits, mood icons,
 * balloons and calls, and writes them out as PNG and WAV files. Person, Sheep and Horse each draw
 * one right-facing frame for a pose and a frame number; Sheet calls them ten times and mirrors the
 * results into a two-row strip. The portraits, icons and balloons are built from shared helpers
 * such as Mouth, Heart and Curve. In every picture the order of drawing is the depth, since later
 * shapes cover earlier ones. The two writers at the end collect the results and return false if
 * any single write failed.
 */
#include "tools/make_assets/city_men_art.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "tools/make_assets/image_writer.h"
#include "tools/make_assets/painter.h"
#include "tools/make_assets/sound_synth.h"

namespace assets {

namespace {

// Colours below are 0xAARRGGBB, so a top byte of FF is opaque. Coordinates are pixels with y
// growing downward, which is why raising something means subtracting from y.
constexpr double kPi = 3.14159265358979323846;
const uint32_t kInk = 0xFF3A2A1C;
const uint32_t kLeather = 0xFF7A4A26;
const uint32_t kGold = 0xFFD9AE3C;
const uint32_t kBronze = 0xFFB8863A;


// A curve of short strokes through `n` points of f(t), t from 0 to 1.
template <typename F>
void Curve(Image& im, F f, float width, uint32_t color, int n = 8) {
    // The point at i = 0 only sets the start, so n + 1 samples give n strokes. `n` must be at
    // least 1, because it divides t. Tight shapes need more strokes than the default 8, or their
    // corners show.
    float px = 0, py = 0;
    for (int i = 0; i <= n; ++i) {
        float x, y;
        f(static_cast<float>(i) / n, x, y);
        if (i > 0) Line(im, px, py, x, y, width, color);
        px = x;
        py = y;
    }
}

// ---- people ---------------------------------------------------------------

enum class Extra { kApron, kHat, kCap, kScarf, kHelmet, kWreath };
// The frame number that goes with a pose runs 0 to 3 for kWalk and 0 to 1 for the other three; the
// drawing code tests for exactly these values.
enum class Pose { kWalk, kStand, kTalk, kWork };

// Filled by position in the table in WriteCityMenArt, so the order of the fields matters: swapping
// two colours compiles and paints the wrong part. `extra` picks the headgear and also decides what
// the person does in the kWork pose.
struct Look {
    uint32_t robe, shade, trim, skin, hair;
    Extra extra;
};

// One person facing right, 48 x 64, the feet at the bottom middle.
Image Person(const Look& k, Pose pose, int f) {
    // Painted from back to front: carried gear, legs, back arm, robe, front arm, tools, head,
    // headgear. Moving a step changes what hides what.
    Image im(48, 64);
    // Frames 0 and 2 have the legs together, 1 and 3 stretch them opposite ways. On frame 1 the
    // feet are at x 18 and 31, on frame 3 at 26 and 23, so the four frames loop as a full stride.
    const float swing = pose == Pose::kWalk ? (f == 1 ? 4.f : (f == 3 ? -4.f : 0.f)) : 0.f;
    // One pixel down for the upper body on the odd walking frames and on the second standing
    // frame, which reads as a step or a breath. Feet and robe hem don't use it and stay on the
    // ground.
    const float bob = (pose == Pose::kWalk && f % 2 == 1) || (pose == Pose::kStand && f == 1) ? 1.f : 0.f;
    // The shield and spear behind the guard, the crook behind the shepherd.
    const bool raised_crook = k.extra == Extra::kScarf && pose == Pose::kWork;
    // Polygons are flat lists of x, y pairs; the spearhead is a diamond of four points whose tip
    // starts at the very top of the image.
    if (k.extra == Extra::kHelmet) {
        Line(im, 9, 8 + bob, 9, 62, 2.2f, kLeather);
        FillPolygon(im, {9, bob, 11.5f, 6 + bob, 9, 10 + bob, 6.5f, 6 + bob}, 0xFFB8BCC4);
    }
    // The crook is drawn either here, behind the body, or in the work switch further down, in the
    // hand. `raised_crook` keeps the shepherd from carrying two.
    if (k.extra == Extra::kScarf && !raised_crook) {
        Line(im, 12, 14 + bob, 12, 62, 2.2f, kLeather);
        // The hook swings 6 pixels out and back to the staff's line as t goes from 0 to 1. The
        // factor 0.9 ends the height early: at t = 1 the sine is still about 0.31, so the hook's
        // end stays nearly 2 pixels above the staff's top and the loop remains open.
        Curve(im, [bob](float t, float& x, float& y) {
            x = 12 + 6 * std::sin(t * static_cast<float>(kPi));
            y = 14 + bob - 6 * std::sin(t * static_cast<float>(kPi) * 0.9f);
        }, 2.2f, kLeather);
    }
    // Legs and sandals.
    Line(im, 22, 47, 22 - swing, 60, 4, k.skin);
    // The two legs take opposite signs of `swing`, and the sandals below repeat the same offsets,
    // so any change to a leg has to be made in both places.
    Line(im, 27, 47, 27 + swing, 60, 4, k.skin);
    FillEllipse(im, 23 - swing, 61, 4, 2, kLeather);
    FillEllipse(im, 28 + swing, 61, 4, 2, kLeather);
    // Back arm.
    float bhx = 18, bhy = 39;
    // Each arm swings against the leg drawn on its side. On frame 1 the back leg goes to x 18
    // while this hand goes to 22.2, and the front hand goes to 26.8 while the front leg goes to
    // 31.
    if (pose == Pose::kWalk) bhx = 19 + swing * 0.8f;
    // The comma joins two assignments into one statement, so both depend on the `if`; the same
    // form is used for hands and heads below. The spectator throws up both arms, this hand at y 9
    // and then 12, the other at 8 and then 12 less one.
    if (pose == Pose::kWork && k.extra == Extra::kWreath) bhx = 13, bhy = 9 + f * 3;
    Line(im, 19, 25 + bob, bhx, bhy, 3.5f, k.shade);
    FillEllipse(im, bhx, bhy, 2.6f, 2.6f, k.skin);
    if (k.extra == Extra::kHelmet) {
        FillDisc(im, 14, 34, 9, 0xFFD4A050, kBronze);
        FillRing(im, 14, 34, 7.5f, 9, 0xFF8A5A20);
        FillDisc(im, 14, 34, 2.5f, 0xFFF0D080, kBronze);
    }
    // Robe with its trim, a sash, and the potter's apron.
    FillPolygon(im, {16, 22 + bob, 32, 22 + bob, 35, 51, 13, 51}, k.robe);
    // The shade covers the right part of the robe only, and the trim then crosses both, so these
    // three must stay in this order. The top edge follows `bob` while the hem at y 51 is fixed, so
    // the cloth stretches a little.
    FillPolygon(im, {24, 22 + bob, 32, 22 + bob, 35, 51, 26, 51}, k.shade);
    FillPolygon(im, {13.5f, 47, 34.5f, 47, 35, 51, 13, 51}, k.trim);
    Line(im, 17, 30 + bob, 31, 24 + bob, 2.5f, k.trim);
    if (k.extra == Extra::kApron) FillPolygon(im, {23, 30 + bob, 33, 29 + bob, 35, 47, 25, 47}, 0xFF9C6A3A);
    if (k.extra == Extra::kCap) {
        FillEllipse(im, 13, 40, 5, 6, 0xFF8A5A2A);  // his purse
        Line(im, 15, 34, 28, 24 + bob, 1.5f, 0xFF5A3A1C);
    }
    // Front arm: swinging, hanging, raised to speak, or at work.
    float hx = 31, hy = 39;
    // Starts from a hanging hand at 31, 39; a pose that sets nothing, such as kStand, keeps it.
    if (pose == Pose::kWalk) hx = 30 - swing * 0.8f;
    if (pose == Pose::kTalk) hx = 38, hy = 18 + f * 2;
    if (pose == Pose::kWork) {
        // Sets only where the working hand is. The second switch places the tool relative to hx
        // and hy, so a tool follows its hand between frames. A new Extra without a case here would
        // work with its arm hanging.
        switch (k.extra) {
            case Extra::kApron: hx = 37, hy = 33 + f * 3; break;
            case Extra::kHat: hx = 35, hy = 31; break;
            case Extra::kCap: hx = 38, hy = 20 + f * 2; break;
            case Extra::kScarf: hx = 35, hy = 22 + f * 2; break;
            // A salute: the hand is level with the head on frame 0 and comes down to the chest on
            // frame 1.
            case Extra::kHelmet: hx = f == 0 ? 31.f : 36.f, hy = f == 0 ? 14.f : 30.f; break;
            case Extra::kWreath: hx = 37, hy = 8 + f * 3; break;
        }
    }
    // Drawn after the robe so that the arm lies across the body, and before the tools so that they
    // lie over the hand.
    Line(im, 29, 25 + bob, hx, hy, 3.5f, k.robe);
    FillEllipse(im, hx, hy, 2.8f, 2.8f, k.skin);
    if (pose == Pose::kWork) {
        switch (k.extra) {
            case Extra::kApron:  // a lump of clay worked in both hands
                FillDisc(im, hx + 3, hy + 3, 4.5f, 0xFFC07A50, 0xFF9A5A36);
                break;
            case Extra::kHat: {  // the rod, its tip bobbing, and the line
                // The tip moves from y 4 to y 8 between the frames, while the fishing line always
                // ends at y 40, so the line shortens and its lower end seems to rest in the water.
                const float tx = 46, ty = 4.f + f * 4;
                Line(im, hx - 2, hy + 2, tx, ty, 1.6f, 0xFF8A6A3A);
                Line(im, tx, ty, tx, 40, 0.8f, 0x90FFFFFF);
                break;
            }
            case Extra::kCap:  // cloth held up for sale
                FillPolygon(im, {hx - 3, hy - 1, hx + 7, hy - 1, hx + 8, hy + 16, hx - 2, hy + 14}, 0xFF7A3A9A);
                Line(im, hx - 2, hy + 4, hx + 7, hy + 4, 1.2f, kGold);
                break;
            case Extra::kScarf:  // the crook raised over the flock
                // The same open hook as the one behind the back, but hung from the hand: with the
                // hand at y 22 the staff runs from 8 to 48, and it rises and sinks with the arm.
                Line(im, hx, hy - 14, hx, hy + 26, 2.2f, kLeather);
                Curve(im, [hx, hy](float t, float& x, float& y) {
                    x = hx + 6 * std::sin(t * static_cast<float>(kPi));
                    y = hy - 14 - 6 * std::sin(t * static_cast<float>(kPi) * 0.9f);
                }, 2.2f, kLeather);
                break;
            default:
                break;
        }
    }
    // Head, hair, eye and mouth.
    const float hy0 = 14 + bob;
    FillEllipse(im, 25, hy0, 7, 8, k.skin);
    FillEllipse(im, 23, hy0 - 5, 7, 4, k.hair);
    FillEllipse(im, 19.5f, hy0, 3, 5, k.hair);
    FillEllipse(im, 29, hy0 - 1, 1.2f, 1.3f, kInk);
    // The mouth opens on the first talking frame and closes on the second, so that playing the
    // pair looks like speech. A spectator at work keeps his mouth open in both frames, as if
    // cheering.
    if (pose == Pose::kTalk && f == 0) {
        FillEllipse(im, 30, hy0 + 4, 1.6f, 1.3f, 0xFF8A3A2A);
    } else if (pose == Pose::kWork && k.extra == Extra::kWreath) {
        FillEllipse(im, 30, hy0 + 4, 1.8f, 1.6f, 0xFF8A3A2A);
    } else {
        Line(im, 28.5f, hy0 + 4, 31, hy0 + 3.5f, 1.0f, 0xFF9A5A40);
    }
    if (k.extra == Extra::kApron) FillPolygon(im, {23, hy0 + 3, 31, hy0 + 3, 29, hy0 + 8, 24, hy0 + 8}, k.hair);
    // Headgear comes last, over the hair. The potter has none: he falls to `default` and is known
    // by the beard just above.
    switch (k.extra) {
        case Extra::kHat:
            FillEllipse(im, 25, hy0 - 5, 12, 2.6f, 0xFFE0C070);
            FillEllipse(im, 25, hy0 - 8, 6, 4, 0xFFD0AE58);
            Line(im, 19.5f, hy0 - 6, 30.5f, hy0 - 6, 1.4f, 0xFFB04A3A);
            break;
        case Extra::kCap:
            FillPolygon(im, {18, hy0 - 4, 31, hy0 - 5, 29, hy0 - 12, 20, hy0 - 12}, 0xFFB0302A);
            FillEllipse(im, 25, hy0 - 12, 3, 1.5f, kGold);
            break;
        case Extra::kScarf:
            FillPolygon(im, {16, hy0 + 6, 17, hy0 - 7, 25, hy0 - 10, 32, hy0 - 6, 30, hy0 - 3, 20, hy0 - 3, 20,
                             hy0 + 8}, k.trim);
            break;
        case Extra::kHelmet:
            FillPolygon(im, {16, hy0 - 1, 17, hy0 - 9, 25, hy0 - 12, 33, hy0 - 8, 33, hy0 - 3, 28, hy0 - 4, 22,
                             hy0 - 2, 21, hy0 + 6, 17, hy0 + 6}, kBronze);
            Line(im, 17, hy0 - 9, 33, hy0 - 8, 1.2f, 0xFFF0D080);
            // The crest runs from x 14 to 30 and arches 5 pixels above its ends, which sit at the
            // height of the helmet's peak.
            Curve(im, [hy0](float t, float& x, float& y) {
                x = 14 + 16 * t;
                y = hy0 - 12 - 5 * std::sin(t * static_cast<float>(kPi));
            }, 3.2f, 0xFFC0302A);
            break;
        case Extra::kWreath:
            // Seven leaves from x 18.5 to 31.7; `i % 2` drops every second one by a pixel so that
            // they don't form a straight bar.
            for (int i = 0; i < 7; ++i) FillEllipse(im, 18.5f + i * 2.2f, hy0 - 6 + (i % 2), 1.8f, 1.2f, 0xFF4C8A30);
            break;
        default:
            break;
    }
    return im;
}

// ---- animals --------------------------------------------------------------

// The sheep facing right, 48 x 40: walking, breathing, bleating, grazing.
Image Sheep(Pose pose, int f) {
    // Legs first, then the fleece over their tops, then the head over the fleece. The head is
    // placed by pose alone, and its ear, eye, mouth and woolly tuft are offsets from it.
    Image im(48, 40);
    const float swing = pose == Pose::kWalk ? (f == 1 ? 3.f : (f == 3 ? -3.f : 0.f)) : 0.f;
    const uint32_t leg = 0xFF3C3430;
    // The hind pair and the front pair move in opposite directions, and each pair moves as one,
    // which keeps the stride readable at this size.
    for (const float x : {12.f, 16.f}) Line(im, x, 25, x - swing, 37, 2.4f, leg);
    for (const float x : {28.f, 32.f}) Line(im, x, 25, x + swing, 37, 2.4f, leg);
    // Breathing raises the body and its puffs by 0.7 pixels on the second standing frame; legs and
    // head hold still.
    const float lift = pose == Pose::kStand && f == 1 ? -0.7f : 0.f;
    FillEllipse(im, 22, 21 + lift, 15, 9, 0xFFE8E2D4);
    const float puffs[][2] = {{10, 17}, {16, 13}, {23, 12}, {30, 14}, {34, 19}, {12, 24}, {20, 26}, {29, 25}};
    for (const auto& p : puffs) FillDisc(im, p[0], p[1] + lift, 5.5f, 0xFFFBF8F0, 0xFFD8D0C0);
    FillDisc(im, 7, 18 + lift, 3.5f, 0xFFF4F0E6, 0xFFD0C8B8);
    float hx = 38, hy = 16;
    // To bleat the head goes up to y 11 and then 10; to graze it goes down to 29 and then 30,
    // close to the blade of grass drawn by the muzzle.
    if (pose == Pose::kTalk) hx = 39, hy = 11 - f;
    if (pose == Pose::kWork) hx = 38, hy = 29 + f;
    FillEllipse(im, hx, hy, 6, 4.5f, 0xFF4A423C);
    FillEllipse(im, hx - 4, hy - 3, 3.5f, 1.6f, 0xFF3A322C);
    FillEllipse(im, hx + 1, hy - 1.5f, 1, 1, 0xFFFFFFFF);
    FillDisc(im, hx - 3, hy - 4, 3.5f, 0xFFFBF8F0, 0xFFE0D8C8);
    if (pose == Pose::kTalk && f == 0) FillEllipse(im, hx + 5, hy + 2, 1.5f, 1.2f, 0xFF8A3A3A);
    if (pose == Pose::kWork) Line(im, hx + 2, 37, hx + 6, 33, 1.2f, 0xFF5A9A3A);
    return im;
}

// The horse facing right, 80 x 64: walking, swishing its tail, rearing,
// grazing.
Image Horse(Pose pose, int f) {
    // kTalk is drawn as rearing here, and that pose has its own forelegs, hooves and head
    // position; the hind legs are shared by all poses.
    Image im(80, 64);
    const uint32_t coat = 0xFF9A5A2E, coat_dark = 0xFF7A4220, mane = 0xFF3A2416, hoof = 0xFF2A2018;
    const float swing = pose == Pose::kWalk ? (f == 1 ? 5.f : (f == 3 ? -5.f : 0.f)) : 0.f;
    const bool rear = pose == Pose::kTalk;
    // Tail.
    const float tail = pose == Pose::kStand && f == 1 ? 4.f : 0.f;
    Curve(im, [tail](float t, float& x, float& y) {
        x = 17 - 6 * t - tail * t * t;
        y = 27 + 20 * t;
    }, 4.f, mane);
    // Far legs, then the body, then the near legs.
    Line(im, 24, 38, 24 + swing, 60, 3.4f, coat_dark);
    // When rearing, the forelegs are left out here and drawn lifted after the body instead.
    if (!rear) Line(im, 54, 38, 54 - swing, 60, 3.4f, coat_dark);
    FillEllipse(im, 38, 32, 22, 11, coat);
    FillEllipse(im, 36, 36, 18, 6, coat_dark);
    FillEllipse(im, 40, 28, 16, 5, 0xFFB07040);
    Line(im, 28, 38, 28 - swing, 60, 3.8f, coat);
    // The near foreleg is two strokes that meet at the knee, 63, 31 - 2f, so both must keep that
    // point in common. On frame 1 the raised legs go 2 pixels higher.
    if (rear) {
        Line(im, 54, 36, 63, 31 - f * 2, 3.6f, coat);
        Line(im, 63, 31 - f * 2, 64, 40 - f * 2, 3.4f, coat);
        Line(im, 50, 36, 58, 28 - f * 2, 3.4f, coat_dark);
    } else {
        Line(im, 50, 38, 50 + swing, 60, 3.8f, coat);
    }
    // These four x values repeat the lower ends of the legs above and must change with them. While
    // rearing, `swing` is 0 and the values are 24, 28, 50 and 54, so the test against 40 drops
    // just the two front hooves, whose legs are in the air.
    for (const float x : {24 + swing, 28 - swing, 50 + swing, 54 - swing}) {
        if (rear && x > 40) continue;
        FillEllipse(im, x, 61, 2.6f, 1.6f, hoof);
    }
    // Neck, head and mane.
    float hx = 67, hy = 12;
    if (rear) hx = 66, hy = 6 - f;
    if (pose == Pose::kWork) hx = 68, hy = 50 + f;
    // Two corners of the neck are fixed to the body and two follow the head, so one polygon serves
    // a raised, level or grazing head.
    FillPolygon(im, {47, 25, hx - 6, hy - 2, hx + 1, hy + 7, 61, 38}, coat);
    FillPolygon(im, {hx - 7, hy - 3, hx + 9, hy + 3, hx + 8, hy + 8, hx - 3, hy + 6}, coat);
    FillEllipse(im, hx + 7, hy + 5, 3, 2.6f, coat_dark);
    FillEllipse(im, hx - 1, hy + 0.5f, 1.3f, 1.3f, kInk);
    FillPolygon(im, {hx - 6, hy - 3, hx - 4, hy - 9, hx - 2, hy - 3}, coat_dark);
    // The factors are chosen so that the mane ends on the neck's own corner: at t = 1 it reaches
    // hx - 6, hy - 2. Change the neck's corner and these must follow.
    Curve(im, [hx, hy](float t, float& x, float& y) {
        x = 47 + (hx - 53) * t;
        y = 26 + (hy - 28) * t;
    }, 3.0f, mane, 6);
    if (pose == Pose::kWork) Line(im, hx + 6, 61, hx + 10, 56, 1.4f, 0xFF5A9A3A);
    return im;
}

// Ten frames a row (walk 0-3, stand 4-5, talk 6-7, work 8-9); the second
// row faces left.
template <typename F>
Image Sheet(int w, int h, F frame) {
    // `frame` is called as frame(pose, index) and has to return an image of w x h, because the
    // cells are placed by those sizes. For a person of 48 x 64 the sheet is 480 x 128.
    Image sheet(w * 10, h * 2);
    const Pose poses[10] = {Pose::kWalk, Pose::kWalk, Pose::kWalk, Pose::kWalk, Pose::kStand,
                            Pose::kStand, Pose::kTalk, Pose::kTalk, Pose::kWork, Pose::kWork};
    // Read side by side with `poses`: column 5 is kStand frame 1, column 8 is kWork frame 0. Both
    // arrays need the same length as the loop.
    const int index[10] = {0, 1, 2, 3, 0, 1, 0, 1, 0, 1};
    for (int i = 0; i < 10; ++i) {
        // Drawn once and used for both rows, so the two directions match frame by frame.
        const Image right = frame(poses[i], index[i]);
        Blit(sheet, right, i * w, 0);
        Blit(sheet, Mirrored(right), i * w, h);
    }
    return sheet;
}

// Six nested ellipses, each smaller and less transparent than the last, with alpha from 18 to 73,
// give a dark middle and a soft rim. Both sizes must be at least 6, or the innermost radius, 3/16
// of the size less 1, is no longer positive.
Image Shadow(int w, int h) {
    Image im(w, h);
    for (int ring = 0; ring < 6; ++ring)
        FillEllipse(im, w / 2.f, h / 2.f, w / 2.f - 1 - ring * (w / 16.f), h / 2.f - 1 - ring * (h / 16.f),
                    Argb(18 + ring * 11, 0, 0, 0));
    return im;
}

// ---- faces ----------------------------------------------------------------

void Mouth(Image& im, float cx, float cy, float half, bool good) {
    // With y downward, adding the arc lowers the middle. A good mouth has its ends at cy and its
    // middle at cy + 3, a smile; a bad one has its ends at cy + 3 and its middle at cy, a frown.
    // Both fill the same 3 pixels, so callers place them alike.
    Curve(im, [cx, cy, half, good](float t, float& x, float& y) {
        x = cx - half + 2 * half * t;
        const float arc = std::sin(t * static_cast<float>(kPi));
        y = good ? cy + 3 * arc : cy + 3 - 3 * arc;
    }, 1.6f, 0xFF6A2A1E);
}

// The bad mood adds brows that slope down towards the nose, from cy - 5 outside to cy - 3 inside,
// which makes the stare angry.
void Eyes(Image& im, float cx, float cy, bool good) {
    FillEllipse(im, cx - 4.5f, cy, 1.6f, 1.8f, kInk);
    FillEllipse(im, cx + 4.5f, cy, 1.6f, 1.8f, kInk);
    if (good) return;
    Line(im, cx - 7, cy - 5, cx - 2.5f, cy - 3, 1.3f, kInk);
    Line(im, cx + 7, cy - 5, cx + 2.5f, cy - 3, 1.3f, kInk);
}

// A framed portrait, 44 x 44, of a person by their look.
Image PersonFace(const Look& k, bool good) {
    // Eyes and mouth are painted after the headgear on purpose: the potter's beard starts at y 27
    // and would otherwise cover the mouth at 28.
    Image im(44, 44);
    DiscShadow(im, 22, 23, 20, 3, 80);
    FillDisc(im, 22, 22, 20, Mix(k.trim, 0xFFFFFFFF, 0.35f), k.trim);
    FillRing(im, 22, 22, 18, 20.5f, kGold);
    FillEllipse(im, 22, 17, 10, 7, k.hair);
    FillEllipse(im, 22, 23, 9, 10, k.skin);
    FillEllipse(im, 12.5f, 24, 2, 3, k.skin);
    FillEllipse(im, 31.5f, 24, 2, 3, k.skin);
    switch (k.extra) {
        case Extra::kApron:
            FillPolygon(im, {14, 27, 30, 27, 27, 37, 17, 37}, k.hair);
            break;
        case Extra::kHat:
            FillEllipse(im, 22, 15, 17, 3.5f, 0xFFE0C070);
            FillEllipse(im, 22, 11, 9, 5, 0xFFD0AE58);
            Line(im, 13, 13, 31, 13, 1.6f, 0xFFB04A3A);
            break;
        case Extra::kCap:
            FillPolygon(im, {12, 16, 32, 16, 29, 5, 15, 5}, 0xFFB0302A);
            FillEllipse(im, 22, 5, 4, 1.6f, kGold);
            break;
        case Extra::kScarf:
            FillPolygon(im, {11, 32, 12, 15, 22, 9, 32, 15, 33, 32, 30, 32, 30, 18, 14, 18, 14, 32}, k.trim);
            break;
        case Extra::kHelmet:
            // The outline runs up inside itself from y 28 to 19, which leaves a notch for the face
            // between x 15 and 29.
            FillPolygon(im, {11, 28, 12, 13, 22, 8, 32, 13, 33, 28, 29, 28, 29, 19, 15, 19, 15, 28}, kBronze);
            Line(im, 22, 9, 22, 19, 2.5f, 0xFF8A5A20);
            Curve(im, [](float t, float& x, float& y) {
                x = 12 + 20 * t;
                y = 8 - 5 * std::sin(t * static_cast<float>(kPi));
            }, 3.5f, 0xFFC0302A);
            break;
        case Extra::kWreath:
            // The leaves form an arch: the middle one, i = 4, sits at y 15 and the two outer ones
            // 3.2 pixels lower.
            for (int i = 0; i < 9; ++i)
                FillEllipse(im, 13.f + i * 2.3f, 15 + std::fabs(i - 4.f) * 0.8f, 2, 1.3f, 0xFF4C8A30);
            break;
    }
    Eyes(im, 22, 22, good);
    Mouth(im, 22, 28, 4.5f, good);
    return im;
}

// Doesn't use Eyes or Mouth, because their dark strokes would vanish on the dark face; the eyes,
// brows and mouth are drawn here in pale colours, with the same rule for smile and frown.
Image SheepFace(bool good) {
    Image im(44, 44);
    DiscShadow(im, 22, 23, 20, 3, 80);
    FillDisc(im, 22, 22, 20, 0xFFB8D89A, 0xFF6A9A4A);
    FillRing(im, 22, 22, 18, 20.5f, kGold);
    for (int i = 0; i < 5; ++i) FillDisc(im, 13 + i * 4.5f, 12 + (i % 2) * 2, 5, 0xFFFBF8F0, 0xFFD8D0C0);
    FillEllipse(im, 10, 21, 5, 2.5f, 0xFF3A322C);
    FillEllipse(im, 34, 21, 5, 2.5f, 0xFF3A322C);
    FillEllipse(im, 22, 25, 8, 10, 0xFF4A423C);
    FillEllipse(im, 18.5f, 22, 1.8f, 2, 0xFFFFFFFF);
    FillEllipse(im, 25.5f, 22, 1.8f, 2, 0xFFFFFFFF);
    if (!good) {
        Line(im, 15, 18, 20, 20, 1.3f, 0xFFFFFFFF);
        Line(im, 29, 18, 24, 20, 1.3f, 0xFFFFFFFF);
    }
    Curve(im, [good](float t, float& x, float& y) {
        x = 19 + 6 * t;
        const float arc = std::sin(t * static_cast<float>(kPi));
        y = good ? 30 + 2 * arc : 32 - 2 * arc;
    }, 1.4f, 0xFFE8C0B0);
    return im;
}

// The ears go under the head so that it hides their roots, and the blaze goes under the eyes. The
// brown coat is light enough for the shared Eyes and Mouth.
Image HorseFace(bool good) {
    Image im(44, 44);
    DiscShadow(im, 22, 23, 20, 3, 80);
    FillDisc(im, 22, 22, 20, 0xFFE8D0A0, 0xFFB08A50);
    FillRing(im, 22, 22, 18, 20.5f, kGold);
    FillPolygon(im, {13, 14, 15, 4, 19, 12}, 0xFF7A4220);
    FillPolygon(im, {31, 14, 29, 4, 25, 12}, 0xFF7A4220);
    FillEllipse(im, 22, 22, 9, 14, 0xFF9A5A2E);
    FillEllipse(im, 22, 32, 7.5f, 6, 0xFFB07040);
    FillPolygon(im, {20, 10, 24, 10, 23, 22, 21, 22}, 0xFFF4EEE2);
    for (const float x : {19.f, 25.f}) FillEllipse(im, x, 33, 1.3f, 1.6f, 0xFF3A2416);
    Eyes(im, 22, 18, good);
    Curve(im, [](float t, float& x, float& y) {
        x = 15 + 14 * t;
        y = 9 - 3 * std::sin(t * static_cast<float>(kPi));
    }, 3, 0xFF3A2416);
    Mouth(im, 22, 36, 3.5f, good);
    return im;
}

// ---- icons ----------------------------------------------------------------

// A speech-bubble badge, 40 x 44, its tip at the bottom middle; the rim
// says the mood: green good, red bad, gold for work.
Image Bubble(uint32_t rim) {
    // The tail is painted twice. The first, in the rim colour, reaches y 42; the second, in the
    // paper colour, comes after the ring and reaches 39, so it cuts through the ring and leaves a
    // coloured edge around the tip.
    Image im(40, 44);
    DiscShadow(im, 20, 20, 16, 2.5f, 70);
    FillPolygon(im, {14, 31, 26, 31, 20, 42}, rim);
    FillDisc(im, 20, 19, 17, 0xFFFFFFFF, 0xFFEDE6D6);
    FillRing(im, 20, 19, 15.5f, 17.5f, rim);
    FillPolygon(im, {16, 32, 24, 32, 20, 39}, 0xFFEDE6D6);
    return im;
}

// Two discs and a triangle, all scaled by `s`. The discs are 8 apart with a radius of 4.6, so they
// overlap and leave no gap in the middle.
void Heart(Image& im, float cx, float cy, float s, uint32_t c) {
    FillDisc(im, cx - 4 * s, cy - 2 * s, 4.6f * s, Mix(c, 0xFFFFFFFF, 0.35f), c);
    FillDisc(im, cx + 4 * s, cy - 2 * s, 4.6f * s, Mix(c, 0xFFFFFFFF, 0.35f), c);
    FillPolygon(im, {cx - 8.4f * s, cy - 0.6f * s, cx + 8.4f * s, cy - 0.6f * s, cx, cy + 9 * s}, c);
}

// A plain round face whose mood lies in the mouth alone; it has no brows, so the caller also picks
// a colour to suit.
void Face(Image& im, float cx, float cy, uint32_t c, bool good) {
    FillDisc(im, cx, cy, 10, Mix(c, 0xFFFFFFFF, 0.4f), c);
    FillEllipse(im, cx - 3.5f, cy - 2.5f, 1.4f, 2, kInk);
    FillEllipse(im, cx + 3.5f, cy - 2.5f, 1.4f, 2, kInk);
    Mouth(im, cx, cy + 2, 4.5f, good);
}

// Ten corners 36 degrees apart, alternating between `r` and 0.45 of it. The angle starts at -90
// degrees, which is straight up here, so a point is on top. With r = 11 the inner corners are at
// 4.95.
void Star(Image& im, float cx, float cy, float r, uint32_t c) {
    std::vector<float> xy;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(-kPi / 2 + i * kPi / 5);
        const float rr = i % 2 == 0 ? r : r * 0.45f;
        xy.push_back(cx + rr * std::cos(a));
        xy.push_back(cy + rr * std::sin(a));
    }
    FillPolygon(im, xy, c);
}

// The ellipse comes last to join the three discs over one broad base.
void Cloud(Image& im, float cx, float cy, uint32_t c) {
    FillDisc(im, cx - 5, cy, 5, c, Mix(c, 0xFF000000, 0.2f));
    FillDisc(im, cx + 1, cy - 3, 6.5f, c, Mix(c, 0xFF000000, 0.2f));
    FillDisc(im, cx + 6, cy + 1, 4.5f, c, Mix(c, 0xFF000000, 0.2f));
    FillEllipse(im, cx, cy + 3, 10, 3, c);
}

// Every offset and stroke width is multiplied by `s`, so the jar keeps its proportions: icons use
// 1, the stall uses 1.2.
void Amphora(Image& im, float cx, float cy, float s) {
    const uint32_t clay = 0xFFC0663A, dark = 0xFF8A4224;
    FillEllipse(im, cx, cy + 2 * s, 6 * s, 7.5f * s, clay);
    FillPolygon(im, {cx - 2.5f * s, cy - 9 * s, cx + 2.5f * s, cy - 9 * s, cx + 3 * s, cy - 4 * s, cx - 3 * s,
                     cy - 4 * s}, clay);
    FillEllipse(im, cx, cy - 9 * s, 3.6f * s, 1.3f * s, dark);
    Line(im, cx - 3 * s, cy - 7 * s, cx - 6 * s, cy - 2 * s, 1.4f * s, dark);
    Line(im, cx + 3 * s, cy - 7 * s, cx + 6 * s, cy - 2 * s, 1.4f * s, dark);
    Line(im, cx - 5.5f * s, cy + 1 * s, cx + 5.5f * s, cy + 1 * s, 1.3f * s, 0xFF2A1A10);
    FillPolygon(im, {cx - 2 * s, cy + 9 * s, cx + 2 * s, cy + 9 * s, cx + 3 * s, cy + 11 * s, cx - 3 * s,
                     cy + 11 * s}, dark);
}

// `which` is the column in the icon strip, so the order of the cases is part of the file's layout.
// Rims are green for 0 to 4, red for 5 to 9, gold for 10 to 13 and red again for 14 and 15. Number
// 15 is drawn by `default`, so a new case needs a longer strip in WriteCityMenArt too.
Image Icon(int which) {
    const uint32_t good = 0xFF4CA04C, bad = 0xFFC04A3A, work = 0xFFD9AE3C;
    const float cx = 20, cy = 19;
    Image im = Bubble(which < 5 ? good : (which < 10 || which >= 14 ? bad : work));
    switch (which) {
        case 0: Heart(im, cx, cy - 1, 1, 0xFFE0404A); break;
        case 1:
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i * kPi / 4);
                Line(im, cx + 7 * std::cos(a), cy + 7 * std::sin(a), cx + 11 * std::cos(a), cy + 11 * std::sin(a), 1.8f,
                     0xFFF0A020);
            }
            FillDisc(im, cx, cy, 6, 0xFFFFF080, 0xFFF0B020);
            break;
        case 2: Face(im, cx, cy, 0xFFF0C030, true); break;
        case 3: Star(im, cx, cy, 11, 0xFFF0B820); break;
        case 4:
            for (int i = 0; i < 5; ++i) {
                const float a = static_cast<float>(-kPi / 2 + i * 2 * kPi / 5);
                FillDisc(im, cx + 6 * std::cos(a), cy + 6 * std::sin(a), 4.5f, 0xFFFFC0E0, 0xFFE060A0);
            }
            FillDisc(im, cx, cy, 3.5f, 0xFFFFF080, 0xFFF0B020);
            break;
        case 5:
            Cloud(im, cx, cy - 3, 0xFF8A96A6);
            for (int i = 0; i < 3; ++i) Line(im, cx - 5 + i * 5, cy + 5, cx - 7 + i * 5, cy + 10, 1.6f, 0xFF4080D0);
            break;
        case 6: Face(im, cx, cy, 0xFFB8C0A0, false); break;
        case 7:
            Heart(im, cx, cy - 1, 1, 0xFF9A3A4A);
            Line(im, cx, cy - 6, cx - 2, cy - 1, 1.6f, 0xFFFFFFFF);
            Line(im, cx - 2, cy - 1, cx + 2, cy + 2, 1.6f, 0xFFFFFFFF);
            Line(im, cx + 2, cy + 2, cx, cy + 7, 1.6f, 0xFFFFFFFF);
            break;
        case 8:
            Cloud(im, cx, cy - 4, 0xFF6A7080);
            FillPolygon(im, {cx + 1, cy - 1, cx - 4, cy + 6, cx, cy + 6, cx - 3, cy + 12, cx + 5, cy + 3, cx + 1,
                             cy + 3, cx + 4, cy - 1}, 0xFFF8E040);
            break;
        case 9:
            // The angle runs to 5 pi, two and a half turns, while the radius grows from 2 to 9.
            // The 40 strokes turn 22.5 degrees each; the default 8 would turn 112.5 and look like
            // a zigzag.
            Curve(im, [cx, cy](float t, float& x, float& y) {
                const float a = t * 5 * static_cast<float>(kPi);
                x = cx + (2 + 7 * t) * std::cos(a);
                y = cy + (2 + 7 * t) * std::sin(a);
            }, 1.8f, 0xFF3A3030, 40);
            break;
        case 10: Amphora(im, cx, cy, 1); break;
        case 11:
            FillEllipse(im, cx - 1, cy, 9, 4.5f, 0xFF6A9AC8);
            FillEllipse(im, cx - 1, cy - 1.5f, 7, 2, 0xFFB8D8F0);
            FillPolygon(im, {cx + 7, cy, cx + 13, cy - 5, cx + 13, cy + 5}, 0xFF4A7AA8);
            FillEllipse(im, cx - 6, cy - 1, 1.2f, 1.2f, kInk);
            break;
        case 12:
            FillDisc(im, cx, cy, 9, 0xFFFFE070, 0xFFC89020);
            FillRing(im, cx, cy, 6.5f, 7.8f, 0xFFA87010);
            Line(im, cx - 2, cy - 3, cx - 2, cy + 3, 2, 0xFFA87010);
            Line(im, cx + 2, cy - 3, cx + 2, cy + 3, 2, 0xFFA87010);
            break;
        case 13:
            FillEllipse(im, cx - 3, cy + 6, 4, 3, kInk);
            Line(im, cx + 0.5f, cy + 6, cx + 0.5f, cy - 9, 1.6f, kInk);
            Curve(im, [cx, cy](float t, float& x, float& y) {
                x = cx + 0.5f + 6 * t;
                y = cy - 9 + 7 * t - 3 * std::sin(t * static_cast<float>(kPi));
            }, 1.8f, kInk);
            break;
        case 14:
            FillPolygon(im, {cx - 6, cy + 9, cx - 6, cy - 4, cx - 2, cy - 7, cx + 1, cy - 3, cx + 5, cy - 6, cx + 6,
                             cy + 9}, 0xFFD8D0C0);
            for (int i = 0; i < 3; ++i) Line(im, cx - 3 + i * 3, cy - 3, cx - 3 + i * 3, cy + 8, 0.9f, 0xFFA8A090);
            FillPolygon(im, {cx + 7, cy + 10, cx + 9, cy + 5, cx + 13, cy + 8, cx + 12, cy + 10}, 0xFFB8B0A0);
            FillEllipse(im, cx, cy + 10, 10, 1.5f, 0xFF8A8070);
            break;
        default:
            Line(im, cx - 7, cy + 8, cx + 5, cy - 4, 2.6f, 0xFF8A5A2A);
            FillPolygon(im, {cx + 1, cy - 9, cx + 11, cy + 1, cx + 8, cy + 4, cx - 2, cy - 6}, 0xFF8A8E96);
            Line(im, cx + 1, cy - 9, cx + 11, cy + 1, 1.2f, 0xFFD0D4DA);
            break;
    }
    return im;
}

// With its centre at y 19 and a scale of 1.2 the jar's foot ends at about 32, right on the shadow.
Image PotStall() {
    Image im(28, 34);
    FillEllipse(im, 14, 32, 13, 2, 0x50000000);
    Amphora(im, 11, 19, 1.2f);
    FillEllipse(im, 22, 28, 5, 4.5f, 0xFFB05A30);
    FillEllipse(im, 22, 24.5f, 3, 1, 0xFF7A3A1E);
    return im;
}

// A click balloon, w x h with its tail at the top-left corner: pale blue
// paper with a slate rim, so that it tells apart from the guide's.
Image Balloon(int w, int h) {
    // The image is larger than w x h to hold the tail at the top left and the shadow at the bottom
    // right. For 280 x 92 it is 292 x 108, and the paper itself goes from 12, 16 to 288, 104.
    const uint32_t paper = 0xFFF4F8FC, paper_dark = 0xFFD8E4EE;
    Image im(w + 12, h + 16);
    SoftShadow(im, 14, 19, w + 10, h + 14, 12, 3, 70);
    // A larger dark tail lies under the body and a smaller light one goes over it, so the dark
    // shows as an edge and the light runs into the paper without a seam.
    FillPolygon(im, {1, 1, 30, 18, 16, 28}, paper_dark);
    FillRoundRect(im, 12, 16, w + 8, h + 12, 12, paper, paper_dark);
    FillPolygon(im, {3, 3, 28, 19, 17, 26}, paper);
    RoundRectBand(im, 12, 16, w + 8, h + 12, 12, 2.5f, 0xFF6A8EB4, 0xFF3E5E84);
    Bevel(im, 14, 18, w + 6, h + 10, 10, 3, 0.35f);
    return im;
}

// ---- sounds ---------------------------------------------------------------

// A short spoken "hm?": a voiced buzz through two formants whose pitch
// glides from `f0` by `glide`.
std::vector<float> Voice(double f0, double glide, double seconds) {
    // The phase is summed sample by sample because the pitch changes; sin(2 pi f t) with a moving
    // f would give the wrong pitch. The glide grows with p squared, so most of it comes at the
    // end: 150 Hz with a glide of 0.35 ends near 202.
    std::vector<float> out = Silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate, p = t / seconds;
        phase += 2 * kPi * f0 * (1 + glide * p * p) / kSoundRate;
        double s = 0;
        for (int h = 1; h <= 12; ++h) {
            // Each harmonic is weighted by how near it is to 500 Hz or, at half strength, 1500 Hz.
            // The weight uses f0 and not the gliding pitch, so the vowel stays the same while the
            // note moves.
            const double f = h * f0;
            const double formant = std::exp(-std::pow((f - 500) / 260, 2)) + 0.5 * std::exp(-std::pow((f - 1500) / 400, 2));
            s += formant * std::sin(h * phase) / h;
        }
        // A 20 ms rise from zero avoids a click at the start, and the falling power brings the end
        // to zero. `p` must not pass 1, since a negative base with the power 1.5 gives NaN.
        const double env = std::min(1.0, t / 0.02) * std::pow(1 - p, 1.5);
        out[i] = static_cast<float>(0.55 * s * env);
    }
    return out;
}

// A metal clank: inharmonic partials dying fast, over a short thud.
std::vector<float> Clank() {
    std::vector<float> out = Silence(0.45);
    // None of the upper tones is a whole multiple of 523, which is what makes it sound like metal
    // and not like a note; the 90 Hz tone is the thud.
    for (const double f : {523.0, 1380.0, 2210.0, 3170.0}) AddTone(out, 0.0, 0.45, f, 0.16f, 9.0);
    AddTone(out, 0.0, 0.2, 90.0, 0.3f, 14.0);
    return out;
}

// A bleat or a neigh: a buzzy tone with a quaver, its pitch falling from
// `from` to `to`.
std::vector<float> Call(double from, double to, double seconds, double quaver, unsigned seed) {
    // The seed is passed in and not taken from a clock, so building the assets again with the same
    // library gives the same noise.
    std::vector<float> out = Silence(seconds);
    std::minstd_rand rnd(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate, p = t / seconds;
        // The pitch falls in a straight line and wavers by 6 percent `quaver` times a second: a
        // call starting at 420 Hz swings by about 25 Hz at first.
        const double f = (from + (to - from) * p) * (1 + 0.06 * std::sin(2 * kPi * quaver * t));
        phase += 2 * kPi * f / kSoundRate;
        double s = 0;
        for (int h = 1; h <= 6; ++h) s += std::sin(h * phase) / (h * 0.8);
        // The half sine is run 5 percent fast and clamped, so it reaches zero early and the tail
        // is silent: a call of 0.9 seconds fades out at about 0.86.
        const double env = std::min(1.0, t / 0.04) * std::sin(kPi * std::min(1.0, p * 1.05));
        out[i] = static_cast<float>((0.32 * s + 0.04 * white(rnd)) * env);
    }
    return out;
}

}  // namespace

bool WriteCityMenArt(const std::string& game_dir) {
    const std::string dir = game_dir + "textures/city/men/";
    bool ok = true;
    // The write stands before `&& ok`, so it runs even after an earlier failure. One bad file
    // makes the result false but doesn't stop the rest; swapping the two would skip them.
    auto put = [&ok, &dir](const std::string& name, const Image& im) { ok = WritePng(dir + name + ".png", im) && ok; };
    struct Named {
        const char* body;
        const char* face;
        Look look;
    };
    // The order of the rows sets the columns of the portrait strip, 0 to 5; the sheep and the
    // horse follow as 6 and 7.
    const Named people[] = {
        {"potter", "potter", {0xFFE8DCC4, 0xFFC8B898, 0xFF9C5A2E, 0xFFD8A07A, 0xFF3A2A1E, Extra::kApron}},
        {"fisher", "fisher", {0xFF7AA0C8, 0xFF5A80A8, 0xFF2E4E7A, 0xFFC08A60, 0xFF5A4030, Extra::kHat}},
        {"merchant", "merchant", {0xFFC8603A, 0xFFA04A2A, 0xFFE0B040, 0xFFD8A888, 0xFF2A1E18, Extra::kCap}},
        {"shepherd", "shepherd", {0xFF8AAA5A, 0xFF6A8A40, 0xFFC05070, 0xFFE2B48C, 0xFF7A4A2A, Extra::kScarf}},
        {"guard", "guard", {0xFFB0402E, 0xFF8A3020, 0xFF6A6A6A, 0xFFC89068, 0xFF2A2018, Extra::kHelmet}},
        {"spectator", "spectator", {0xFFF0D070, 0xFFD0B050, 0xFF3A8A7A, 0xFFE6BC94, 0xFF9A6A3A, Extra::kWreath}},
    };
    // Eight columns of 44 pixels, friendly faces in the top row and cross ones below. `column`
    // must advance once per character to keep the two rows and the order in step.
    Image faces(44 * 8, 88);
    int column = 0;
    for (const Named& p : people) {
        const Look look = p.look;
        // Capturing `look` by reference is enough, because Sheet makes all its calls before it
        // returns.
        put(p.body, Sheet(48, 64, [&look](Pose pose, int f) { return Person(look, pose, f); }));
        Blit(faces, PersonFace(look, true), column * 44, 0);
        Blit(faces, PersonFace(look, false), column * 44, 44);
        ++column;
    }
    // Cell sizes must equal the image sizes set inside Sheep and Horse.
    put("sheep_m_1", Sheet(48, 40, Sheep));
    put("horse_m_2", Sheet(80, 64, Horse));
    Blit(faces, SheepFace(true), column * 44, 0);
    Blit(faces, SheepFace(false), column * 44, 44);
    ++column;
    Blit(faces, HorseFace(true), column * 44, 0);
    Blit(faces, HorseFace(false), column * 44, 44);
    put("faces", faces);
    put("shadow_man", Shadow(40, 14));
    put("shadow_sheep", Shadow(46, 14));
    put("shadow_horse", Shadow(72, 18));
    Image icons(40 * 16, 44);
    for (int i = 0; i < 16; ++i) Blit(icons, Icon(i), i * 40, 0);
    put("icons", icons);
    put("pot_stall", PotStall());
    // Three lines, a short line, a long line and two lines.
    const int sizes[4][2] = {{280, 92}, {220, 48}, {280, 48}, {280, 70}};
    // The row in `sizes` gives the number in the name, so the first is balloon_c1. Only the
    // upper-left balloon is painted; the other corners are its mirror image, its flipped image and
    // both together, which keeps all four the same size.
    for (int s = 0; s < 4; ++s) {
        const Image ul = Balloon(sizes[s][0], sizes[s][1]);
        const std::string n = "balloon_c" + std::to_string(s + 1);
        put(n + "_ul", ul);
        put(n + "_ur", Mirrored(ul));
        put(n + "_dl", Flipped(ul));
        put(n + "_dr", Mirrored(Flipped(ul)));
    }
    return ok;
}

// Writes the five sounds with the same rule as the art: every write is tried and any failure makes
// the result false. The first voice rises, like a question, and the second falls from 210 Hz to
// about 158.
bool WriteCityMenSounds(const std::string& game_dir) {
    const std::string dir = game_dir + "sounds/men/";
    bool ok = WriteWav(dir + "voice_1.wav", Voice(150, 0.35, 0.32));
    ok = WriteWav(dir + "voice_2.wav", Voice(210, -0.25, 0.3)) && ok;
    ok = WriteWav(dir + "guard.wav", Clank()) && ok;
    ok = WriteWav(dir + "sheep.wav", Call(420, 360, 0.6, 7, 31)) && ok;
    ok = WriteWav(dir + "horse.wav", Call(900, 380, 0.9, 11, 32)) && ok;
    return ok;
}

}  // namespace assets
