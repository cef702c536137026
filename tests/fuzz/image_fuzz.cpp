// Pictures: decode within the size limits, write as PNG, decode again; the
// pixels must not change.
#include <stb/stb_image_write.h>

#include <vector>

#include "platform/texture_rules.h"
#include "tests/fuzz/fuzz_setup.h"

using namespace platform;

namespace {
// The PNG writer's output callback, with the vector as its context. It appends, so output that
// comes in several pieces is joined in order.
void Collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedImage image;
    // Input that is refused has nothing to compare, so it counts as a pass.
    if (!DecodeImage(data, size, &image)) return 0;
    fuzz::Check(image.width > 0 && image.height > 0 && image.width <= kMaxImageSide && image.height <= kMaxImageSide,
                "a decoded picture is within the limits");
    fuzz::Check(image.pixels.size() == static_cast<size_t>(image.width) * image.height, "one word per pixel");
    std::vector<uint8_t> rgba;
    rgba.reserve(image.pixels.size() * 4);
    for (uint32_t p : image.pixels) {
        // Pixels are 0xAARRGGBB words and the writer wants red, green, blue, alpha: 0x80112233
        // becomes 11 22 33 80.
        rgba.insert(rgba.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)});
    }
    std::vector<uint8_t> png;
    fuzz::Check(stbi_write_png_to_func(Collect, &png, image.width, image.height, 4, rgba.data(), image.width * 4) != 0,
                "the picture writes as PNG");
    DecodedImage again;
    fuzz::Check(DecodeImage(png.data(), png.size(), &again), "the written PNG decodes");
    // PNG loses nothing, so the words must match exactly, colour under zero alpha included.
    fuzz::Check(again.width == image.width && again.height == image.height && again.pixels == image.pixels,
                "the picture reads back as it was written");
    return 0;
}
