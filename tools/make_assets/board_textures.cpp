/*
 * Draws three sprite sheets in memory (chips, board cells, items with effects) and saves them as
 * PNG files. A picture is a stack of shapes, a shape being a function that gives the distance in
 * pixels from a point to the outline, negative inside. Paint turns that distance into edge
 * coverage and shading, and Blend lays the result over what the sheet already holds, so later
 * calls cover earlier ones. The sheet writers share no state and can run in any order, but a
 * picture's slot in its sheet must not move, as the descriptors rely on it.
 */
#include "tools/make_assets/board_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Signed-distance shapes drawn with a soft edge, a light from the upper left
// and a dark rim, so the pieces read as rounded tokens.
using Shape = std::function<double(double x, double y)>;  // < 0 inside, in px

// Interpolates alpha along with the colours, from a at t = 0 to b at t = 1; clamping t keeps the
// channels within 0 to 255. Red 216 towards 16 at 0.78 gives 216 - 200 * 0.78 = 60.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
    t = std::max(0.0, std::min(1.0, t));
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

// Alpha is kept, so a translucent colour stays translucent. The result is capped at 255 but not at
// zero: k must not be negative, since casting a negative double to an unsigned type is undefined.
uint32_t Scale(uint32_t c, double k) {
    uint32_t out = c & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const double v = std::min(255.0, ((c >> shift) & 0xFF) * k);
        out |= static_cast<uint32_t>(v) << shift;
    }
    return out;
}

// Blends `color` over the pixel with coverage a (0..1).
void Blend(Image& img, int x, int y, uint32_t color, double a) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height || a <= 0) return;
    a *= ((color >> 24) & 0xFF) / 255.0;
    uint32_t& p = img.At(x, y);
    const double pa = ((p >> 24) & 0xFF) / 255.0;
    // Colours are stored without alpha multiplied in, so the weighted sum has to be divided by the
    // joint alpha. White at half coverage over an empty pixel gives oa = 0.5 and 127.5 / 0.5 =
    // 255: soft edges stay white instead of turning grey.
    const double oa = a + pa * (1 - a);
    // A fully transparent colour on an empty pixel would otherwise divide by zero below.
    if (oa <= 0) return;
    uint32_t out = static_cast<uint32_t>(std::lround(oa * 255)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const double c = ((color >> shift) & 0xFF) * a + ((p >> shift) & 0xFF) * pa * (1 - a);
        out |= static_cast<uint32_t>(std::lround(c / oa)) << shift;
    }
    p = out;
}

// Paints a shape centred at (cx, cy) in a w x h box: body colour with a
// highlight towards the upper left and a darker rim.
void Paint(Image& img, int x0, int y0, int w, int h, double cx, double cy, const Shape& shape, uint32_t body,
           bool shaded = true) {
    // The box cuts off whatever part of a shape reaches beyond it, which keeps a picture from
    // spilling into the next cell.
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const double px = x + 0.5 - cx, py = y + 0.5 - cy;
            const double d = shape(px, py);
            // Coverage falls from 1 to 0 over one pixel: d = -0.5 is full, d = 0 half, d = 0.5
            // nothing. A shape function that changes faster or slower than 1 per pixel gets a
            // harder or softer edge.
            const double cover = std::max(0.0, std::min(1.0, 0.5 - d));
            if (cover <= 0) continue;
            uint32_t c = body;
            if (shaded) {
                // Measured from (cx, cy), so a part placed off the cell's centre is lit as a body
                // of its own. In a 56 px box the point (-14, -14) gets 28 / 50.4 = 0.56, a mix of
                // 31 % white; the opposite point is scaled by 0.75.
                const double light = std::max(-1.0, std::min(1.0, (-px - py) / (0.9 * std::max(w, h))));
                c = light > 0 ? Mix(body, 0xFFFFFFFF, light * 0.55) : Scale(body, 1 + light * 0.45);
                if (d > -2.5) c = Scale(c, 0.62);  // rim
            }
            Blend(img, x, y, c, cover);
        }
    }
}

double Circle(double x, double y, double r) { return std::sqrt(x * x + y * y) - r; }

