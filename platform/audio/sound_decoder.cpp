/*
 * Turns WAV and Ogg Vorbis bytes into 16-bit frames, and measures a sound without keeping its
 * samples. DecodeSound picks a decoder by the tags at the front of the data, and each decoder
 * fills in the channels, rate and samples. ReadSoundShape first tries to read the shape from the
 * WAV chunk headers and falls back to a full decoding when that gives up. Nothing is remembered
 * between calls: results go out through the last parameter, which the public functions reset
 * before doing anything else.
 */
#include "platform/audio/sound_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

// libstb carries the decoder; we want its declarations only.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "platform/audio/bass.h"

namespace platform::audio {

namespace {

// The size is tested first, so memcmp never reads past the end and short data simply does not
// match.
bool StartsWith(const uint8_t* data, size_t size, size_t at, const char* tag) {
    const size_t n = std::strlen(tag);
    return size >= at + n && std::memcmp(data + at, tag, n) == 0;
}

int DecodeWav(const uint8_t* data, size_t size, PcmSound* out) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) return BASS_ERROR_FILEFORM;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw itself, on failure too, so no path below has to.
    if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr) return BASS_ERROR_FILEFORM;

    // SDL converts sample format and channel layout; the rate stays.
    const int channels = std::min<int>(spec.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        return BASS_ERROR_FILEFORM;
    }
    // SDL converts in place, so the buffer needs room for the largest stage of the conversion. An
    // 8-bit sample, for one, grows from one byte to the four of a float.
    std::vector<Uint8> work(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return BASS_ERROR_FILEFORM;
    // len_cvt is set by the conversion alone. A file that is already float in one or two channels
    // skips it, and its loaded length stands.
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;

    out->channels = channels;
    out->rate = spec.freq;
    const float* floats = reinterpret_cast<const float*>(work.data());
    out->samples.resize(converted / sizeof(float));
    for (size_t i = 0; i < out->samples.size(); ++i) out->samples[i] = PcmSound::FromFloat(floats[i]);
    // Frames() rounds down: 5 stereo samples make 2 frames, so the fifth sample is cut off.
    out->samples.resize(out->Frames() * static_cast<size_t>(channels));  // whole frames only
    return out->Frames() > 0 ? BASS_OK : BASS_ERROR_FILEFORM;
}

int DecodeOgg(const uint8_t* data, size_t size, PcmSound* out) {
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(data, static_cast<int>(size), &channels, &rate,
                                                &decoded);
    // A negative count is a decoding error, and zero frames are refused as well, as in DecodeWav.
    // decoded may still be null here, which free accepts.
    if (frames <= 0 || channels <= 0 || rate <= 0) {
        std::free(decoded);
        return BASS_ERROR_FILEFORM;
    }
    // Vorbis order puts the centre between front left and front right for
    // 3 and 5..8 channels; the surround channels are dropped.
    const int kept = std::min(channels, 2);
    // Index of the front right channel within a source frame. Six channels start left, centre,
    // right, so it is 2; four start left, right, so it stays 1. Mono has only index 0.
    int right_source = 1;
    if (channels == 1) right_source = 0;
    if (channels == 3 || (channels >= 5 && channels <= 8)) right_source = 2;
    out->channels = kept;
    out->rate = rate;
    out->samples.resize(static_cast<size_t>(frames) * kept);
    for (size_t f = 0; f < static_cast<size_t>(frames); ++f) {
        // The source advances by all its channels and the output only by the kept ones: with 6
        // channels, frame 10 is read from index 60 and written to index 20.
        const short* frame = decoded + f * static_cast<size_t>(channels);
        out->samples[f * kept] = frame[0];
        if (kept == 2) out->samples[f * kept + 1] = frame[right_source];
    }
    std::free(decoded);
    return BASS_OK;
}

// Goes from the last byte to the first, so the bytes 10 02 (hex) give 0x0210. The caller makes
// sure that the bytes are there; more than four would not fit the result.
uint32_t ReadLE(const uint8_t* at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

}  // namespace

// Walks the chunk headers and never looks at sample data, so the head may end long before the file
// does. Chunk lengths are therefore checked against whole_size, and only reads against head_size.
// `out` keeps its empty shape unless a data chunk passes every test.
bool ReadPlainWavShape(const uint8_t* head, size_t head_size, size_t whole_size, SoundShape* out) {
    *out = SoundShape();
    if (head == nullptr || head_size > whole_size || whole_size > 0x7FFFFFFF) return false;
    if (!StartsWith(head, head_size, 0, "RIFF") || !StartsWith(head, head_size, 8, "WAVE")) return false;
    // The RIFF length does not count its own tag and length field, hence the 8. Matching "WAVE" at
    // 8 has already proved that 12 bytes are there to read.
    const size_t riff_end = 8 + static_cast<size_t>(ReadLE(head + 4, 4));
    uint32_t block_align = 0;
    SoundShape shape;
    size_t at = 12;
    while (at + 8 <= head_size) {
        const uint8_t* chunk = head + at;
        const size_t length = ReadLE(chunk + 4, 4);
        const size_t body = at + 8;
        // Cut short, or past what the RIFF header says: the decoder decides.
        if (length > whole_size - body || body + length > riff_end) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // A block_align already set means a second "fmt " chunk, which is left to the decoder.
            if (length < 16 || body + 16 > head_size || block_align != 0) return false;
            const uint32_t tag = ReadLE(head + body, 2), channels = ReadLE(head + body + 2, 2);
            const uint32_t rate = ReadLE(head + body + 4, 4), bits = ReadLE(head + body + 14, 2);
            block_align = ReadLE(head + body + 12, 2);
            // The block size must agree with the other fields: 16-bit stereo gives 2 * 16 / 8 = 4
            // bytes a frame.
            if (tag != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate == 0 ||
                rate > 0x7FFFFFFF || block_align != channels * bits / 8) {
                return false;
            }
            shape.channels = static_cast<int>(channels);
            shape.rate = static_cast<int>(rate);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // block_align is still 0 when no "fmt " chunk came before; testing it first also keeps
            // the remainder from dividing by zero.
            if (block_align == 0 || length == 0 || length % block_align != 0) return false;
            shape.frames = length / block_align;
            *out = shape;
            return true;
        }
        // A body at 20 with length 5 puts the next chunk at 26. A step beyond the head ends the
        // loop, and the answer is false.
        at = body + length + (length & 1);  // chunks are padded to even sizes
    }
    return false;
}

int DecodeSound(const uint8_t* data, size_t size, PcmSound* out) {
    *out = PcmSound();
    // Both decoders take the size as an int, so anything larger is refused before the casts.
    if (data == nullptr || size == 0 || size > 0x7FFFFFFF) return BASS_ERROR_FILEFORM;
    if (StartsWith(data, size, 0, "RIFF") && StartsWith(data, size, 8, "WAVE")) {
        return DecodeWav(data, size, out);
    }
    if (StartsWith(data, size, 0, "OggS")) return DecodeOgg(data, size, out);
    return BASS_ERROR_FILEFORM;
}

int ReadSoundShape(const uint8_t* data, size_t size, SoundShape* out) {
    *out = SoundShape();
    if (ReadPlainWavShape(data, size, size, out)) return BASS_OK;
    PcmSound pcm;
    const int error = DecodeSound(data, size, &pcm);
    if (error != BASS_OK) return error;
    out->channels = pcm.channels;
    out->rate = pcm.rate;
    out->frames = pcm.Frames();
    return BASS_OK;
}

}  // namespace platform::audio
