/*
 * Paints soft-edged shapes, shadows, glows and text into an Image of 0xAARRGGBB pixels whose
 * colour is not premultiplied by alpha. Most shapes go through ForBox, which visits the pixels of
 * a bounding box; the shape turns each pixel centre into a signed distance, Cover turns that into
 * a coverage from 0 to 1, and BlendPixel lays the colour over what is there. Calls stack in the
 * order they are made, so shadows go first, then bodies, then bands and bevels. DrawText instead
 * gathers a whole line of letters in a mask before blending. FontBytes keeps the font files
 * between calls.
 */
#include "tools/make_assets/painter.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

namespace assets {

namespace {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// Coverage of a pixel by a shape from its signed distance.
float Cover(float d) { return Clamp01(0.5f - d); }

// Calls f with the pixel's indexes and its centre. The upper bounds are exclusive, hence the extra
// 1: x1 = 10.3 gives 12, so pixel 11 is the last one asked, and the half pixel of soft edge that
// Cover adds outside a shape still fits.
template <typename F>
void ForBox(Image& img, float x0, float y0, float x1, float y1, F f) {
    const int ix0 = PixelBound(std::floor(x0), img.width);
    const int iy0 = PixelBound(std::floor(y0), img.height);
    const int ix1 = PixelBound(std::ceil(x1) + 1, img.width);
    const int iy1 = PixelBound(std::ceil(y1) + 1, img.height);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) f(x, y, x + 0.5f, y + 0.5f);
}

const std::vector<unsigned char>& FontBytes(const std::string& file) {
    // Each font file is read once and kept for the life of the program. A std::map does not move
    // its elements, so a returned reference stays valid when other fonts are added. A file that
    // cannot be opened is kept as an empty vector, which DrawText reports as a failure.
    static std::map<std::string, std::vector<unsigned char>> cache;
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    std::ifstream in("/usr/share/fonts/truetype/dejavu/" + file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return cache[file] = bytes;
}

// UTF-8 to code points.
std::vector<int> Decode(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow and gives the top bits. For C3 A9, cp starts
        // as 3 with one byte to come, and (3 << 6) | 0x29 makes 0xE9. The input is expected to be
        // valid UTF-8.
        int cp = c, extra = 0;
        if (c >= 0xF0) cp = c & 0x07, extra = 3;
        else if (c >= 0xE0) cp = c & 0x0F, extra = 2;
        else if (c >= 0xC0) cp = c & 0x1F, extra = 1;
        ++i;
        // The size check stops a sequence that is cut off at the end of the string from reading
        // past it.
        for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (s[i] & 0x3F);
        out.push_back(cp);
    }
    return out;
}

}  // namespace

uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b);
}

// Blends all four channels, alpha too, each on its own. Clamping t lets callers pass positions
// slightly outside a shape and get the end colour: the half-covered pixels just beyond an edge
// rely on this.
uint32_t Mix(uint32_t c0, uint32_t c1, float t) {
    t = Clamp01(t);
    auto m = [&](int shift) {
        return static_cast<int>(std::lround(Channel(c0, shift) * (1 - t) + Channel(c1, shift) * t));
    };
    return Argb(m(24), m(16), m(8), m(0));
}

void BlendPixel(Image& img, int x, int y, uint32_t color, float coverage) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    const float sa = Channel(color, 24) / 255.0f * Clamp01(coverage);
    // Leaving here also keeps oa above zero, so the division below is defined.
    if (sa <= 0) return;
    uint32_t& d = img.At(x, y);
    const float da = Channel(d, 24) / 255.0f;
    const float oa = sa + da * (1 - sa);
    auto ch = [&](int shift) {
        // Colours are weighted by their alphas and divided by the resulting alpha. Half-covered
        // opaque white on a clear pixel gives oa = 0.5 and v = 255 * 0.5 / 0.5 = 255, so the edge
        // stays pure white at alpha 128 and does not turn grey.
        const float v = (Channel(color, shift) * sa + Channel(d, shift) * da * (1 - sa)) / oa;
        return static_cast<int>(std::lround(std::min(255.0f, v)));
    };
    d = Argb(static_cast<int>(std::lround(oa * 255)), ch(16), ch(8), ch(0));
}

float RoundRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The shape is treated as an inner box, smaller by r on each side, grown by a circle of radius
    // r. So r may be at most half the shorter side. For a 10 x 10 square with r = 2, the centre
    // gives hx = 3, qx = -3 and a distance of -3 - 2 = -5.
    const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