// A regular polygon of n corners with circumradius r, turned by `turn` rad.
double Polygon(double x, double y, double r, int n, double turn) {
    // Folds the angle into one sector so that a single edge stands for all n. The second fmod is
    // needed because fmod keeps the sign of a negative angle. local is 0 at the middle of an edge
    // and half a sector at a corner, which puts one corner at `turn`. With r = 24 and n = 6 a
    // corner gives 24 * cos(pi / 6) - 20.78 = 0.
    const double a = std::atan2(y, x) - turn;
    const double sector = 2 * kPi / n;
    const double local = std::fmod(std::fmod(a, sector) + sector, sector) - sector / 2;
    const double apothem = r * std::cos(kPi / n);
    return std::sqrt(x * x + y * y) * std::cos(local) - apothem;
}

// The outline's radius swings from r at the tips to r / 2 in the valleys, and the added quarter
// turn points one tip straight up. The result is a difference of radii, not the true distance, so
// on the slanted flanks the soft edge and the rim come out thinner than on a disc.
double Star(double x, double y, double r, int points) {
    const double a = std::atan2(y, x) + kPi / 2;
    const double sector = 2 * kPi / points;
    const double t = std::fabs(std::fmod(std::fmod(a, sector) + sector, sector) / sector - 0.5) * 2;  // 1 at tips
    const double edge = r * (0.5 + 0.5 * t * t);
    return std::sqrt(x * x + y * y) - edge;
}

// hw and hh are half sizes that include the rounding. The square root measures from the centre of
// a rounded corner, the min term covers the inner part. Box(19, 0, 19, 19, 6) has qx = 6 and qy =
// -13, hence 6 + 0 - 6 = 0, on the edge.
double Box(double x, double y, double hw, double hh, double round) {
    const double qx = std::fabs(x) - hw + round, qy = std::fabs(y) - hh + round;
    return std::sqrt(std::max(qx, 0.0) * std::max(qx, 0.0) + std::max(qy, 0.0) * std::max(qy, 0.0)) +
           std::min(std::max(qx, qy), 0.0) - round;
}

// A convex polygon given by its corners in clockwise order on the screen
// (y down): the largest distance outside any of its edges.
double ConvexPolygon(double x, double y, std::initializer_list<double> corners) {
    const std::vector<double> c(corners);
    const size_t n = c.size() / 2;
    double d = -1e9;
    for (size_t i = 0; i < n; ++i) {
        const double ax = c[2 * i], ay = c[2 * i + 1], bx = c[2 * ((i + 1) % n)], by = c[2 * ((i + 1) % n) + 1];
        const double ex = bx - ax, ey = by - ay, len = std::sqrt(ex * ex + ey * ey);
        // Distance to the edge's line, positive on the outer side; corners in the opposite order
        // would swap inside and outside. Neighbouring corners must differ, as len divides. The
        // maximum is taken because a point is inside only if it is inside every edge.
        d = std::max(d, ((x - ax) * ey - (y - ay) * ex) / len);
    }
    return d;
}

// A flat-topped hexagon matching the board cell (half-width 35, half-height 31).
double Hex(double x, double y, double inset) {
    // Flat-topped: vertices at (+-35, 0) and (+-17.5, +-31).
    const double ax = std::fabs(x), ay = std::fabs(y);
    const double hw = 35 - inset, hh = 31 - inset;
    const double slanted = (ax - hw) * hh + ay * (hw * 0.5);  // line through (hw,0) and (hw/2,hh)
    const double len = std::sqrt(hh * hh + hw * hw * 0.25);
    // With the point folded into one quadrant, one flat and one slanted edge are left to test. At
    // (35, 0) without inset this is max(-31, 0) = 0, the right corner.
    return std::max(ay - hh, slanted / len);
}

// The fifteen chip colours, each with a shape of its own so that colour-blind
// players tell them apart.
const uint32_t kChipColours[15] = {0xFFD83A34, 0xFF2F7FE0, 0xFF3CB043, 0xFFF0C419, 0xFF9B4FD0,
                                   0xFFF07D22, 0xFF26C6C8, 0xFFE858A8, 0xFF8A5A34, 0xFFE8E8E8,
                                   0xFF5060A0, 0xFFA0D040, 0xFFB02050, 0xFF40A0A0, 0xFFC0A070};

