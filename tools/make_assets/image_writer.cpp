#include "tools/make_assets/image_writer.h"

#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace assets {

void Image::FillRect(int x0, int y0, int x1, int y1, uint32_t color) {
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) At(x, y) = color;
}

void Image::FillCircle(float cx, float cy, float r, uint32_t color) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) At(x, y) = color;
        }
}

bool WritePng(const std::string& path, const Image& image) {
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