void FillRoundRect(Image& img, float x0, float y0, float x1, float y1, float r, uint32_t top, uint32_t bottom) {
    ForBox(img, x0, y0, x1, y1, [&](int x, int y, float px, float py) {
        const float d = RoundRectDistance(px, py, x0, y0, x1, y1, r);
        BlendPixel(img, x, y, Mix(top, bottom, (py - y0) / (y1 - y0)), Cover(d));
    });
}

void RoundRectBand(Image& img, float x0, float y0, float x1, float y1, float r, float width, uint32_t top,
                   uint32_t bottom) {
    ForBox(img, x0, y0, x1, y1, [&](int x, int y, float px, float py) {
        const float d = RoundRectDistance(px, py, x0, y0, x1, y1, r);
        // Two soft edges multiply out to a band by taking the lesser: the first falls off at the
        // outline, the second at d = -width, where it is 0.5. The edge is thus centred on the
        // nominal width on both sides.
        const float c = std::min(Cover(d), Clamp01(d + width + 0.5f));
        BlendPixel(img, x, y, Mix(top, bottom, (py - y0) / (y1 - y0)), c);
    });
}

void Bevel(Image& img, float x0, float y0, float x1, float y1, float r, float width, float strength) {
    ForBox(img, x0, y0, x1, y1, [&](int x, int y, float px, float py) {
        const float d = RoundRectDistance(px, py, x0, y0, x1, y1, r);
        if (d > 0.5f || d < -width) return;
        // The change of distance across one pixel gives the outward direction of the nearest edge.
        // It is -1 in x on the left side, 0 in y there, and slanted in the round corners.
        const float gx = RoundRectDistance(px + 0.5f, py, x0, y0, x1, y1, r) -
                         RoundRectDistance(px - 0.5f, py, x0, y0, x1, y1, r);
        const float gy = RoundRectDistance(px, py + 0.5f, x0, y0, x1, y1, r) -
                         RoundRectDistance(px, py - 0.5f, x0, y0, x1, y1, r);
        const float light = -(gx + gy) * 0.7071f;  // the light comes from the upper left
        // Full at the edge and falling evenly to zero at d = -width, so the bevel melts into the
        // body. The width must be above zero. Sides facing left get light 0.71, the upper left
        // corner 1, and the other two diagonal corners about 0, where highlight passes into shade.
        const float t = (1 + d / width) * Cover(d) * strength;
        BlendPixel(img, x, y, light > 0 ? 0xFFFFFFFF : 0xFF000000, std::fabs(light) * t);
    });
}

void SoftShadow(Image& img, float x0, float y0, float x1, float y1, float r, float blur, int alpha) {
    ForBox(img, x0 - blur, y0 - blur, x1 + blur, y1 + blur, [&](int x, int y, float px, float py) {
        const float d = RoundRectDistance(px, py, x0, y0, x1, y1, r);
        // This equals 0.7 - d / blur: full from 0.3 blur inside the edge, 0.7 on the edge (0.49
        // once squared) and nothing from 0.7 blur outside. The box grown by a whole blur therefore
        // holds the entire fade. The blur must be above zero.
        const float t = Clamp01(1 - (d + blur * 0.3f) / blur);
        BlendPixel(img, x, y, Argb(alpha, 0, 0, 0), t * t);
    });
}

void FillDisc(Image& img, float cx, float cy, float radius, uint32_t centre, uint32_t rim) {
    ForBox(img, cx - radius, cy - radius, cx + radius, cy + radius, [&](int x, int y, float px, float py) {
        const float dist = std::hypot(px - cx, py - cy);
        BlendPixel(img, x, y, Mix(centre, rim, dist / radius), Cover(dist - radius));
    });
}

void FillRing(Image& img, float cx, float cy, float r_in, float r_out, uint32_t color) {
    ForBox(img, cx - r_out, cy - r_out, cx + r_out, cy + r_out, [&](int x, int y, float px, float py) {
        const float dist = std::hypot(px - cx, py - cy);
        BlendPixel(img, x, y, color, std::min(Cover(dist - r_out), Cover(r_in - dist)));
    });
}

void DiscBevel(Image& img, float cx, float cy, float radius, float width, float strength) {
    ForBox(img, cx - radius, cy - radius, cx + radius, cy + radius, [&](int x, int y, float px, float py) {
        const float dist = std::hypot(px - cx, py - cy);
        const float d = dist - radius;
        // The centre has no outward direction, so it is left out before the division by dist. A
        // disc knows its direction directly and needs no differences as Bevel does.
        if (d > 0.5f || d < -width || dist < 0.001f) return;
        const float light = -((px - cx) + (py - cy)) / dist * 0.7071f;
        const float t = (1 + d / width) * Cover(d) * strength;
        BlendPixel(img, x, y, light > 0 ? 0xFFFFFFFF : 0xFF000000, std::fabs(light) * t);
    });
}

