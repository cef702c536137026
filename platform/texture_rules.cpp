#include "platform/texture_rules.h"

#include <stb/stb_image.h>

#include <cstring>

namespace platform {

int SurfaceSize(int image_size) {
    int size = 1;
    while (size < image_size) size <<= 1;
    return size;
}

bool ReadImageSize(const void* data, size_t size, int* width, int* height) {
    if (!data || size == 0 || size > 0x7FFFFFFF) return false;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size), &w, &h, &channels)) {
        return false;
    }
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return false;
    *width = w;
    *height = h;
    return true;
}

bool DecodeIntoSurface(const void* data, size_t size, int width, int height, int surface_pitch, uint32_t* surface) {
    int w = 0, h = 0, channels = 0;
    if (!ReadImageSize(data, size, &w, &h) || w != width || h != height) return false;
    stbi_uc* rgba = stbi_load_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size), &w, &h, &channels, 4);
    if (!rgba) return false;
    for (int y = 0; y < h; ++y) {
        const stbi_uc* p = rgba + static_cast<size_t>(y) * w * 4;
        uint32_t* row = surface + static_cast<size_t>(y) * surface_pitch;
        for (int x = 0; x < w; ++x, p += 4) {
            row[x] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
    stbi_image_free(rgba);
    return true;
}

bool DecodeImage(const void* data, size_t size, DecodedImage* out) {
    int w = 0, h = 0;
    if (!ReadImageSize(data, size, &w, &h)) return false;
    out->pixels.resize(static_cast<size_t>(w) * h);
    if (!DecodeIntoSurface(data, size, w, h, w, out->pixels.data())) {
        out->pixels.clear();
        return false;
    }
    out->width = w;
    out->height = h;
    return true;
}

}  // namespace platform
