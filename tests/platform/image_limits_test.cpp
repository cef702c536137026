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

}  // namespace

// A few header bytes may announce a picture of gigabytes, or one whose
// missing pixels take seconds to fill in: a picture larger than the game
// can use is refused from its header, before any pixel is decoded.
TEST(ImageLimits, PictureBombsAreRefusedFromTheirHeader) {
    const std::vector<std::vector<uint8_t>> bombs = {
        TgaHeader(65535, 65535),
        TgaHeader(3856, 4112),  // a few bytes of pixels that once took seconds
        TgaHeader(kMaxImageSide + 1, 16),
        TgaHeader(16, kMaxImageSide + 1),
        GifHeader(65535, 65535),
        GifHeader(kMaxImageSide + 1, kMaxImageSide + 1),
    };
    for (const auto& bomb : bombs) {
        int w = 0, h = 0;
        EXPECT_FALSE(ReadImageSize(bomb.data(), bomb.size(), &w, &h));
        DecodedImage image;
        EXPECT_FALSE(DecodeImage(bomb.data(), bomb.size(), &image));
        EXPECT_TRUE(image.pixels.empty());
    }
    // The largest picture the game can use passes its header.
    const std::vector<uint8_t> largest = TgaHeader(kMaxImageSide, kMaxImageSide);
    int w = 0, h = 0;
    EXPECT_TRUE(ReadImageSize(largest.data(), largest.size(), &w, &h));
    EXPECT_EQ(w, kMaxImageSide);
    EXPECT_EQ(h, kMaxImageSide);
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