void DiscShadow(Image& img, float cx, float cy, float radius, float blur, int alpha) {
    ForBox(img, cx - radius - blur, cy - radius - blur, cx + radius + blur, cy + radius + blur,
           [&](int x, int y, float px, float py) {
               const float d = std::hypot(px - cx, py - cy) - radius;
               const float t = Clamp01(1 - (d + blur * 0.3f) / blur);
               BlendPixel(img, x, y, Argb(alpha, 0, 0, 0), t * t);
           });
}

void Glow(Image& img, float cx, float cy, float radius, uint32_t color) {
    ForBox(img, cx - radius, cy - radius, cx + radius, cy + radius, [&](int x, int y, float px, float py) {
        // Squaring makes the fall-off steep near the middle and gentle at the rim: half way out, a
        // quarter of the colour's alpha is left.
        const float t = Clamp01(1 - std::hypot(px - cx, py - cy) / radius);
        BlendPixel(img, x, y, color, t * t);
    });
}

void FillPolygon(Image& img, const std::vector<float>& xy, uint32_t color) {
    // Points come as x, y pairs and the last joins the first, so callers need not repeat the
    // start. With fewer than three points nothing is drawn.
    const size_t n = xy.size() / 2;
    if (n < 3) return;
    float x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
    for (size_t i = 0; i < n; ++i) {
        x0 = std::min(x0, xy[2 * i]), x1 = std::max(x1, xy[2 * i]);
        y0 = std::min(y0, xy[2 * i + 1]), y1 = std::max(y1, xy[2 * i + 1]);
    }
    auto inside = [&](float px, float py) {
        bool in = false;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            // Counts how often a ray to the right crosses the outline; an odd count means inside,
            // so areas covered twice by the outline count as outside. The first test passes only
            // when the two ends lie on different sides of py, which keeps horizontal edges away
            // from the division.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
    ForBox(img, x0, y0, x1, y1, [&](int x, int y, float, float) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
        // Sixteen samples per pixel, at 0.125, 0.375, 0.625 and 0.875 each way, give coverage in
        // steps of 1/16.
        if (hits) BlendPixel(img, x, y, color, hits / 16.0f);
    });
}

void FillEllipse(Image& img, float cx, float cy, float rx, float ry, uint32_t color) {
    ForBox(img, cx - rx, cy - ry, cx + rx, cy + ry, [&](int x, int y, float px, float py) {
        const float dx = (px - cx) / rx, dy = (py - cy) / ry;
        // An approximation of the distance, exact along the shorter axis. Along the longer one the
        // soft edge gets wider: with radii 40 and 11 it spreads over about 3.6 pixels at the far
        // ends.
        const float d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
        BlendPixel(img, x, y, color, Cover(d));
    });
}

void Line(Image& img, float x0, float y0, float x1, float y1, float width, uint32_t color) {
    const float r = width / 2;
    ForBox(img, std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
           [&](int x, int y, float px, float py) {
               const float vx = x1 - x0, vy = y1 - y0;
               const float len2 = vx * vx + vy * vy;
               // The nearest point of the segment, as a fraction of its length. Clamping it makes
               // the ends round; a line of no length becomes a dot of the given width.
               const float t = len2 > 0 ? Clamp01(((px - x0) * vx + (py - y0) * vy) / len2) : 0;
               const float d = std::hypot(px - (x0 + t * vx), py - (y0 + t * vy)) - r;
               BlendPixel(img, x, y, color, Cover(d));
           });
}

void GradientRect(Image& img, int x0, int y0, int x1, int y1, uint32_t top, uint32_t bottom) {
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y) {
        // The share is taken from the unclipped y0, so clipping at the picture's top does not
        // shift the gradient. Dividing by one less than the height makes the last row exactly
        // `bottom`; the max covers a single row. x1 and y1 are exclusive.
        const uint32_t c = Mix(top, bottom, static_cast<float>(y - y0) / std::max(1, y1 - y0 - 1));
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) BlendPixel(img, x, y, c, 1);
    }
}