Shape ChipShape(int skin) {
    switch (skin % 5) {
        case 0: return [](double x, double y) { return Circle(x, y, 21); };
        case 1: return [](double x, double y) { return Box(x, y, 19, 19, 6); };
        case 2: return [](double x, double y) { return Polygon(x, y + 3, 25, 3, -kPi / 2); };
        case 3: return [](double x, double y) { return Polygon(x, y, 24, 4, 0); };
        default: return [](double x, double y) { return Polygon(x, y, 23, 6, 0); };
    }
}

// A small mark in the middle of every third chip family, so that the three
// chips of one shape differ by more than colour.
void ChipMark(Image& img, int x0, int y0, int skin, uint32_t colour) {
    const double cx = x0 + 28, cy = y0 + 28;
    // ChipShape repeats after five skins, so 1, 6 and 11 share a rounded square: the first has no
    // mark, the second a dot, the third a star.
    const int family = skin / 5;
    if (family == 1) Paint(img, x0, y0, 56, 56, cx, cy, [](double x, double y) { return Circle(x, y, 7); },
                           Mix(colour, 0xFFFFFFFF, 0.6), false);
    if (family == 2) Paint(img, x0, y0, 56, 56, cx, cy, [](double x, double y) { return Star(x, y, 10, 4); },
                           Mix(colour, 0xFFFFFFFF, 0.6), false);
}

// Side of a cell in the chip and item sheets. The literals 28 and 56 in the drawing code are its
// half and full size and must change with it.
const int kChip = 56;

void DrawChip(Image& img, int col, int row, int skin) {
    const int x0 = col * kChip, y0 = row * kChip;
    uint32_t colour = kChipColours[skin];
    if (row == 1) colour = Mix(colour, 0xFF101014, 0.78);  // black chip: the colour's shadow remains
    Paint(img, x0, y0, kChip, kChip, x0 + 28, y0 + 28, ChipShape(skin), colour);
    ChipMark(img, x0, y0, skin, colour);
    if (row == 1) {
        // Radius 5 on top of the mark leaves the radius 7 dot of skins 5 to 9 visible as a ring.
        Paint(img, x0, y0, kChip, kChip, x0 + 28, y0 + 28, [](double x, double y) { return Circle(x, y, 5); },
              0xFFB0B0C0, false);
    }
    if (row == 2) {  // flying: a bright outline
        // fabs(d + 1) - 1.5 is negative for d from -2.5 to 0.5, the band that Paint has just
        // darkened as the rim, so the translucent white covers that rim.
        Paint(img, x0, y0, kChip, kChip, x0 + 28, y0 + 28,
              [skin](double x, double y) { return std::fabs(ChipShape(skin)(x, y) + 1) - 1.5; }, 0xC0FFFFFF, false);
    }
}

bool WriteChips(const std::string& dir) {
    Image img(15 * kChip, 3 * kChip);
    for (int row = 0; row < 3; ++row) {
        for (int skin = 0; skin < 15; ++skin) DrawChip(img, skin, row, skin);
    }
    return WritePng(dir + "textures/g_chips.png", img);
}

// Cell pictures: bases with 0 to 3 tile layers, selection and blast preview.
const int kCellW = 80, kCellH = 72;

