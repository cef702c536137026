// A decoded sound as the mixer plays it: float frames at the sound's own
// rate. The mixer resamples while playing, so the rate can be changed per
// playback without decoding again.
#pragma once

#include <cstddef>
#include <vector>

namespace platform::audio {

struct PcmSound {
    std::vector<float> samples;  // interleaved, -1..1
    int channels = 0;            // 1 or 2
    int rate = 0;                // frames per second

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

}  // namespace platform::audio