bool DrawText(Image& img, const std::string& font_file, float pixel_height, float cx, float cy,
              const std::string& text, uint32_t fill_top, uint32_t fill_bottom, uint32_t outline, float outline_px,
              int shadow_alpha) {
    // The font structure points into these bytes while it is in use, so they have to outlive it;
    // the cache sees to that.
    const std::vector<unsigned char>& ttf = FontBytes(font_file);
    stbtt_fontinfo font;
    if (ttf.empty() || !stbtt_InitFont(&font, ttf.data(), 0)) {
        std::fprintf(stderr, "make_assets: cannot read the font %s\n", font_file.c_str());
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&font, pixel_height);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    const std::vector<int> codes = Decode(text);
    // The line is measured first, with the same advances and kerning the pen uses below. The two
    // loops have to agree or the text is no longer centred.
    float width = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&font, codes[i], &adv, &lsb);
        width += adv * scale;
        if (i + 1 < codes.size()) width += stbtt_GetCodepointKernAdvance(&font, codes[i], codes[i + 1]) * scale;
    }
    // Coverage of the whole line in a mask the size of the image.
    std::vector<float> mask(static_cast<size_t>(img.width) * img.height, 0.0f);
    float pen = cx - width / 2;
    // Descent is negative in the font's metrics. With ascent 900, descent -300 and scale 0.02 the
    // baseline is cy + 6, the top cy - 12 and the bottom cy + 12, so the line's full height is
    // centred, whichever letters it holds.
    const float baseline = cy + (ascent + descent) * scale / 2;
    const float top_y = baseline - ascent * scale, bottom_y = baseline - descent * scale;
    for (size_t i = 0; i < codes.size(); ++i) {
        int x0, y0, x1, y1;
        // Letters are rendered at the pen's fraction of a pixel and then placed at its whole part,
        // which keeps the spacing even at small sizes.
        const float shift = pen - std::floor(pen);
        stbtt_GetCodepointBitmapBoxSubpixel(&font, codes[i], scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // A space has an empty box: it draws nothing but still moves the pen below.
        if (w > 0 && h > 0) {
            std::vector<unsigned char> glyph(static_cast<size_t>(w) * h);
            stbtt_MakeCodepointBitmapSubpixel(&font, glyph.data(), w, h, w, scale, scale, shift, 0, codes[i]);
            const int ox = static_cast<int>(std::floor(pen)) + x0, oy = static_cast<int>(std::lround(baseline)) + y0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int ix = ox + x, iy = oy + y;
                    if (ix < 0 || iy < 0 || ix >= img.width || iy >= img.height) continue;
                    float& m = mask[static_cast<size_t>(iy) * img.width + ix];
                    // Neighbouring letters may share pixels, so their coverage adds up, capped at
                    // full.
                    m = std::min(1.0f, m + glyph[static_cast<size_t>(y) * w + x] / 255.0f);
                }
        }
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&font, codes[i], &adv, &lsb);
        pen += adv * scale;
        if (i + 1 < codes.size()) pen += stbtt_GetCodepointKernAdvance(&font, codes[i], codes[i + 1]) * scale;
    }
    // Reads outside the picture give zero, which lets the loops below run past its edges.
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0.0f;
        return mask[static_cast<size_t>(y) * img.width + x];
    };
    const int reach = static_cast<int>(std::ceil(outline_px)) + 3;
    const int bx0 = static_cast<int>(cx - width / 2) - reach, bx1 = static_cast<int>(cx + width / 2) + reach;
    const int by0 = static_cast<int>(top_y) - reach, by1 = static_cast<int>(bottom_y) + reach;
    // The outline: the mask widened by a disc.
    auto widened = [&](int x, int y, float radius) {
        float best = at(x, y);
        const int r = static_cast<int>(std::ceil(radius));
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const float dist = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                if (dist > radius + 0.5f) continue;
                // The disc has a soft rim: for radius 2, a neighbour at distance 1 counts in full
                // and one at distance 2 by half. The work per pixel grows with the square of the
                // radius.
                best = std::max(best, at(x + dx, y + dy) * Clamp01(radius + 0.5f - dist));
            }
        return best;
    };
    if (shadow_alpha > 0) {
        for (int y = by0; y <= by1 + 3; ++y)
            for (int x = bx0; x <= bx1 + 3; ++x) {
                // The shadow falls 2 pixels right and 3 down and is one pixel wider than the
                // outline. It is finished for the whole line before any letter is painted, or it
                // would darken letters already there.
                const float c = widened(x - 2, y - 3, outline_px + 1);
                if (c > 0) BlendPixel(img, x, y, Argb(shadow_alpha, 0, 0, 0), c * 0.8f);
            }
    }
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            // The outline is laid under the letter's body too, so the soft rim of the fill blends
            // into the outline colour and not into the background.
            if (outline_px > 0) {
                const float c = widened(x, y, outline_px);
                if (c > 0) BlendPixel(img, x, y, outline, c);
            }
            const float f = at(x, y);
            if (f > 0) BlendPixel(img, x, y, Mix(fill_top, fill_bottom, (y - top_y) / (bottom_y - top_y)), f);
        }
    return true;
}

