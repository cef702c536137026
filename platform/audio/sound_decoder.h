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

// What DecodeSound would give, without its samples.
struct SoundShape {
    int channels = 0;
    int rate = 0;
    size_t frames = 0;
};

// The shape of the sound DecodeSound makes of these bytes, and its error
// code. A plain PCM WAV (below) is measured from its header alone; anything
// else is decoded to find out.
int ReadSoundShape(const uint8_t* data, size_t size, SoundShape* out);

// The shape of a plain PCM WAV from the first `head_size` bytes of its
// `whole_size`: 8- or 16-bit PCM in one or two channels, its "fmt " chunk
// before a data chunk of whole frames that the file holds whole, both
// chunks' headers within the head. False for any other file (or a head too
// short), which only a decoding can measure.
bool ReadPlainWavShape(const uint8_t* head, size_t head_size, size_t whole_size, SoundShape* out);

}  // namespace platform::audio