bool WriteCells(const std::string& dir) {
    Image img(6 * kCellW, kCellH);
    const uint32_t tiles[4] = {0xE0405878, 0xF0B08A38, 0xF0C87830, 0xF0D05A28};
    for (int i = 0; i < 4; ++i) {
        const int x0 = i * kCellW;
        const double cx = x0 + 40, cy = 36;
        Paint(img, x0, 0, kCellW, kCellH, cx, cy, [](double x, double y) { return Hex(x, y, 1); }, tiles[i]);
        // Flat and darker, this hexagon leaves the shaded edge of the first one standing around it
        // like a bevel. Scale keeps the tile's alpha, so the middle ends up more opaque.
        Paint(img, x0, 0, kCellW, kCellH, cx, cy, [](double x, double y) { return Hex(x, y, 7); },
              Scale(tiles[i], 0.8), false);
        for (int layer = 0; layer < i; ++layer) {  // a ring per tile layer
            const double inset = 10 + 5 * layer;
            Paint(img, x0, 0, kCellW, kCellH, cx, cy,
                  [inset](double x, double y) { return std::fabs(Hex(x, y, inset)) - 1.2; }, 0xC0FFE8A0, false);
        }
    }
    // The band is about 5 px wide and ends near inset 5.5, so the faint fill starting at inset 5
    // joins it without a gap.
    Paint(img, 4 * kCellW, 0, kCellW, kCellH, 4 * kCellW + 40, 36,
          [](double x, double y) { return std::fabs(Hex(x, y, 3)) - 2.5; }, 0xFFFFF4B0, false);
    Paint(img, 4 * kCellW, 0, kCellW, kCellH, 4 * kCellW + 40, 36, [](double x, double y) { return Hex(x, y, 5); },
          0x40FFF4B0, false);
    Paint(img, 5 * kCellW, 0, kCellW, kCellH, 5 * kCellW + 40, 36,
          [](double x, double y) { return std::fabs(Hex(x, y, 3)) - 2.5; }, 0xFFFF6040, false);
    Paint(img, 5 * kCellW, 0, kCellW, kCellH, 5 * kCellW + 40, 36, [](double x, double y) { return Hex(x, y, 5); },
          0x50FF6040, false);
    return WritePng(dir + "textures/g_cells.png", img);
}

// Items, one 56 x 56 cell each, in the order the descriptors name them.
void Item(Image& img, int index, const std::function<void(Image&, int, int, double, double)>& draw) {
    // Eight cells to a row: index 20 is column 4, row 2, so x0 = 224 and y0 = 112.
    const int x0 = (index % 8) * kChip, y0 = (index / 8) * kChip;
    draw(img, x0, y0, x0 + 28.0, y0 + 28.0);
}

// A line with a head at either end. Points are turned back by `angle` into u along the arrow and v
// across it, so the shapes are written for a horizontal arrow. Heads of radius 7 at u = 15 and -15
// put the tips 22 px from the centre.
void Arrow(Image& img, int x0, int y0, double cx, double cy, double angle, uint32_t colour) {
    const double c = std::cos(angle), s = std::sin(angle);
    auto shaft = [c, s](double x, double y) {
        const double u = x * c + y * s, v = -x * s + y * c;
        return std::max(std::fabs(v) - 2.5, std::fabs(u) - 18);
    };
    auto heads = [c, s](double x, double y) {
        const double u = x * c + y * s, v = -x * s + y * c;
        return std::min(Polygon(u - 15, v, 7, 3, 0), Polygon(u + 15, v, 7, 3, kPi));
    };
    Paint(img, x0, y0, kChip, kChip, cx, cy, [&](double x, double y) { return std::min(shaft(x, y), heads(x, y)); },
          colour, false);
}

// A lightning bolt through the centre along `angle`: a zigzag shaft with a
// head at either end, the directions a lightning bonus strikes.
void Bolt(Image& img, int x0, int y0, double cx, double cy, double angle, uint32_t colour) {
    const double c = std::cos(angle), s = std::sin(angle);
    // The zigzag's corners along the bolt (u) and across it (v).
    static const double kCorners[][2] = {{-14, 0}, {-6, -4.5}, {-2, 3}, {6, -3}, {14, 0}};
    // Distance to the nearest of the four segments, less 2.2: a stroke 4.4 px wide with round
    // ends. The 5 in the loop is the number of rows in kCorners and must follow it.
    auto zigzag = [c, s](double x, double y) {
        const double u = x * c + y * s, v = -x * s + y * c;
        double d = 1e9;
        for (int i = 0; i + 1 < 5; ++i) {
            const double ax = kCorners[i][0], ay = kCorners[i][1], bx = kCorners[i + 1][0], by = kCorners[i + 1][1];
            const double vx = bx - ax, vy = by - ay;
            // Position of the nearest point along the segment; without the clamp the strokes would
            // run on as endless lines. From (-2, 3) to (6, -3), the point (2, 0) gives (4 * 8 + 3
            // * 6) / 100 = 0.5, so its distance is 0 and the zigzag returns -2.2.
            const double t = std::max(0.0, std::min(1.0, ((u - ax) * vx + (v - ay) * vy) / (vx * vx + vy * vy)));
            d = std::min(d, std::hypot(u - ax - t * vx, v - ay - t * vy));
        }
        return d - 2.2;
    };
    auto heads = [c, s](double x, double y) {
        const double u = x * c + y * s, v = -x * s + y * c;
        return std::min(Polygon(u - 15, v, 7, 3, 0), Polygon(u + 15, v, 7, 3, kPi));
    };
    Paint(img, x0, y0, kChip, kChip, cx, cy, [&](double x, double y) { return std::min(zigzag(x, y), heads(x, y)); },
          colour, false);
}