void Crown(Image& img, float cx, float cy, float rx, float ry, uint32_t light, uint32_t dark, int seed, int puffs) {
    std::minstd_rand rnd(seed);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int i = 0; i < puffs; ++i) {
        // Draws x, y and radius from the series in this order; changing the order or the number of
        // draws changes the look for every seed. Centres stay within 0.8 of the radii, and r is
        // 0.2 to 0.5 of the smaller one.
        float x = cx + u(rnd) * rx * 0.8f, y = cy + u(rnd) * ry * 0.8f;
        const float r = std::min(rx, ry) * (0.35f + 0.15f * u(rnd));
        x = std::min(std::max(x, r + 1), img.width - r - 1);
        y = std::min(std::max(y, r + 1), img.height - r - 1);
        FillDisc(img, x, y, r, Mix(light, dark, 0.5f + 0.5f * (y - cy) / ry), dark);
    }
}

Image Mirrored(const Image& im) {
    Image out(im.width, im.height);
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) out.At(im.width - 1 - x, y) = im.pixels[static_cast<size_t>(y) * im.width + x];
    return out;
}

Image Flipped(const Image& im) {
    Image out(im.width, im.height);
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) out.At(x, im.height - 1 - y) = im.pixels[static_cast<size_t>(y) * im.width + x];
    return out;
}

void DrawShrunk(Image& to, const Image& from, float x0, float y0, float scale) {
    const int w = static_cast<int>(std::ceil(from.width * scale)), h = static_cast<int>(std::ceil(from.height * scale));
    for (int ty = 0; ty < h; ++ty) {
        for (int tx = 0; tx < w; ++tx) {
            // The source pixels under this one, by the part of each covered.
            const float sx0 = tx / scale, sx1 = (tx + 1) / scale, sy0 = ty / scale, sy1 = (ty + 1) / scale;
            // Sums colour times alpha, so clear pixels add no colour. At scale 0.5 a target pixel
            // covers four source pixels; with two opaque red and two clear, a = 2, r = 510 and
            // area = 4, which gives red 255 at coverage 0.5.
            float a = 0, r = 0, g = 0, b = 0, area = 0;
            // Source pixels past the border are left out of the area as well, so a last column
            // that hangs over the source is not faded.
            for (int sy = static_cast<int>(sy0); sy < std::min<float>(sy1, from.height); ++sy) {
                const float wy = std::min<float>(sy + 1, sy1) - std::max<float>(sy, sy0);
                for (int sx = static_cast<int>(sx0); sx < std::min<float>(sx1, from.width); ++sx) {
                    const float part = wy * (std::min<float>(sx + 1, sx1) - std::max<float>(sx, sx0));
                    const uint32_t c = from.pixels[static_cast<size_t>(sy) * from.width + sx];
                    const float ca = Channel(c, 24) / 255.0f * part;
                    a += ca, area += part;
                    r += Channel(c, 16) * ca, g += Channel(c, 8) * ca, b += Channel(c, 0) * ca;
                }
            }
            if (a <= 0 || area <= 0) continue;
            const uint32_t c = Argb(255, static_cast<int>(std::lround(r / a)), static_cast<int>(std::lround(g / a)),
                                    static_cast<int>(std::lround(b / a)));
            BlendPixel(to, static_cast<int>(std::lround(x0)) + tx, static_cast<int>(std::lround(y0)) + ty, c, a / area);
        }
    }
}

void Blit(Image& to, const Image& from, int x0, int y0) {
    for (int y = 0; y < from.height; ++y)
        for (int x = 0; x < from.width; ++x) {
            const uint32_t c = from.pixels[static_cast<size_t>(y) * from.width + x];
            // A straight copy without blending: a half-clear source pixel replaces an opaque one,
            // alpha included. Use BlendPixel where layers should mix.
            if ((c >> 24) && x0 + x >= 0 && y0 + y >= 0 && x0 + x < to.width && y0 + y < to.height)
                to.At(x0 + x, y0 + y) = c;
        }
}

}  // namespace assets
