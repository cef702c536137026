// Something that renders an endless stereo stream for the mixer: a tracker
// module in the game, anything predictable in tests.
#pragma once

namespace platform::audio {

class MusicSource {
public:
    // The most frames the mixer asks for in one Render call.
    static constexpr int kMaxRenderFrames = 512;

    virtual ~MusicSource() = default;
    // Writes `frames` interleaved stereo frames (-1..1) at the mixer's rate.
    // Runs in the audio thread: no allocation, no blocking.
    virtual void Render(float* out, int frames) = 0;
    // Goes back to the beginning. Runs in the game thread under the mixer's
    // lock, so it may allocate.
    virtual void Restart() = 0;
};

}  // namespace platform::audio
