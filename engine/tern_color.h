// A colour as four floats from 0 to 1.
#pragma once

#include <cstdint>

namespace tern_engine {

struct ColorRGBA {
    float r = 0, g = 0, b = 0, a = 0;

    ColorRGBA() = default;
    ColorRGBA(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

    // Unpacks alpha 24..31, red 16..23, green 8..15, blue 0..7.
    void SetARGB(uint32_t argb) {
        const float k = 1.0f / 255.0f;
        a = static_cast<float>((argb >> 24) & 0xFF) * k;
        r = static_cast<float>((argb >> 16) & 0xFF) * k;
        g = static_cast<float>((argb >> 8) & 0xFF) * k;
        b = static_cast<float>(argb & 0xFF) * k;
    }
};

}  // namespace tern_engine
