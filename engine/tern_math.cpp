/*
 * Vector routines in which Normalize, and with it the angle between two vectors, rests on the
 * approximate InvSqrt, while Length takes a true square root.
 */
#include "engine/tern_math.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace tern_engine {

float InvSqrt(float x) {
    uint32_t i;
    std::memcpy(&i, &x, sizeof i);
    // Shifting the bits halves the exponent and subtracting negates it, which gives the rough
    // guess the last line refines.
    i = 0x5f3759df - (i >> 1);
    float y;
    std::memcpy(&y, &i, sizeof y);
    return y * (1.5f - 0.4999f * x * y * y);
}

float hgeVector::Length() const { return std::sqrt(x * x + y * y); }

float hgeVector::Angle() const { return std::atan2(y, x); }

float hgeVector::Angle(const hgeVector& v) const {
    // Works on copies. A zero vector stays zero, so its angle comes out as acos(0), about 1.571.
    hgeVector a = *this, b = v;
    a.Normalize();
    b.Normalize();
    float d = a.Dot(b);
    // The approximate normalisation can overshoot 1 by a hair.
    if (d > 1.0f) d = 1.0f;
    if (d < -1.0f) d = -1.0f;
    return std::acos(d);
}

hgeVector& hgeVector::Rotate(float a) {
    const float c = std::cos(a), s = std::sin(a);
    // Held back because the new y still needs the old x.
    const float nx = x * c - y * s;
    y = x * s + y * c;
    x = nx;
    return *this;
}

hgeVector& hgeVector::Normalize() {
    const float len2 = x * x + y * y;
    if (len2 > 0) {
        const float k = InvSqrt(len2);
        x *= k;
        y *= k;
    }
    return *this;
}

}  // namespace tern_engine
