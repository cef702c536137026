// The engine's one random generator and the shared numeric helpers.
#pragma once

#include <cstdint>

namespace tern_engine {

// Seeds the generator; 0 takes the millisecond clock.
void SeedRandom(uint32_t seed);
uint32_t GetRandomState();
void SetRandomState(uint32_t state);  // exact, 0 included (tests, replays)
int RandomInt(int a, int b);            // a..b, both ends included
float RandomFloat(float a, float b);    // between a and b, both ends reachable
float Round(float x);                   // halves rounded up
int RoundToInt(float x);
float DegToRad(float degrees);
float RadToDeg(float radians);
float Lerp(float a, float b, float t);

}  // namespace tern_engine
