/*
 * Draws flat shapes into a picture in memory and saves it as a PNG. The circle and the ellipse
 * work out how much of each pixel in their clipped bounds they cover and leave the blending to
 * Cover, while FillRect writes whole pixels directly. WritePng unpacks the finished pixels into
 * bytes for stb.
 */
#include "tools/make_assets/image_writer.h"

#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assets {

void Image::FillRect(int x0, int y0, int x1, int y1, uint32_t color) {
    // The right and bottom edges are exclusive: x from 15 to 17 paints columns 15 and 16.
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) At(x, y) = color;
}

void Image::FillCircle(float cx, float cy, float r, uint32_t color) {
    const int x0 = PixelBound(std::floor(cx - r - 1), width), x1 = PixelBound(std::ceil(cx + r + 1), width);
    const int y0 = PixelBound(std::floor(cy - r - 1), height), y1 = PixelBound(std::ceil(cy + r + 1), height);
    // A pixel centre half a pixel inside the rim gives coverage 1, one on the rim 0.5.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Cover(x, y, color, r - std::hypot(x + 0.5f - cx, y + 0.5f - cy) + 0.5f);
}

void Image::FillEllipse(float cx, float cy, float rx, float ry, uint32_t color) {
    const int x0 = PixelBound(std::floor(cx - rx - 1), width), x1 = PixelBound(std::ceil(cx + rx + 1), width);
    const int y0 = PixelBound(std::floor(cy - ry - 1), height), y1 = PixelBound(std::ceil(cy + ry + 1), height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // The distance to the rim in pixels, along the gradient of the ellipse's equation.
            const float q = dx * dx + dy * dy, grad = 2 * std::hypot(dx / rx, dy / ry);
            // The gradient is zero only at the exact centre, which is wholly covered; testing it
            // avoids dividing by zero.
            Cover(x, y, color, grad > 0 ? 0.5f - (q - 1) / grad : 1);
        }
}

void Image::Cover(int x, int y, uint32_t color, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
    uint32_t& p = At(x, y);
    if (coverage >= 1) {
        p = color;
        return;
    }
    // Mixed with premultiplied channels, so a clear pixel takes the shape's
    // colour at a lower alpha instead of darkening towards black.
    const float ca = (color >> 24) / 255.0f, pa = (p >> 24) / 255.0f;
    // Opaque white at coverage 0.5 over a clear pixel gives 0x80FFFFFF: half the alpha, the full
    // colour.
    const float oa = ca * coverage + pa * (1 - coverage);
    uint32_t out = static_cast<uint32_t>(std::lround(oa * 255)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const float c = ((color >> shift) & 0xFF) * ca * coverage + ((p >> shift) & 0xFF) * pa * (1 - coverage);
        out |= static_cast<uint32_t>(oa > 0 ? std::min(255L, std::lround(c / oa)) : 0) << shift;
    }
    p = out;
}

bool WritePng(const std::string& path, const Image& image) {
    // Makes each parent in turn, "a" and then "a/b" for "a/b/c.png". The result of mkdir is
    // ignored because an existing folder also fails; a folder that is really missing shows up when
    // the PNG is written.
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    }
    std::vector<unsigned char> rgba(image.pixels.size() * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t p = image.pixels[i];
        rgba[i * 4 + 0] = static_cast<unsigned char>(p >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(p);
        rgba[i * 4 + 3] = static_cast<unsigned char>(p >> 24);
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, rgba.data(), image.width * 4)) return true;
    std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace assets
