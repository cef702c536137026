#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/texture_rules.h"

using namespace platform;

namespace {

// The 18-byte header of an uncompressed 32-bit TGA of the given size.
std::vector<uint8_t> TgaHeader(int w, int h) {
    std::vector<uint8_t> b(18, 0);
    b[2] = 2;  // true colour
    b[12] = w & 0xFF, b[13] = (w >> 8) & 0xFF;
    b[14] = h & 0xFF, b[15] = (h >> 8) & 0xFF;
    b[16] = 32;
    return b;
}

// A GIF screen descriptor of the given size and one image of the same size.
std::vector<uint8_t> GifHeader(int w, int h) {
    const std::string head = "GIF89a";
    std::vector<uint8_t> b(head.begin(), head.end());
    const uint8_t size[] = {uint8_t(w & 0xFF), uint8_t(w >> 8), uint8_t(h & 0xFF), uint8_t(h >> 8)};
    b.insert(b.end(), size, size + 4);
    b.insert(b.end(), {0, 0, 0, 0x2C, 0, 0, 0, 0});
    b.insert(b.end(), size, size + 4);
    b.insert(b.end(), {0, 2, 0, 0x3B});
    return b;
}

void CollectBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// A PNG of the given size in one colour, as a real encoder writes it.
std::vector<uint8_t> SolidPng(int w, int h, int channels) {
    const std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * channels, 0x80);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(CollectBytes, &png, w, h, channels, pixels.data(), w * channels);
    return png;
}

// The same file with another size written in its header (the header's
// checksum is not checked by the decoder).
std::vector<uint8_t> Resized(std::vector<uint8_t> png, int w, int h) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = uint8_t(uint32_t(w) >> (24 - 8 * i));
        png[20 + i] = uint8_t(uint32_t(h) >> (24 - 8 * i));
    }
    return png;
}

