#include "platform/texture_rules.h"

#include <stb/stb_image.h>

#include <cstring>
#include <memory>

namespace platform {

int SurfaceSize(int image_size) {
    int size = 1;
    while (size < image_size) size <<= 1;
    return size;
}

int PictureSurfaceSize(int image_size) {
    const int size = SurfaceSize(image_size);
    return size == image_size ? size : image_size + 1;
}

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The bits of one pixel for a PNG's colour type and bit depth; 0 for a
// combination the format does not have.
int PngBitsPerPixel(int colour_type, int bit_depth) {
    switch (colour_type) {
        case 0: return bit_depth;      // grey
        case 2: return 3 * bit_depth;  // RGB
        case 3: return bit_depth;      // palette indexes
        case 4: return 2 * bit_depth;  // grey and alpha
        case 6: return 4 * bit_depth;  // RGBA
        default: return 0;
    }
}

// Walks a PNG's parts (chunks): each one's length (4 bytes, big-endian),
// type (4), data and checksum (4). A part may announce up to 2 GB, which
// the decoder sets aside before it reads a byte of it: every part up to
// the end marker must fit in the file. The deflated pixels (the IDAT
// parts together) must be long enough for the rows the header declares.
bool PngFitsItsBytes(const unsigned char* data, size_t size) {
    if (size < 8 + 12 + 13 || std::memcmp(data, kPngSignature, 8) != 0) return false;
    if (std::memcmp(data + 12, "IHDR", 4) != 0 || BigEndian32(data + 8) != 13) return false;
    const unsigned char* header = data + 16;
    const uint64_t width = BigEndian32(header), height = BigEndian32(header + 4);
    const int bits = PngBitsPerPixel(header[9], header[8]);
    // Pixels of fewer than 8 bits, and interlaced pictures, are kinds the
    // game's pictures never are; a kilobyte of them can unpack into 16 MB
    // of pixels, and they are refused.
    if (bits == 0 || header[8] < 8 || header[12] != 0) return false;
    uint64_t deflated = 0;
    for (size_t at = 8; size - at >= 12;) {
        const size_t length = BigEndian32(data + at);
        if (length > size - at - 12) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
        if (std::memcmp(data + at + 4, "IDAT", 4) == 0) deflated += length;
        at += 12 + length;
    }
    // Each row is a filter byte and its pixels; an interlaced picture has
    // more rows, never fewer bytes.
    const uint64_t rows = height * (1 + (width * static_cast<uint64_t>(bits) + 7) / 8);
    // The zlib wrapper (2 bytes before, 4 after) and the last block's end
    // hold no pixels; a few bytes of slack keep rounding on the safe side.
    return (deflated + 16) * kMaxDeflateRatio >= rows;
}

}  // namespace

bool ReadImageSize(const void* data, size_t size, int* width, int* height) {
    if (!data || size == 0 || size > 0x7FFFFFFF) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size < 8 || std::memcmp(bytes, kPngSignature, 8) != 0) return false;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels)) return false;
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return false;
    if (!PngFitsItsBytes(bytes, size)) return false;
    *width = w;
    *height = h;
    return true;
}

namespace {

using Rgba = std::unique_ptr<stbi_uc, void (*)(void*)>;

// The decoder's own copy of a picture of exactly width x height, four bytes
// a pixel; null where DecodeImage would fail or the size differs.
Rgba DecodeRgba(const void* data, size_t size, int width, int height) {
    int w = 0, h = 0, channels = 0;
    if (!ReadImageSize(data, size, &w, &h) || w != width || h != height) return Rgba(nullptr, stbi_image_free);
    return Rgba(stbi_load_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size), &w, &h, &channels, 4),
                stbi_image_free);
}

void CopyIntoSurface(const stbi_uc* rgba, int w, int h, int surface_pitch, uint32_t* surface) {
    for (int y = 0; y < h; ++y) {
        const stbi_uc* p = rgba + static_cast<size_t>(y) * w * 4;
        uint32_t* row = surface + static_cast<size_t>(y) * surface_pitch;
        for (int x = 0; x < w; ++x, p += 4) {
            row[x] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
}

}  // namespace

bool DecodeIntoSurface(const void* data, size_t size, int width, int height, int surface_pitch, uint32_t* surface) {
    const Rgba rgba = DecodeRgba(data, size, width, height);
    if (!rgba) return false;
    CopyIntoSurface(rgba.get(), width, height, surface_pitch, surface);
    return true;
}

std::vector<uint32_t> DecodeOntoSurface(const void* data, size_t size, int width, int height, int surface_w,
                                        int surface_h) {
    const Rgba rgba = DecodeRgba(data, size, width, height);
    std::vector<uint32_t> surface(static_cast<size_t>(surface_w) * static_cast<size_t>(surface_h), 0u);
    if (rgba && width <= surface_w && height <= surface_h) {
        CopyIntoSurface(rgba.get(), width, height, surface_w, surface.data());
    }
    return surface;
}

bool DecodeImage(const void* data, size_t size, DecodedImage* out) {
    int w = 0, h = 0;
    if (!ReadImageSize(data, size, &w, &h)) return false;
    const Rgba rgba = DecodeRgba(data, size, w, h);
    if (!rgba) return false;
    out->pixels.resize(static_cast<size_t>(w) * h);
    CopyIntoSurface(rgba.get(), w, h, w, out->pixels.data());
    out->width = w;
    out->height = h;
    return true;
}

}  // namespace platform
