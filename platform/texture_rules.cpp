#include "platform/texture_rules.h"

#include <stb/stb_image.h>

#include <cstring>

namespace platform {

int SurfaceSize(int image_size) {
    int size = 1;
    while (size < image_size) size <<= 1;
    return size;
}

namespace {

// A PNG chunk may announce up to 2 GB, which the decoder sets aside before
// it reads a byte of it: every chunk up to the end marker must fit in the
// file. Other kinds pass.
bool PngChunksFit(const unsigned char* data, size_t size) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return true;
    // Each chunk: its length (4 bytes, big-endian), its type (4), the data
    // and a checksum (4).
    for (size_t at = 8; size - at >= 12;) {
        const size_t length = (size_t(data[at]) << 24) | (size_t(data[at + 1]) << 16) | (size_t(data[at + 2]) << 8) |
                              size_t(data[at + 3]);
        if (length > size - at - 12) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
        at += 12 + length;
    }
    return true;
}

}  // namespace

bool ReadImageSize(const void* data, size_t size, int* width, int* height) {
    if (!data || size == 0 || size > 0x7FFFFFFF) return false;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size), &w, &h, &channels)) {
        return false;
    }
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return false;
    if (!PngChunksFit(static_cast<const unsigned char*>(data), size)) return false;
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