bool WriteItems(const std::string& dir) {
    // Room for 40 cells, of which 0 to 33 are drawn. The number given to Item sets the place, so
    // the calls may stand in any order.
    Image img(8 * kChip, 5 * kChip);
    auto plain = [](uint32_t body, Shape shape) {
        // Captured by value, because the returned drawer is used after the parameters of `plain`
        // are gone.
        return [body, shape](Image& im, int x0, int y0, double cx, double cy) {
            Paint(im, x0, y0, kChip, kChip, cx, cy, shape, body);
        };
    };
    // 0 gem (white, tinted by its node), 1 stone, 2 emerald.
    Item(img, 0, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Polygon(x, y, 23, 6, kPi / 6); },
              0xFFF0F0FF);
        Paint(im, x0, y0, kChip, kChip, cx, cy - 4, [](double x, double y) { return Polygon(x, y, 10, 6, kPi / 6); },
              0x90FFFFFF, false);
    });
    Item(img, 1, plain(0xFF807A70, [](double x, double y) { return Polygon(x + 1, y, 23, 7, 0.3); }));
    Item(img, 2, plain(0xFF20B060, [](double x, double y) { return Polygon(x, y, 22, 8, 0); }));
    // 3 time bonus: a clock.
    Item(img, 3, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 21); }, 0xFF3090D0);
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 15); }, 0xFFF4F4F0, false);
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Box(x, y + 6, 1.5, 7, 0); },
              0xFF202020, false);
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Box(x - 5, y, 6, 1.5, 0); },
              0xFF202020, false);
    });
    Item(img, 4, plain(0xFFF8D030, [](double x, double y) { return Star(x, y, 24, 5); }));
    // 5 magnet: a horseshoe.
    Item(img, 5, [](Image& im, int x0, int y0, double cx, double cy) {
        auto shoe = [](double x, double y) {
            const double ring = std::fabs(Circle(x, y + 2, 13)) - 6;
            return y > 2 ? std::max(ring, -1.0 * 0 + std::fabs(x) - 19) : ring;
        };
        Paint(im, x0, y0, kChip, kChip, cx, cy, [shoe](double x, double y) { return std::max(shoe(x, y), y - 20); },
              0xFFD03030);
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return std::min(Box(x - 13, y + 16, 6, 4, 1), Box(x + 13, y + 16, 6, 4, 1)); },
              0xFFE0E0E0, false);
    });
    // 6 destroyer: a dark orb with a cross.
    Item(img, 6, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 21); }, 0xFF402050);
        Arrow(im, x0, y0, cx, cy, kPi / 4, 0xFFFF5050);
        Arrow(im, x0, y0, cx, cy, -kPi / 4, 0xFFFF5050);
    });
    // 7 to 11 lightning bonuses: an orb with bolts along the directions it strikes.
    const double kUR = -kPi / 6, kUD = kPi / 2, kDR = kPi / 6;
    // Slots 7 to 9 hold one direction, 10 holds two and 11 three. As y grows downwards, a negative
    // angle rises to the right.
    const std::vector<std::vector<double>> bonus = {{kUR}, {kUD}, {kDR}, {kUR, kDR}, {kUR, kUD, kDR}};
    for (int b = 0; b < 5; ++b) {
        Item(img, 7 + b, [&bonus, b](Image& im, int x0, int y0, double cx, double cy) {
            Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 21); }, 0xFF6040C0);
            for (double a : bonus[b]) Bolt(im, x0, y0, cx, cy, a, 0xFFFFF080);
        });
    }
    // 12 bomb, 13 megabomb.
    for (int b = 0; b < 2; ++b) {
        Item(img, 12 + b, [b](Image& im, int x0, int y0, double cx, double cy) {
            const double r = b ? 21 : 17;
            Paint(im, x0, y0, kChip, kChip, cx, cy + 3, [r](double x, double y) { return Circle(x, y, r); },
                  b ? 0xFF501818 : 0xFF303038);
            // The neck ends 10 px above the cell's centre. Below its middle the smaller body
            // starts at 3 - sqrt(17 * 17 - 10 * 10) = -10.7, so the two meet, and the larger body
            // reaches higher still.
            Paint(im, x0, y0, kChip, kChip, cx + 10, cy - 16, [](double x, double y) { return Box(x, y, 3, 6, 1); },
                  0xFFC08040, false);
            Paint(im, x0, y0, kChip, kChip, cx + 12, cy - 23, [](double x, double y) { return Star(x, y, 6, 6); },
                  0xFFFFD040, false);
        });
    }
    // 14 coin, 15 coin bundle.
    Item(img, 14, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 18); }, 0xFFE8B020);
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return std::fabs(Circle(x, y, 12)) - 1.5; },
              0xFFFFF0A0, false);
    });
    Item(img, 15, [](Image& im, int x0, int y0, double cx, double cy) {
        for (int i = 0; i < 3; ++i) {
            const double dx = (i - 1) * 9, dy = (i == 1 ? -7 : 5);
            Paint(im, x0, y0, kChip, kChip, cx + dx, cy + dy, [](double x, double y) { return Circle(x, y, 13); },
                  0xFFE8B020);
        }
    });
    // 16 chest.
    Item(img, 16, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy + 4, [](double x, double y) { return Box(x, y, 21, 14, 3); }, 0xFF9A5A24);
        Paint(im, x0, y0, kChip, kChip, cx, cy - 10, [](double x, double y) { return Box(x, y, 21, 6, 5); }, 0xFFB06A2C);
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Box(x, y, 4, 5, 1); }, 0xFFF0C030);
    });
    // 17 combo: a double ring.
    Item(img, 17, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 20); }, 0xFF20A0A0);
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Star(x, y, 14, 8); }, 0xFFFFFFFF, false);
    });
    // 18 key, 19 door (tinted per number by their nodes).
    Item(img, 18, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx - 9, cy, [](double x, double y) { return std::fabs(Circle(x, y, 8)) - 3; },
              0xFFF0F0F0);
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) {
            return std::min(Box(x - 6, y, 14, 2.5, 0), Box(x + 16, y + 5, 2.5, 5, 0)); }, 0xFFF0F0F0);
    });
    Item(img, 19, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) {
            return std::min(Box(x, y + 4, 16, 18, 1), Circle(x, y - 12, 16)); }, 0xFFF0F0F0);
        Paint(im, x0, y0, kChip, kChip, cx, cy + 2, [](double x, double y) { return Circle(x, y, 4); }, 0xFF202020, false);
    });
    // 20 trigger ring (its colour comes from a chip inside it).
    Item(img, 20, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return std::fabs(Polygon(x, y, 24, 6, 0)) - 3.5; },
              0xFFE0C060);
    });
    // 21 closed portal, 22 open portal, 23 portal exit (tinted per pair).
    for (int p = 0; p < 3; ++p) {
        Item(img, 21 + p, [p](Image& im, int x0, int y0, double cx, double cy) {
            Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 23); }, 0xFFF0F0F0);
            const uint32_t inner = p == 0 ? 0xFF202028 : p == 1 ? 0xFF80E0FF : 0xFF304060;
            Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 16); }, inner, false);
            if (p == 2) Arrow(im, x0, y0, cx, cy, kPi / 2, 0xFFFFFFFF);
            if (p == 1) Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Star(x, y, 12, 6); },
                              0xFFFFFFFF, false);
        });
    }
    // 24 feather: a plume over the chip's upper right.
    Item(img, 24, [](Image& im, int x0, int y0, double cx, double cy) {
        auto plume = [](double x, double y) {
            // Turns the axes by 45 degrees, u running along the feather to the upper right and v
            // across it. The weights give an ellipse of half-length 8 * sqrt(3.2) = 14.3 and
            // half-width 8 / sqrt(1.6) = 6.3.
            const double u = (x - y) * 0.7071, v = (x + y) * 0.7071;
            return std::sqrt(u * u / 3.2 + v * v * 1.6) - 8;
        };
        Paint(im, x0, y0, kChip, kChip, cx + 12, cy - 12, plume, 0xFFF8F0FF);
        Paint(im, x0, y0, kChip, kChip, cx + 12, cy - 12, [](double x, double y) {
            const double u = (x - y) * 0.7071, v = (x + y) * 0.7071;
            return std::max(std::fabs(v) - 0.8, std::fabs(u) - 15); }, 0xFF9070A0, false);
    });
    // 25 to 27 monolith slabs of levels 0 to 2, 28 megamonolith.
    for (int level = 0; level < 4; ++level) {
        Item(img, 25 + level, [level](Image& im, int x0, int y0, double cx, double cy) {
            // For levels 0 to 2 the fraction is 0, 0.5 and 1; with an integer 2 it would be 0, 0
            // and 1.
            const uint32_t rock = level == 3 ? 0xFF6A5A7A : Mix(0xFF8C8478, 0xFF5A5450, level / 2.0);
            Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Polygon(x, y, 27, 6, 0); }, rock);
            Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 12); },
                  0x60000000, false);
            for (int crack = 0; crack < level; ++crack) {
                Paint(im, x0, y0, kChip, kChip, cx, cy, [crack](double x, double y) {
                    return std::fabs(Polygon(x, y, 20 - 5 * crack, 6, 0)) - 1.0; }, 0xA0302820, false);
            }
        });
    }
    // 29 lock.
    Item(img, 29, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy - 10, [](double x, double y) { return std::max(std::fabs(Circle(x, y, 9)) - 3, y - 4); },
              0xFFB0B0B8);
        Paint(im, x0, y0, kChip, kChip, cx, cy + 6, [](double x, double y) { return Box(x, y, 14, 11, 3); }, 0xFFD0A030);
        Paint(im, x0, y0, kChip, kChip, cx, cy + 5, [](double x, double y) { return Circle(x, y, 3); }, 0xFF302010, false);
    });
    // 33 a part of a broken picture: the shard of the crash plate's parts, at board size.
    Item(img, 33, plain(0xFFD8A070, [](double x, double y) {
        // The outline has a notch at (9, 0), which ConvexPolygon cannot describe, so min joins two
        // convex pieces that share the edge from (-16.5, -15) to (9, 0).
        return std::min(ConvexPolygon(x, y, {-16.5, -15, 15, -18, 9, 0}),
                        ConvexPolygon(x, y, {-16.5, -15, 9, 0, 18, 18, -12, 12}));
    }));
    // 30 shard, 31 laurel (a star for castle levels), 32 burst.
    Item(img, 30, plain(0xFFD0D0D0, [](double x, double y) { return Polygon(x, y, 9, 3, 0.4); }));
    Item(img, 31, plain(0xFF60C040, [](double x, double y) { return Star(x, y, 23, 6); }));
    Item(img, 32, [](Image& im, int x0, int y0, double cx, double cy) {
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Star(x, y, 26, 10); }, 0xC0FFF0C0, false);
        Paint(im, x0, y0, kChip, kChip, cx, cy, [](double x, double y) { return Circle(x, y, 10); }, 0xE0FFFFFF, false);
    });
    return WritePng(dir + "textures/g_items.png", img);
}

}  // namespace

// game_dir is joined to the file path as it stands, so it must end with a path separator.
bool WriteBoardTextures(const std::string& game_dir) {
    bool ok = WriteChips(game_dir);
    // The call stands left of && so that it runs even after a failure: the other sheets are still
    // written, and one failure makes the result false.
    ok = WriteCells(game_dir) && ok;
    ok = WriteItems(game_dir) && ok;
    return ok;
}

}  // namespace assets
