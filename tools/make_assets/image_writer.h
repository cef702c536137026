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
    void FillCircle(float cx, float cy, float r, uint32_t color);
};

// Makes the folders of the path and writes the PNG.
bool WritePng(const std::string& path, const Image& image);

}  // namespace assets
