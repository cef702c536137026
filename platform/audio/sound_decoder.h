// Decodes a WAV or Ogg Vorbis file held in memory into the mixer's float
// frames, keeping the file's own rate (the mixer resamples while playing).
// More than two channels become stereo.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/audio/pcm_sound.h"

namespace platform::audio {

// BASS_OK, or BASS_ERROR_FILEFORM for anything else or a broken file.
int DecodeSound(const uint8_t* data, size_t size, PcmSound* out);

}  // namespace platform::audio
