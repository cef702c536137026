// A picture in memory and its PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// A pixel bound clamped to 0..limit while still a float, so that a shape far
// off the picture (or not a number) cannot overflow the conversion to int.
inline int PixelBound(float v, int limit) {
    return static_cast<int>(v < static_cast<float>(limit) ? (v > 0 ? v : 0.0f) : static_cast<float>(limit));
}

struct Image {
    int width, height;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB

    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    void FillRect(int x0, int y0, int x1, int y1, uint32_t color);
    // A disc with an anti-aliased rim; inside it the pixels become `color`.
    void FillCircle(float cx, float cy, float r, uint32_t color);
    // The same for an ellipse of radii `rx` and `ry`.
    void FillEllipse(float cx, float cy, float rx, float ry, uint32_t color);
    // Sets the pixel to `color` where a shape covers it wholly, and on the
    // shape's rim moves it towards `color` by `coverage` (0 to 1), so that
    // outlines are smooth rather than stair-stepped. Outside the picture it
    // does nothing.
    void Cover(int x, int y, uint32_t color, float coverage);
};

// Makes the folders of the path and writes the PNG.
bool WritePng(const std::string& path, const Image& image);

}  // namespace assets
