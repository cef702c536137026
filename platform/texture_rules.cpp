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
    if (w <= 0 || h <= 0 || w > kMaxTextureSize || h > kMaxTextureSize ||
        static_cast<long long>(w) * h > kMaxImagePixels) {
        return false;
    }
    *width = w;
    *height = h;
    return true;
}

bool DecodeImage(const void* data, size_t size, DecodedImage* out) {
    int w = 0, h = 0, channels = 0;
    if (!ReadImageSize(data, size, &w, &h)) return false;
    const auto* bytes = static_cast<const stbi_uc*>(data);
    stbi_uc* rgba = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!rgba) return false;
    out->width = w;
    out->height = h;
    out->pixels.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < out->pixels.size(); ++i) {
        const stbi_uc* p = rgba + i * 4;
        out->pixels[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    stbi_image_free(rgba);
    return true;
}

void CopyIntoSurface(const DecodedImage& image, int surface_pitch, uint32_t* surface) {
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(surface + static_cast<size_t>(y) * surface_pitch,
                    image.pixels.data() + static_cast<size_t>(y) * image.width,
                    static_cast<size_t>(image.width) * sizeof(uint32_t));
    }
}

}  // namespace platform
