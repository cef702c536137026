// A decoded sound as the mixer plays it: 16-bit frames at the sound's own
// rate. The mixer resamples while playing, so the rate can be changed per
// playback without decoding again. 16 bits, not floats: the game's sounds
// are 16-bit files, so nothing is lost, and a level's sounds take half the
// memory.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::audio {

struct PcmSound {
    std::vector<int16_t> samples;  // interleaved; 32768 is 1.0
    int channels = 0;              // 1 or 2
    int rate = 0;                  // frames per second

    static constexpr float kScale = 32768.0f;
    // -1..1 to a sample, rounded; 1.0 itself becomes the largest sample.
    static int16_t FromFloat(float v) {
        return static_cast<int16_t>(std::clamp(std::lrint(v * kScale), -32768L, 32767L));
    }
    float At(size_t i) const { return samples[i] / kScale; }

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

}  // namespace platform::audio
