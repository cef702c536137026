/*
 * Steps one 32-bit state for random draws and adds numeric helpers that leave it alone. A draw
 * advances the state once whatever its bounds, so an equal state and order of calls give equal
 * results.
 */
#include "engine/tern_random.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/os.h"

namespace tern_engine {

namespace {
uint32_t g_state = 0;

uint32_t Advance() {
    g_state = g_state * 214013u + 2531011u;
    return g_state;
}

float FloatFromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
}  // namespace

void SeedRandom(uint32_t seed) { g_state = seed ? seed : platform::GetTickMs(); }

uint32_t GetRandomState() { return g_state; }
void SetRandomState(uint32_t state) { g_state = state; }

int RandomInt(int a, int b) {
    const uint32_t s = Advance();
    // The state's lowest bit merely alternates from step to step, and the remainder below leans on
    // low bits, so higher ones are mixed in.
    const uint32_t r = s ^ (s >> 15);
    // Reversed bounds would divide by zero: swap them.
    if (b < a) std::swap(a, b);
    // Unsigned, so wide bounds cannot overflow: -2 and 3 give 6.
    const uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
    if (span == 0) return static_cast<int>(r);  // the whole int range
    return static_cast<int>(static_cast<uint32_t>(a) + r % span);
}

float RandomFloat(float a, float b) {
    const uint32_t r = Advance() >> 16;
    static const float k = FloatFromBits(0x37800080);
    return static_cast<float>(a + ((static_cast<double>(b) - a) * r) * static_cast<double>(k));
}

// -2.5 has floor -3 and a remainder of 0.5, so it becomes -2.
float Round(float x) {
    const double f = std::floor(static_cast<double>(x));
    return static_cast<float>(x - f >= 0.5 ? f + 1 : f);
}

int RoundToInt(float x) {
    const float r = Round(x);
    if (std::isnan(r)) return 0;
    // Casting an out-of-range float to int is undefined. The largest int becomes 2147483648 as a
    // float, so equality must clamp too.
    if (r >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

float DegToRad(float degrees) { return degrees * FloatFromBits(0x3C8EFA35); }
float RadToDeg(float radians) { return radians * FloatFromBits(0x42652EE0); }
float Lerp(float a, float b, float t) { return (1 - t) * a + t * b; }

}  // namespace tern_engine
