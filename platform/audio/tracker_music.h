// A tracker module (MOD, XM, IT, S3M, ...) played by libxmp, as an endless
// stream for the mixer: each music has its own player, so one can fade out
// while the next fades in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/music_source.h"

namespace platform::audio {

class TrackerMusic : public MusicSource {
public:
    // nullptr with a BASS error code in `error` when libxmp cannot play it.
    static std::unique_ptr<TrackerMusic> Load(const uint8_t* data, size_t size, int rate,
                                              int* error);
    ~TrackerMusic() override;
    TrackerMusic(const TrackerMusic&) = delete;
    TrackerMusic& operator=(const TrackerMusic&) = delete;

    void Render(float* out, int frames) override;
    void Restart() override;

private:
    TrackerMusic(char* context, int rate);

    char* context_;  // libxmp's xmp_context
    int rate_;
    bool playing_ = true;
    std::vector<int16_t> pcm_;
};

}  // namespace platform::audio