// The same file with one byte of its header changed (8: the bit depth,
// 12: the interlace method).
std::vector<uint8_t> WithHeaderByte(std::vector<uint8_t> png, int at, uint8_t value) {
    png[16 + at] = value;
    return png;
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

// A few header bytes may announce a picture of gigabytes, or one whose
// missing pixels take long to make up: only a PNG whose size is within
// the limit and whose pixel data is long enough for it is decoded; any
// other kind of picture is refused outright, before any pixel is decoded.
TEST(ImageLimits, OnlyAPngThatFitsItsBytesIsDecoded) {
    const std::vector<uint8_t> small = SolidPng(4, 3, 4);
    std::string psd = "8BPS" + std::string("\0\x01\0\0\0\0\0\0\0\x03\0\0\x08\0\0\0\x08\0\0\x08\0\x03", 22);
    psd.resize(16 * 1024, '\0');
    const struct {
        const char* what;
        std::vector<uint8_t> file;
    } refused[] = {
        {"a TGA bomb", TgaHeader(65535, 65535)},
        {"a TGA within the limit", TgaHeader(kMaxImageSide, kMaxImageSide)},
        {"a 70-byte run-length TGA of 2048 x 2048", [] {
             std::vector<uint8_t> b = TgaHeader(2048, 2048);
             b[2] = 10;
             b.resize(70, 0xFF);
             return b;
         }()},
        {"a 27-byte PPM of 2048 x 2048", Bytes("P6\n2048 2048\n255\n\x80\x80\x80\x80\x80\x80")},
        {"a 16 KB PSD of 2048 x 2048", Bytes(psd)},
        {"a GIF", GifHeader(16, 16)},
        {"a BMP", Bytes("BM" + std::string(52, '\0'))},
        {"a PNG wider than the limit", Resized(small, kMaxImageSide + 1, 3)},
        {"a PNG taller than the limit", Resized(small, 4, kMaxImageSide + 1)},
        {"a 70-byte PNG of 2048 x 2048", Resized(small, kMaxImageSide, kMaxImageSide)},
        {"a PNG of 1 KB declaring 2048 x 2048", Resized(SolidPng(1000, 200, 4), kMaxImageSide, kMaxImageSide)},
        {"no PNG header", std::vector<uint8_t>(small.begin(), small.begin() + 8)},
        {"a PNG of 1-bit pixels", WithHeaderByte(small, 8, 1)},
        {"an interlaced PNG", WithHeaderByte(small, 12, 1)},
    };
    for (const auto& c : refused) {
        int w = 0, h = 0;
        EXPECT_FALSE(ReadImageSize(c.file.data(), c.file.size(), &w, &h)) << c.what;
        DecodedImage image;
        EXPECT_FALSE(DecodeImage(c.file.data(), c.file.size(), &image)) << c.what;
        EXPECT_TRUE(image.pixels.empty()) << c.what;
    }
    // The largest picture the game can use, as small as an encoder makes it.
    const std::vector<uint8_t> largest = SolidPng(kMaxImageSide, kMaxImageSide, 4);
    DecodedImage image;
    ASSERT_TRUE(DecodeImage(largest.data(), largest.size(), &image)) << largest.size() << " bytes";
    EXPECT_EQ(image.width, kMaxImageSide);
    EXPECT_EQ(image.height, kMaxImageSide);
    EXPECT_EQ(image.pixels[0], 0x80808080u);
}

// A PNG part (chunk) announcing more bytes than the file holds would have
// the decoder set that much memory aside first.
TEST(ImageLimits, APngPartLongerThanTheFileIsRefused) {
    const std::vector<uint8_t> rgba(4 * 3 * 4, 0x80);
    std::vector<uint8_t> png;
    ASSERT_TRUE(stbi_write_png_to_func(CollectBytes, &png, 4, 3, 4, rgba.data(), 4 * 4));
    const auto idat = std::search(png.begin(), png.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, png.end());
    idat[-4] = 0x66;  // the length's high byte: 1.7 GB
    int w = 0, h = 0;
    EXPECT_FALSE(ReadImageSize(png.data(), png.size(), &w, &h));
    DecodedImage image;
    EXPECT_FALSE(DecodeImage(png.data(), png.size(), &image));
}

TEST(ImageLimits, PicturesWithinTheLimitsDecode) {
    const std::vector<uint8_t> rgba(4 * 3 * 4, 0x80);
    std::vector<uint8_t> png;
    ASSERT_TRUE(stbi_write_png_to_func(CollectBytes, &png, 4, 3, 4, rgba.data(), 4 * 4));
    DecodedImage image;
    ASSERT_TRUE(DecodeImage(png.data(), png.size(), &image));
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
}

// A picture decoded onto a larger surface sits in its top-left corner as
// 0xAARRGGBB, the rest transparent black; a file that does not decode, or
// one of another size, leaves the whole surface transparent black.
TEST(ImageLimits, APictureDecodedOntoASurfaceFillsItsCornerAndNothingElse) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 3 * 2; ++i) rgba.insert(rgba.end(), {uint8_t(0x10 + i), 0x20, 0x30, uint8_t(0x80 + i)});
    std::vector<uint8_t> png;
    ASSERT_TRUE(stbi_write_png_to_func(CollectBytes, &png, 3, 2, 4, rgba.data(), 3 * 4));
    const std::vector<uint32_t> surface = DecodeOntoSurface(png.data(), png.size(), 3, 2, 4, 3);
    ASSERT_EQ(surface.size(), 12u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int i = y * 3 + x;
            const uint32_t want = x < 3 && y < 2 ? (uint32_t(0x80 + i) << 24 | uint32_t(0x10 + i) << 16 | 0x2030) : 0;
            EXPECT_EQ(surface[y * 4 + x], want) << x << "," << y;
        }
    }
    const std::vector<uint8_t> garbage = Bytes("not a picture at all");
    for (const std::vector<uint32_t>& blank : {DecodeOntoSurface(png.data(), png.size(), 4, 2, 4, 3),
                                               DecodeOntoSurface(garbage.data(), garbage.size(), 3, 2, 4, 3)}) {
        EXPECT_EQ(blank, std::vector<uint32_t>(12, 0u));
    }
}
