// The audio layer: the mixer driven directly, the decoders on files made
// here, and the BASS-style functions over SDL's dummy output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/bass.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_decoder.h"
#include "platform/audio/sound_shelf.h"
#include "platform/audio/tracker_music.h"

namespace {

using platform::audio::DecodeSound;
using platform::audio::SoundShelf;
using platform::audio::Mixer;
using platform::audio::MusicSource;
using platform::audio::PcmSound;
using platform::audio::ReadPlainWavShape;
using platform::audio::ReadSoundShape;
using platform::audio::SoundShape;
using platform::audio::TrackerMusic;

// The expected frame counts below are worked out at this rate, also where a Mixer is made without
// naming one: 100 ms is 4410 frames, 10 ms is 441.
constexpr int kRate = 44100;

// ---- fixtures ----

// One step of a stored 16-bit sample: the most a mixed value may be off.
constexpr float kSampleStep = 1.0f / 32768;

// A sound that holds one value, so a mixed frame shows its gain directly.
PcmSound Constant(size_t frames, float value = 1.0f, int rate = kRate) {
    // A 16-bit sample tops out at 32767, one step short of 32768, so a value of 1.0 cannot be
    // stored exactly. That is why tests at full volume compare within kSampleStep, while 0.25 and
    // 0.5 are stored exactly.
    PcmSound pcm;
    pcm.channels = 1;
    pcm.rate = rate;
    pcm.samples.assign(frames, PcmSound::FromFloat(value));
    return pcm;
}

// An endless music of one value that counts its restarts.
class ConstantMusic : public MusicSource {
public:
    // The mixer takes ownership of the music, so the count is kept in the test's own variable,
    // where it can still be read after the music has been handed over.
    explicit ConstantMusic(int* restarts) : restarts_(restarts) {}
    void Render(float* out, int frames) override {
        // The output is interleaved stereo, so a frame is two floats and both sides get the same
        // value.
        for (int i = 0; i < 2 * frames; ++i) out[i] = 0.5f;
    }
    void Restart() override { ++*restarts_; }

private:
    int* restarts_;
};

// Mixes the next frames and returns them interleaved: frame i has its left side at out[2 * i] and
// its right side at out[2 * i + 1]. Without an output device these calls are the only clock a
// Mixer has, so tests also call this just to let time pass and drop the result.
std::vector<float> MixFrames(Mixer& mixer, int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    mixer.Mix(out.data(), frames);
    return out;
}

// Returns the state alone and ignores the error code. The 99 put in first is no BASS state, so a
// call that wrote nothing would show up in the comparison.
uint32_t Activity(Mixer& mixer, uint32_t handle) {
    uint32_t state = 99;
    mixer.IsActive(handle, &state);
    return state;
}

// Volumes run from 0 to 100, so 999 coming back means the mixer did not write one. The null
// pointers ask for the volume only.
uint32_t VolumeOf(Mixer& mixer, uint32_t handle) {
    uint32_t volume = 999;
    mixer.GetAttributes(handle, nullptr, &volume, nullptr);
    return volume;
}

// Hands the sound to the mixer as a shared, constant object; `max` is how many playbacks the
// sample may have at once. The check is an EXPECT because gtest's ASSERT macros return without a
// value and do not compile in a function that returns one.
HSAMPLE AddSample(Mixer& mixer, PcmSound pcm, uint32_t max, uint32_t flags) {
    HSAMPLE sample = 0;
    EXPECT_EQ(BASS_OK, mixer.AddSample(std::make_shared<const PcmSound>(std::move(pcm)), max, flags, &sample));
    return sample;
}

// Playing takes two steps: GetChannel reserves a playback and gives its handle, still stopped, and
// Play starts it. Passing false for only_new lets a full sample made with BASS_SAMPLE_OVER_POS
// give up one of its playbacks, which the takeover tests rely on.
HCHANNEL PlayNew(Mixer& mixer, HSAMPLE sample) {
    HCHANNEL channel = 0;
    EXPECT_EQ(BASS_OK, mixer.GetChannel(sample, false, &channel));
    EXPECT_EQ(BASS_OK, mixer.Play(channel, false));
    return channel;
}

// Writes the lowest byte first. A negative sample cast to uint32_t keeps its two's complement
// bytes, so -32768 in two bytes comes out as 00 80.
void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A PCM WAV file; `values` holds every sample in file order.
std::vector<uint8_t> MakeWav(int channels, int bits, int rate, const std::vector<int>& values) {
    // Byte offsets in the result matter to the decoder tests, which patch single fields: RIFF size
    // at 4, "fmt " at 12, format at 20, block size at 32, "data" at 36, first sample at 44.
    // Samples of 8 bits are unsigned in a WAV, so their values are given as 0 to 255 with 128 for
    // silence.
    const uint32_t data_bytes = static_cast<uint32_t>(values.size() * bits / 8);
    std::vector<uint8_t> wav;
    for (char c : std::string("RIFF")) wav.push_back(c);
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data chunk's header make 36, and the data is added to that.
    PutLE(wav, 36 + data_bytes, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(c);
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, channels, 2);
    PutLE(wav, rate, 4);
    PutLE(wav, rate * channels * bits / 8, 4);
    PutLE(wav, channels * bits / 8, 2);
    PutLE(wav, bits, 2);
    for (char c : std::string("data")) wav.push_back(c);
    PutLE(wav, data_bytes, 4);
    for (int v : values) PutLE(wav, static_cast<uint32_t>(v), bits / 8);
    return wav;
}

// Vorbis packets are packed from the least significant bit up.
class BitWriter {
public:
    // Puts bit i of the value into the lowest free bit of the last byte and opens a new zero byte
    // whenever the last one is full. Put(1, 1) followed by Put(2, 3) lays down the bits 1, 0, 1, 0
    // and leaves the byte 5. Bits not reached in the last byte stay zero.
    void Put(uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) {
            if (used_ == 0) bytes_.push_back(0);
            if ((value >> i) & 1) bytes_.back() |= static_cast<uint8_t>(1 << used_);
            used_ = (used_ + 1) % 8;
        }
    }
    void PutText(const char* text) {
        for (; *text != 0; ++text) Put(static_cast<uint8_t>(*text), 8);
    }
    // Ends the use of the writer: the bytes move out but used_ keeps its value, so no Put may
    // follow.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
    // Bits already taken in the last byte, 0 to 7; 0 means the next bit needs a new byte.
    int used_ = 0;
};

// Ogg's checksum takes each byte from its highest bit down, starts at zero and does no final
// inversion, so the common zlib-style CRC-32 would give another value. It has to run over the
// finished page while the page's own CRC field is still zero.
uint32_t OggCrc(const std::vector<uint8_t>& page) {
    uint32_t crc = 0;
    for (uint8_t byte : page) {
        crc ^= static_cast<uint32_t>(byte) << 24;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Builds one complete page in a local buffer, because the checksum covers the header as well as
// the packets, and only then appends it. The segment count is a single byte, so the packets of a
// page may need at most 255 lacing values together. The pages made here stay far below that.
void AppendOggPage(std::vector<uint8_t>& out, uint8_t type, uint64_t granule, uint32_t sequence,
                   const std::vector<std::vector<uint8_t>>& packets) {
    std::vector<uint8_t> page = {'O', 'g', 'g', 'S', 0, type};
    PutLE(page, static_cast<uint32_t>(granule), 4);
    PutLE(page, static_cast<uint32_t>(granule >> 32), 4);
    PutLE(page, 0x41554446, 4);  // stream serial number
    PutLE(page, sequence, 4);
    PutLE(page, 0, 4);  // CRC, filled in below
    std::vector<uint8_t> lacing;
    for (const auto& packet : packets) {
        size_t left = packet.size();
        // A packet's length is the sum of its lacing values, and a value below 255 ends it. 600
        // bytes become 255, 255, 90, and exactly 255 bytes become 255, 0: the last push is needed
        // even when nothing is left.
        for (; left >= 255; left -= 255) lacing.push_back(255);
        lacing.push_back(static_cast<uint8_t>(left));
    }
    page.push_back(static_cast<uint8_t>(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    for (const auto& packet : packets) page.insert(page.end(), packet.begin(), packet.end());
    const uint32_t crc = OggCrc(page);
    // The CRC field starts at byte 22: 4 bytes of "OggS", version, type, 8 of granule, 4 of serial
    // number and 4 of sequence come before it.
    for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<uint8_t>(crc >> (8 * i));
    out.insert(out.end(), page.begin(), page.end());
}

// The smallest Ogg Vorbis stream we can write without an encoder: one
// two-entry codebook, a floor and residue that carry nothing, 256-sample
// blocks, and audio packets that all say "this channel is silent". Each
// packet after the first adds 128 frames.
std::vector<uint8_t> MakeSilentOgg(int channels, int rate, int packets) {
    // A Vorbis stream opens with three header packets, typed 1, 3 and 5 and each followed by
    // "vorbis", before any audio. They have to match one another and the audio packets bit for
    // bit: one field of a wrong width shifts everything after it.
    BitWriter id;
    id.Put(1, 8);
    id.PutText("vorbis");
    id.Put(0, 32);  // version
    id.Put(channels, 8);
    id.Put(rate, 32);
    id.Put(0, 32), id.Put(0, 32), id.Put(0, 32);  // bit rates
    id.Put(8, 4), id.Put(8, 4);                  // both block sizes 2^8
    id.Put(1, 1);                                // framing

    BitWriter comment;
    comment.Put(3, 8);
    comment.PutText("vorbis");
    comment.Put(0, 32), comment.Put(0, 32);  // no vendor, no comments
    comment.Put(1, 1);

    BitWriter setup;
    setup.Put(5, 8);
    setup.PutText("vorbis");
    // Most counts in the setup header are stored less one, so a 0 here and in the lines below
    // stands for one codebook, one floor, one residue, one mapping and one mode.
    setup.Put(0, 8);                     // one codebook:
    setup.Put(0x564342, 24);             //   sync
    setup.Put(1, 16), setup.Put(2, 24);  //   1 dimension, 2 entries
    setup.Put(0, 1), setup.Put(0, 1);    //   not ordered, not sparse
    setup.Put(0, 5), setup.Put(0, 5);    //   both codewords one bit long
    setup.Put(0, 4);                     //   no lookup table
    setup.Put(0, 6), setup.Put(0, 16);   // one time-domain placeholder
    setup.Put(0, 6), setup.Put(1, 16);   // one floor of type 1:
    setup.Put(0, 5);                     //   no partitions
    // The range is given in bits: 7 means 128, which is half of the 256-sample block and so the
    // number of spectrum lines a floor has to cover.
    setup.Put(0, 2), setup.Put(7, 4);    //   multiplier 1, range 128
    setup.Put(0, 6), setup.Put(0, 16);   // one residue of type 0:
    setup.Put(0, 24), setup.Put(0, 24);  //   covering nothing
    setup.Put(0, 24), setup.Put(0, 6);   //   partition 1, one class
    setup.Put(0, 8);                     //   class book 0
    setup.Put(0, 3), setup.Put(0, 1);    //   no cascade
    setup.Put(0, 6), setup.Put(0, 16);   // one mapping of type 0:
    setup.Put(0, 1), setup.Put(0, 1);    //   one submap, no coupling
    setup.Put(0, 2);                     //   reserved
    setup.Put(0, 8), setup.Put(0, 8), setup.Put(0, 8);  // submap: floor 0, residue 0
    setup.Put(0, 6);                                    // one mode:
    // The mode's fields are block flag 0 for the short block, window type 0, transform type 0 and
    // mapping 0. As it is the only mode, audio packets spend no bits on choosing one.
    setup.Put(0, 1), setup.Put(0, 16), setup.Put(0, 16), setup.Put(0, 8);
    setup.Put(1, 1);  // framing

    std::vector<std::vector<uint8_t>> audio;
    for (int i = 0; i < packets; ++i) {
        BitWriter packet;
        // For stereo a packet is three bits, one for the packet type and one per channel, so it
        // fills a single byte and takes a single lacing value.
        packet.Put(0, 1);                                       // audio packet, mode 0
        for (int c = 0; c < channels; ++c) packet.Put(0, 1);  // floor unused: silent
        audio.push_back(packet.Take());
    }
    std::vector<uint8_t> ogg;
    // The identification header has to stand alone on the first page, flagged 0x02 as the
    // beginning of the stream; the other two headers share the second page, and audio starts on a
    // fresh one.
    AppendOggPage(ogg, 0x02, 0, 0, {id.Take()});
    AppendOggPage(ogg, 0x00, 0, 1, {comment.Take(), setup.Take()});
    // 0x04 marks the last page. Its granule is the stream's length in frames: the first packet
    // only primes the overlap and gives no output, so 11 packets make 128 * 10 = 1280 frames.
    AppendOggPage(ogg, 0x04, 128u * (packets - 1), 2, audio);
    return ogg;
}

// A ProTracker module: 4 channels, one pattern, one looped square-wave
// sample struck on the first row at speed 1, so the song lasts 1.28 s.
std::vector<uint8_t> MakeMod() {
    constexpr size_t kSampleBytes = 64;
    // The pattern starts at 1084, after a 20-byte title, 31 sample headers of 30 bytes, song
    // length, restart byte, 128 order entries and the 4-byte tag. One pattern is 64 rows of 4
    // cells of 4 bytes, 1024 in all, and the sample data follows it. The zero fill makes the
    // unused sample headers, orders and cells empty.
    std::vector<uint8_t> mod(1084 + 1024 + kSampleBytes, 0);
    std::memcpy(mod.data(), "square", 6);
    uint8_t* header = mod.data() + 20;  // sample 1
    header[22] = 0, header[23] = kSampleBytes / 2;  // length in words, big-endian
    header[25] = 64;                                // volume
    header[28] = 0, header[29] = kSampleBytes / 2;  // loop: the whole sample
    mod[950] = 1;                                   // song length
    mod[951] = 127;
    std::memcpy(mod.data() + 1080, "M.K.", 4);
    // A cell: sample high nibble and period high bits, period low byte,
    // sample low nibble and effect, effect parameter.
    uint8_t* row0 = mod.data() + 1084;
    // 428 is 0x1AC, so the first byte of the cell holds 1 and the second 0xAC. The first byte's
    // high nibble stays 0, as the sample number is below 16.
    const int period = 428;  // C-2
    row0[0] = period >> 8;
    row0[1] = period & 0xFF;
    row0[2] = 0x10;  // sample 1, no effect
    row0[4 + 2] = 0x0F;  // channel 2: set speed...
    // At the format's default tempo of 125 a tick lasts 20 ms, so 64 rows of one tick take 1.28 s.
    // Without this the default of six ticks a row would make the song six times as long, and the
    // looping test would not reach its end.
    row0[4 + 3] = 1;     // ...to one tick a row
    for (size_t i = 0; i < kSampleBytes; ++i) {
        // Sample bytes are signed: 0x50 is +80 and 0xB0 is -80, half the loop each.
        mod[1084 + 1024 + i] = i < kSampleBytes / 2 ? 0x50 : 0xB0;
    }
    return mod;
}

// `from` counts floats, not frames, so a caller doubles its frame number for stereo. It has to be
// less than the size, as the mean divides by what is left.
double Rms(const std::vector<float>& samples, size_t from = 0) {
    double sum = 0;
    for (size_t i = from; i < samples.size(); ++i) sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(samples.size() - from));
}

HMUSIC AddTrackerMusic(Mixer& mixer) {
    const std::vector<uint8_t> mod = MakeMod();
    // The module's bytes die with this function while the music goes on playing in the mixer, so
    // the tests that use it also rely on the loaded music not reading them afterwards.
    int error = -1;
    auto music = TrackerMusic::Load(mod.data(), mod.size(), kRate, &error);
    EXPECT_EQ(BASS_OK, error);
    HMUSIC handle = 0;
    EXPECT_EQ(BASS_OK, mixer.AddMusic(std::move(music), &handle));
    return handle;
}

// ---- playbacks of a sample ----

TEST(AudioMixer, FourthPlaybackTakesOverTheLongestPlayingOne) {
    // When the fourth playback comes, the three have played 30, 20 and 10 frames, and the restart
    // sets the first back to 0. The second, with 20, is then the longest playing, so the fourth
    // takes its place and the second's handle is dead.
    Mixer mixer;
    const HSAMPLE sample = AddSample(mixer, Constant(kRate), 3, BASS_SAMPLE_OVER_POS);
    std::vector<HCHANNEL> channels;
    for (int i = 0; i < 3; ++i) {
        channels.push_back(PlayNew(mixer, sample));
        MixFrames(mixer, 10);
    }
    // Restarting the first makes the second the longest playing.
    ASSERT_EQ(BASS_OK, mixer.Play(channels[0], true));

    const HCHANNEL fourth = PlayNew(mixer, sample);
    EXPECT_NE(0u, fourth);
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.Play(channels[1], false));
    for (HCHANNEL kept : {channels[0], channels[2], fourth}) {
        EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, kept));
    }
    // Three playbacks of full volume sound together, no more.
    EXPECT_FLOAT_EQ(1.0f, MixFrames(mixer, 1)[0]);  // clamped from 3
    // At full volume the clamp hides how many playbacks sound: two would give 1.0 as well as
    // three. At volume 10 each adds 0.1, so 0.3 proves that there are exactly three.
    ASSERT_EQ(BASS_OK, mixer.SetAttributes(channels[0], -1, 10, -101));
    ASSERT_EQ(BASS_OK, mixer.SetAttributes(channels[2], -1, 10, -101));
    ASSERT_EQ(BASS_OK, mixer.SetAttributes(fourth, -1, 10, -101));
    EXPECT_NEAR(0.3f, MixFrames(mixer, 1)[0], kSampleStep);
}

TEST(AudioMixer, FullSampleRefusesANewPlaybackUnlessItMayTakeOneOver) {
    // Each case fills a sample that allows two playbacks and asks for a third. Taking one over
    // needs both the sample's flag and a caller that did not insist on a new channel; either one
    // missing gives BASS_ERROR_NOCHAN.
    struct Case {
        uint32_t flags;
        bool only_new;
        int expected;
    };
    const Case cases[] = {
        {BASS_SAMPLE_OVER_POS, false, BASS_OK},
        {BASS_SAMPLE_OVER_POS, true, BASS_ERROR_NOCHAN},
        {0, false, BASS_ERROR_NOCHAN},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        const HSAMPLE sample = AddSample(mixer, Constant(100), 2, c.flags);
        PlayNew(mixer, sample);
        PlayNew(mixer, sample);
        HCHANNEL channel = 0;
        EXPECT_EQ(c.expected, mixer.GetChannel(sample, c.only_new, &channel))
            << "flags " << c.flags << " only_new " << c.only_new;
        // The handle is checked along with the error: it has to be nonzero on success and 0 on
        // refusal.
        EXPECT_EQ(c.expected == BASS_OK, channel != 0);
    }
}

TEST(AudioMixer, FullVoicePoolStealsTheOldestPlayback) {
    // Two voices for the whole mixer, while each sample alone would allow three playbacks, so it
    // is the pool that runs out. The third playback is of sample b and takes the voice of a: this
    // stealing looks at age across samples and needs no BASS_SAMPLE_OVER flag.
    Mixer mixer(kRate, 2);
    const HSAMPLE a = AddSample(mixer, Constant(kRate), 3, 0);
    const HSAMPLE b = AddSample(mixer, Constant(kRate), 3, 0);
    const HCHANNEL oldest = PlayNew(mixer, a);
    const HCHANNEL newer = PlayNew(mixer, b);
    const HCHANNEL third = PlayNew(mixer, b);
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.Stop(oldest));
    EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, newer));
    EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, third));
}

TEST(AudioMixer, StaleHandlesAreRefusedAndTouchNothing) {
    Mixer mixer(kRate, 1);  // one voice, so every new playback reuses it
    const HSAMPLE sample = AddSample(mixer, Constant(kRate), 1, BASS_SAMPLE_OVER_POS);
    const HCHANNEL old_channel = PlayNew(mixer, sample);
    const HCHANNEL current = PlayNew(mixer, sample);
    // Both playbacks use the same single voice, so a handle has to carry more than the voice's
    // place; otherwise the old handle would steer the new playback.
    ASSERT_NE(old_channel, current);

    uint32_t state = 99, mask = 99;
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.IsActive(old_channel, &state));
    // Even when it refuses the handle, IsActive writes a state, and it is stopped. The Activity
    // helper depends on that when it is given a dead handle.
    EXPECT_EQ(BASS_ACTIVE_STOPPED, state);
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.SetAttributes(old_channel, -1, 0, -101));
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.Slide(old_channel, -1, -2, -101, 10));
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.IsSliding(old_channel, &mask));
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.Stop(old_channel));
    // Each refused call above would have left a mark on the current playback if it had got
    // through: a volume of 0, or a fade-out of 10 ms. The volume is read at once, then 100 ms are
    // mixed, ten times the fade, and the playback still has to be going.
    EXPECT_EQ(100u, VolumeOf(mixer, current));
    MixFrames(mixer, kRate / 10);
    EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, current));

    // Freeing the sample ends its playbacks' handles, and the sample's own.
    ASSERT_EQ(BASS_OK, mixer.FreeSample(sample));
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.Play(current, true));
    HCHANNEL channel = 0;
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.GetChannel(sample, false, &channel));
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.FreeSample(sample));
    // Handles of one kind are never taken for another.
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.Play(sample, false));
}

TEST(AudioMixer, StopSampleStopsEveryPlaybackOfItOnly) {
    Mixer mixer;
    const HSAMPLE a = AddSample(mixer, Constant(kRate), 3, 0);
    const HSAMPLE b = AddSample(mixer, Constant(kRate), 3, 0);
    // The playbacks of a and b are alive together, so stopping by sample has to pick out voices by
    // their owner and not stop the mixer as a whole.
    const HCHANNEL a1 = PlayNew(mixer, a), a2 = PlayNew(mixer, a), b1 = PlayNew(mixer, b);
    ASSERT_EQ(BASS_OK, mixer.StopSample(a));
    EXPECT_EQ(BASS_ACTIVE_STOPPED, Activity(mixer, a1));
    EXPECT_EQ(BASS_ACTIVE_STOPPED, Activity(mixer, a2));
    EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, b1));
}

// ---- playing through ----

TEST(AudioMixer, LoopingSampleKeepsPlayingAndAnOtherEndsOnItsLastFrame) {
    for (bool loop : {true, false}) {
        Mixer mixer;
        const uint32_t flags = loop ? BASS_SAMPLE_LOOP : 0;
        const HSAMPLE sample = AddSample(mixer, Constant(100, 0.25f), 1, flags);
        const HCHANNEL channel = PlayNew(mixer, sample);
        const std::vector<float> out = MixFrames(mixer, 10000);
        // Frame 99 is the last of the 100-frame sound and frame 100 the first after it, where a
        // loop shows its start again and a single playback falls silent. An end that came one
        // frame early or late would fail here. The 10000 frames are a hundred rounds of the loop.
        EXPECT_FLOAT_EQ(0.25f, out[2 * 99]);
        EXPECT_FLOAT_EQ(loop ? 0.25f : 0.0f, out[2 * 100]) << "loop " << loop;
        EXPECT_FLOAT_EQ(loop ? 0.25f : 0.0f, out[2 * 9999]) << "loop " << loop;
        EXPECT_EQ(loop ? BASS_ACTIVE_PLAYING : BASS_ACTIVE_STOPPED, Activity(mixer, channel));
    }
}

TEST(AudioMixer, FinishedSamplePlaysAgainFromItsStart) {
    Mixer mixer;
    const HSAMPLE sample = AddSample(mixer, Constant(100), 1, 0);
    const HCHANNEL channel = PlayNew(mixer, sample);
    // Mixes past the end of the 100 frames so that the playback stops by itself. Play with restart
    // false would resume a paused channel where it was; on a finished one it has to begin at frame
    // 0, which the 99 frames still playing and the 100th ending it confirm.
    MixFrames(mixer, 200);
    ASSERT_EQ(BASS_OK, mixer.Play(channel, false));
    MixFrames(mixer, 99);
    EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, channel));
    MixFrames(mixer, 1);
    EXPECT_EQ(BASS_ACTIVE_STOPPED, Activity(mixer, channel));
}

// A resting sample lets its sound go and gives no channel until it is woken
// with a sound of its own length and channels; one in use keeps its sound.
TEST(AudioMixer, RestingSampleLetsItsSoundGoUntilWoken) {
    Mixer mixer;
    auto pcm = std::make_shared<const PcmSound>(Constant(100, 0.5f));
    // Watches the sound without keeping it alive. Once the test's own pointer is reset the mixer
    // is the only holder, so the weak pointer expires exactly when the mixer lets go.
    std::weak_ptr<const PcmSound> held = pcm;
    HSAMPLE sample = 0;
    ASSERT_EQ(BASS_OK, mixer.AddSample(pcm, 1, 0, &sample));
    pcm.reset();
    ASSERT_EQ(BASS_OK, mixer.RestSample(sample));
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(mixer.IsResting(sample));
    HCHANNEL channel = 0;
    EXPECT_EQ(BASS_ERROR_FILEFORM, mixer.GetChannel(sample, false, &channel));
    EXPECT_EQ(0u, channel);
    BASS_SAMPLE info;
    ASSERT_EQ(BASS_OK, mixer.GetSampleInfo(sample, &info));
    // The length is in bytes of 16-bit samples: 100 frames of one channel are 200. It has to be
    // known while the sample rests, so it cannot be read from the sound itself.
    EXPECT_EQ(200u, info.length);

    // A sound of 99 frames does not fit the 100 the sample was made with, so it is refused and the
    // sample stays asleep.
    EXPECT_EQ(BASS_ERROR_FILEFORM, mixer.WakeSample(sample, std::make_shared<const PcmSound>(Constant(99))));
    EXPECT_TRUE(mixer.IsResting(sample));
    ASSERT_EQ(BASS_OK, mixer.WakeSample(sample, std::make_shared<const PcmSound>(Constant(100, 0.5f))));
    EXPECT_FALSE(mixer.IsResting(sample));
    channel = PlayNew(mixer, sample);
    ASSERT_NE(0u, channel);
    const std::vector<float> out = MixFrames(mixer, 10);
    EXPECT_NEAR(0.5f, out[0], 1e-3);
    // Resting a sample that is in use is not an error: the call returns BASS_OK and changes
    // nothing, so a caller has to ask IsResting to learn what happened.
    EXPECT_EQ(BASS_OK, mixer.RestSample(sample));
    EXPECT_FALSE(mixer.IsResting(sample)) << "a sample with a channel keeps its sound";

    // Once its playback has finished, it may rest again, and the finished
    // playback's handle goes with its sound.
    MixFrames(mixer, 200);
    ASSERT_EQ(BASS_ACTIVE_STOPPED, Activity(mixer, channel));
    EXPECT_EQ(BASS_OK, mixer.RestSample(sample));
    EXPECT_TRUE(mixer.IsResting(sample));
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.Play(channel, true));
    // Mixes once more after the sound has gone, since the voice that played it must no longer
    // reach for its samples.
    MixFrames(mixer, 10);

    // A sample added resting has the shape it was given and no sound yet.
    HSAMPLE measured = 0;
    // The shape is channels, rate and frames: 50 frames of two channels at two bytes a sample are
    // the 200 bytes expected below. A shape without frames is refused as a bad parameter.
    ASSERT_EQ(BASS_OK, mixer.AddRestingSample(SoundShape{2, 22050, 50}, 3, 0, &measured));
    EXPECT_TRUE(mixer.IsResting(measured));
    ASSERT_EQ(BASS_OK, mixer.GetSampleInfo(measured, &info));
    EXPECT_EQ(200u, info.length);
    EXPECT_EQ(2u, info.chans);
    EXPECT_EQ(22050u, info.freq);
    EXPECT_EQ(BASS_ERROR_ILLPARAM, mixer.AddRestingSample(SoundShape{2, 22050, 0}, 3, 0, &measured));
}

TEST(AudioMixer, FrequencySetsThePlaybackRate) {
    // The output length is the sound's 1000 frames times kRate over the playback frequency: at 2 *
    // kRate that is 500, at kRate / 4 it is 4000. For a sound stored at kRate / 2, both the
    // default and 0 give 2000.
    struct Case {
        int sound_rate;
        int freq;  // -1: the sample's default
        int frames_played;
    };
    const Case cases[] = {
        {kRate, -1, 1000},
        {kRate, 2 * kRate, 500},
        {kRate / 2, -1, 2000},
        {kRate / 2, 0, 2000},  // 0: the sound's own rate
        {kRate, kRate / 4, 4000},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        const HSAMPLE sample = AddSample(mixer, Constant(1000, 1.0f, c.sound_rate), 1, 0);
        HCHANNEL channel = 0;
        ASSERT_EQ(BASS_OK, mixer.GetChannel(sample, false, &channel));
        ASSERT_EQ(BASS_OK, mixer.SetAttributes(channel, c.freq, -1, -101));
        ASSERT_EQ(BASS_OK, mixer.Play(channel, false));
        // Stops one frame short, where the channel still has to play, then mixes the last one.
        // This fixes the length to the frame, which a position that drifts by rounding would miss.
        MixFrames(mixer, c.frames_played - 1);
        EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, channel)) << c.sound_rate << " " << c.freq;
        MixFrames(mixer, 1);
        EXPECT_EQ(BASS_ACTIVE_STOPPED, Activity(mixer, channel)) << c.sound_rate << " " << c.freq;
    }
}

TEST(AudioMixer, ResamplingInterpolatesBetweenFrames) {
    Mixer mixer;
    PcmSound ramp;
    ramp.channels = 1;
    ramp.rate = kRate;
    ramp.samples = {PcmSound::FromFloat(0.0f), PcmSound::FromFloat(0.4f), PcmSound::FromFloat(0.8f)};
    const HSAMPLE sample = AddSample(mixer, ramp, 1, 0);
    HCHANNEL channel = 0;
    ASSERT_EQ(BASS_OK, mixer.GetChannel(sample, false, &channel));
    // At half the rate the position moves half a source frame for each output frame: 0, 0.5, 1,
    // 1.5. The odd outputs fall between two stored samples, so 0.2 is midway between 0 and 0.4 and
    // 0.6 midway between 0.4 and 0.8. Repeating the nearest sample would fail there.
    ASSERT_EQ(BASS_OK, mixer.SetAttributes(channel, kRate / 2, -1, -101));
    ASSERT_EQ(BASS_OK, mixer.Play(channel, false));
    const std::vector<float> out = MixFrames(mixer, 4);
    const float expected[] = {0.0f, 0.2f, 0.4f, 0.6f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(expected[i], out[2 * i], kSampleStep) << i;
}

TEST(AudioMixer, LoudMixSaturatesInsteadOfWrapping) {
    struct Case {
        std::vector<float> sounds;
        float expected;
    };
    const Case cases[] = {
        {{0.8f, 0.8f}, 1.0f},
        {{-0.8f, -0.8f, -0.8f}, -1.0f},
        {{0.8f, 0.8f, -0.8f}, 0.8f},  // the sum is clamped, not each sound
    };
    for (const Case& c : cases) {
        Mixer mixer;
        for (float value : c.sounds) PlayNew(mixer, AddSample(mixer, Constant(10, value), 1, 0));
        const std::vector<float> out = MixFrames(mixer, 1);
        // Each stored sample may be one step off and a case adds up to three, hence three steps.
        // In the last case a clamp after every sound would give 1.0 - 0.8 = 0.2 instead of 0.8, so
        // the sum has to be kept unclamped until all sounds are in.
        EXPECT_NEAR(c.expected, out[0], 3 * kSampleStep) << c.sounds.size() << " sounds";
        EXPECT_NEAR(c.expected, out[1], 3 * kSampleStep) << c.sounds.size() << " sounds";
    }
}

// ---- attributes ----

TEST(AudioMixer, AttributesKeepWhatMinusOneAndMinus101Leave) {
    // The value for "leave it" differs because a pan runs from -100 to 100: -1 is a real pan, so
    // only something outside the range, -101, can mean no change. Frequency and volume cannot be
    // negative and use -1.
    struct Case {
        int freq, volume, pan;
        uint32_t want_freq, want_volume;
        int want_pan;
    };
    // Starting from 22050 Hz, volume 80, pan -30.
    const Case cases[] = {
        {-1, -1, -101, 22050, 80, -30},
        {11025, -1, -101, 11025, 80, -30},
        {-1, 0, -101, 22050, 0, -30},
        {-1, -1, 100, 22050, 80, 100},
        {0, 55, 0, kRate, 55, 0},  // freq 0: the sound's own rate
        {-1, 250, 300, 22050, 100, 100},  // out of range: clamped
    };
    for (const Case& c : cases) {
        Mixer mixer;
        const HSAMPLE sample = AddSample(mixer, Constant(10), 1, 0);
        HCHANNEL channel = 0;
        ASSERT_EQ(BASS_OK, mixer.GetChannel(sample, false, &channel));
        ASSERT_EQ(BASS_OK, mixer.SetAttributes(channel, 22050, 80, -30));
        // The first call sets known values that differ from the defaults, so a field that should
        // be left alone but falls back to its default is seen as wrong here.
        ASSERT_EQ(BASS_OK, mixer.SetAttributes(channel, c.freq, c.volume, c.pan));
        uint32_t freq = 0, volume = 0;
        int pan = 0;
        ASSERT_EQ(BASS_OK, mixer.GetAttributes(channel, &freq, &volume, &pan));
        EXPECT_EQ(c.want_freq, freq) << c.freq << " " << c.volume << " " << c.pan;
        EXPECT_EQ(c.want_volume, volume) << c.freq << " " << c.volume << " " << c.pan;
        EXPECT_EQ(c.want_pan, pan) << c.freq << " " << c.volume << " " << c.pan;
    }
}

TEST(AudioMixer, VolumeAndPanSetTheGainOfEachSide) {
    // The side the pan points to keeps the whole volume and only the other side is lowered. At
    // volume 80 and pan 50 the right side stays at 0.8 and the left gets 0.8 * (1 - 0.5) = 0.4. At
    // the centre both sides are at full volume.
    struct Case {
        int volume, pan;
        float left, right;
    };
    const Case cases[] = {
        {100, 0, 1.0f, 1.0f}, {50, 0, 0.5f, 0.5f},   {100, -100, 1.0f, 0.0f},
        {100, 100, 0.0f, 1.0f}, {80, 50, 0.4f, 0.8f}, {0, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        const HSAMPLE sample = AddSample(mixer, Constant(10), 1, 0);
        const HCHANNEL channel = PlayNew(mixer, sample);
        ASSERT_EQ(BASS_OK, mixer.SetAttributes(channel, -1, c.volume, c.pan));
        const std::vector<float> out = MixFrames(mixer, 1);
        EXPECT_NEAR(c.left, out[0], kSampleStep) << c.volume << " " << c.pan;
        EXPECT_NEAR(c.right, out[1], kSampleStep) << c.volume << " " << c.pan;
    }
}

TEST(AudioMixer, SampleDefaultsReachNewPlaybacksOnly) {
    Mixer mixer;
    const HSAMPLE sample = AddSample(mixer, Constant(kRate, 1.0f, 22050), 3, 0);
    BASS_SAMPLE info;
    ASSERT_EQ(BASS_OK, mixer.GetSampleInfo(sample, &info));
    EXPECT_EQ(22050u, info.freq);
    EXPECT_EQ(100u, info.volume);
    EXPECT_EQ(3u, info.max);
    EXPECT_EQ(1u, info.chans);

    const HCHANNEL before = PlayNew(mixer, sample);
    // The info was read from the sample first and only two fields are changed, so the rest goes
    // back as it was. A playback takes its attributes from the sample when it is made; changing
    // the sample later must not reach one that is already sounding.
    info.volume = 30;
    info.pan = -40;
    ASSERT_EQ(BASS_OK, mixer.SetSampleInfo(sample, info));
    const HCHANNEL after = PlayNew(mixer, sample);

    int pan = 0;
    uint32_t volume = 0;
    mixer.GetAttributes(before, nullptr, &volume, &pan);
    EXPECT_EQ(100u, volume);
    EXPECT_EQ(0, pan);
    mixer.GetAttributes(after, nullptr, &volume, &pan);
    EXPECT_EQ(30u, volume);
    EXPECT_EQ(-40, pan);
}

// ---- slides ----

TEST(AudioMixer, VolumeSlideIsLinearInMixedFramesAndEndsOnTarget) {
    Mixer mixer;
    // The sound is only 10 frames long and has to loop to outlast the slide; the constant value
    // makes the mixed output the gain itself.
    const HSAMPLE sample = AddSample(mixer, Constant(10, 1.0f), 1, BASS_SAMPLE_LOOP);
    const HCHANNEL channel = PlayNew(mixer, sample);
    ASSERT_EQ(BASS_OK, mixer.SetAttributes(channel, -1, 0, -101));
    // The last number is the time in milliseconds. The slide starts from the volume 0 set just
    // before, so frame f of the 4410 has a gain of f / 4410: 0 at first, 0.5 at frame 2205 and
    // just under 1 at 4409.
    ASSERT_EQ(BASS_OK, mixer.Slide(channel, -1, 100, -101, 100));  // 4410 frames

    // Mixed in uneven pieces: only the frames count, not the calls.
    std::vector<float> out;
    for (int done = 0; done < 4410;) {
        // 4410 frames make 13 pieces of 333 and a last one of 81, so the pieces end at odd places
        // inside the slide. A slide that moved once per Mix call would show steps.
        const int piece = std::min(333, 4410 - done);
        const std::vector<float> part = MixFrames(mixer, piece);
        out.insert(out.end(), part.begin(), part.end());
        done += piece;
    }
    for (int frame : {0, 1000, 2205, 4409}) {
        EXPECT_NEAR(frame / 4410.0, out[2 * frame], 1e-4) << frame;
    }
    EXPECT_EQ(100u, VolumeOf(mixer, channel));
    uint32_t mask = 99;
    ASSERT_EQ(BASS_OK, mixer.IsSliding(channel, &mask));
    EXPECT_EQ(0u, mask);
}

TEST(AudioMixer, SlideReportsWhatIsSlidingUntilItEnds) {
    Mixer mixer;
    const HSAMPLE sample = AddSample(mixer, Constant(10), 1, BASS_SAMPLE_LOOP);
    const HCHANNEL channel = PlayNew(mixer, sample);
    // Volume and pan slide in one call and share its time, so both bits of the mask stay set
    // through frame 440 and both clear at frame 441. The frequency is left alone with -1 and must
    // not appear in the mask.
    ASSERT_EQ(BASS_OK, mixer.Slide(channel, -1, 20, 50, 10));  // 441 frames
    uint32_t mask = 0;
    MixFrames(mixer, 440);
    mixer.IsSliding(channel, &mask);
    EXPECT_EQ(BASS_SLIDE_VOL | BASS_SLIDE_PAN, mask);
    MixFrames(mixer, 1);
    mixer.IsSliding(channel, &mask);
    EXPECT_EQ(0u, mask);
    int pan = 0;
    mixer.GetAttributes(channel, nullptr, nullptr, &pan);
    EXPECT_EQ(50, pan);
}

TEST(AudioMixer, FadeOutStopsSampleChannelsAndMusicsAlike) {
    // The sample's sound is 0.5 to match what ConstantMusic renders, so both kinds of handle are
    // held to the same expected numbers.
    for (bool is_music : {false, true}) {
        Mixer mixer;
        int restarts = 0;
        uint32_t handle = 0;
        if (is_music) {
            ASSERT_EQ(BASS_OK, mixer.AddMusic(std::make_unique<ConstantMusic>(&restarts), &handle));
            ASSERT_EQ(BASS_OK, mixer.Play(handle, false));
        } else {
            handle = PlayNew(mixer, AddSample(mixer, Constant(10, 0.5f), 1, BASS_SAMPLE_LOOP));
        }
        ASSERT_EQ(BASS_OK, mixer.SetAttributes(handle, -1, 60, -101));
        // A volume of -2 means fade to silence and then stop, unlike 0, which only makes the
        // channel silent. Frame 1102 is half way through the 2205, so the gain there is half of
        // the 60 percent: 0.5 * 0.6 * 0.5 = 0.15.
        ASSERT_EQ(BASS_OK, mixer.Slide(handle, -1, -2, -101, 50));  // 2205 frames
        const std::vector<float> out = MixFrames(mixer, 3000);
        EXPECT_NEAR(0.5f * 0.6f * 0.5f, out[2 * 1102], 1e-3) << "music " << is_music;
        EXPECT_EQ(0.0f, out[2 * 2205]) << "music " << is_music;
        EXPECT_EQ(BASS_ACTIVE_STOPPED, Activity(mixer, handle)) << "music " << is_music;
        // The volume before the fade comes back, so a later play is heard.
        EXPECT_EQ(60u, VolumeOf(mixer, handle)) << "music " << is_music;
    }
}

TEST(AudioMixer, SettingVolumeCancelsAFadeOut) {
    Mixer mixer;
    const HCHANNEL channel = PlayNew(mixer, AddSample(mixer, Constant(10), 1, BASS_SAMPLE_LOOP));
    ASSERT_EQ(BASS_OK, mixer.Slide(channel, -1, -2, -101, 10));
    MixFrames(mixer, 100);
    // Comes at frame 100 of a fade of 441. Setting the volume has to drop both the slide and the
    // stop waiting at its end; the 1000 frames mixed next go well past the point where the fade
    // would have stopped the channel.
    ASSERT_EQ(BASS_OK, mixer.SetAttributes(channel, -1, 70, -101));
    MixFrames(mixer, 1000);
    EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, channel));
    EXPECT_EQ(70u, VolumeOf(mixer, channel));
}

// ---- pausing ----

TEST(AudioMixer, PauseHoldsPositionAndSlidesUntilResumed) {
    // The two ways of pausing, the whole output or one channel, have to look the same from
    // outside, so both run through the same checks. They differ only in how they are undone: the
    // output is switched on again, a channel is resumed by Play without restart.
    enum class How { Output, Channel };
    for (How how : {How::Output, How::Channel}) {
        Mixer mixer;
        const HSAMPLE sample = AddSample(mixer, Constant(1000), 1, 0);
        const HCHANNEL channel = PlayNew(mixer, sample);
        // Sliding to 0 over 44100 frames has moved the volume by little more than one of its 100
        // steps after 600. Had the slide gone on through the 5000 paused frames, the volume would
        // be near 87, so comparing it before and after is enough to catch that.
        ASSERT_EQ(BASS_OK, mixer.Slide(channel, -1, 0, -101, 1000));  // far from done
        MixFrames(mixer, 600);
        const uint32_t volume = VolumeOf(mixer, channel);
        if (how == How::Output) {
            mixer.SetOutputPaused(true);
        } else {
            ASSERT_EQ(BASS_OK, mixer.Pause(channel));
        }
        EXPECT_EQ(BASS_ACTIVE_PAUSED, Activity(mixer, channel));
        const std::vector<float> silent = MixFrames(mixer, 5000);
        EXPECT_EQ(0.0, Rms(silent));
        EXPECT_EQ(volume, VolumeOf(mixer, channel));

        if (how == How::Output) {
            mixer.SetOutputPaused(false);
        } else {
            ASSERT_EQ(BASS_OK, mixer.Play(channel, false));
        }
        // 600 frames were played before the pause, so 400 of the 1000 remain. Ending at exactly
        // the 400th shows that the position neither moved during the pause nor went back to the
        // start.
        MixFrames(mixer, 399);
        EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, channel));
        MixFrames(mixer, 1);
        EXPECT_EQ(BASS_ACTIVE_STOPPED, Activity(mixer, channel));
    }
}

TEST(AudioMixer, PausingAStoppedChannelIsRefused) {
    Mixer mixer;
    const HSAMPLE sample = AddSample(mixer, Constant(10), 1, 0);
    HCHANNEL channel = 0;
    // A channel that was only reserved counts as stopped. Pause has to refuse it and leave it so,
    // or a later state query would call it paused though it never sounded.
    ASSERT_EQ(BASS_OK, mixer.GetChannel(sample, false, &channel));
    EXPECT_EQ(BASS_ERROR_NOPLAY, mixer.Pause(channel));
    EXPECT_EQ(BASS_ACTIVE_STOPPED, Activity(mixer, channel));
}

// ---- musics ----

TEST(AudioMixer, MusicPlayResumesOrRestartsItsSource) {
    Mixer mixer;
    int restarts = 0;
    HMUSIC music = 0;
    ASSERT_EQ(BASS_OK, mixer.AddMusic(std::make_unique<ConstantMusic>(&restarts), &music));
    EXPECT_EQ(BASS_ACTIVE_STOPPED, Activity(mixer, music));
    // A music that has been added but not played adds nothing to the mix.
    EXPECT_EQ(0.0, Rms(MixFrames(mixer, 100)));
    ASSERT_EQ(BASS_OK, mixer.Play(music, false));
    EXPECT_FLOAT_EQ(0.5f, MixFrames(mixer, 1)[0]);
    ASSERT_EQ(BASS_OK, mixer.Stop(music));
    // Unlike a sample that has run out, a stopped music goes on where it was: playing it without
    // restart must not touch the source, so the count stays 0. Only the Play with true, given
    // while the music is sounding, brings it to 1.
    ASSERT_EQ(BASS_OK, mixer.Play(music, false));
    EXPECT_EQ(0, restarts);
    ASSERT_EQ(BASS_OK, mixer.Play(music, true));
    EXPECT_EQ(1, restarts);
    ASSERT_EQ(BASS_OK, mixer.FreeMusic(music));
    EXPECT_EQ(BASS_ERROR_HANDLE, mixer.Play(music, false));
}

TEST(TrackerMusic, ModuleRendersAndLoopsPastItsEnd) {
    Mixer mixer;
    const HMUSIC music = AddTrackerMusic(mixer);
    ASSERT_EQ(BASS_OK, mixer.Play(music, false));
    const std::vector<float> out = MixFrames(mixer, 3 * kRate);  // the song lasts 1.28 s
    EXPECT_GT(Rms(out), 0.01);
    // The song comes round at 1.28 s and again at 2.56 s, so the last half second of the three can
    // only sound if the player wraps. The factor 2 turns frames into floats.
    EXPECT_GT(Rms(out, 2 * static_cast<size_t>(2.5 * kRate)), 0.01);  // on its second time round
    EXPECT_EQ(BASS_ACTIVE_PLAYING, Activity(mixer, music));
}

TEST(TrackerMusic, RestartPlaysFromTheBeginningAgain) {
    Mixer mixer;
    const HMUSIC music = AddTrackerMusic(mixer);
    ASSERT_EQ(BASS_OK, mixer.Play(music, false));
    const std::vector<float> first = MixFrames(mixer, 4096);
    // Moves on to frame 24096, still well inside the first round of 56448 frames, so a Play that
    // did not restart would carry on mid-song and give other values. Equal output sample by sample
    // needs the whole player state put back, not just the row.
    MixFrames(mixer, 20000);
    ASSERT_EQ(BASS_OK, mixer.Play(music, true));
    const std::vector<float> again = MixFrames(mixer, 4096);
    // Without this check two stretches of silence would compare equal and the test would prove
    // nothing.
    ASSERT_GT(Rms(first), 0.01);
    for (size_t i = 0; i < first.size(); ++i) ASSERT_FLOAT_EQ(first[i], again[i]) << i;
}

TEST(TrackerMusic, TwoMusicsSoundTogetherEachWithItsOwnPlayer) {
    // A mixer of its own gives the reference, so nothing of its player can leak into the pair
    // tested below. If the two musics shared one player, each would move the other on and the sum
    // would no longer match.
    Mixer alone;
    const HMUSIC reference = AddTrackerMusic(alone);
    ASSERT_EQ(BASS_OK, alone.Play(reference, false));
    const std::vector<float> one = MixFrames(alone, 4096);

    // Both start at once at half volume: the mix is one of them at full.
    Mixer mixer;
    const HMUSIC a = AddTrackerMusic(mixer);
    const HMUSIC b = AddTrackerMusic(mixer);
    for (HMUSIC m : {a, b}) {
        ASSERT_EQ(BASS_OK, mixer.SetAttributes(m, -1, 50, -101));
        ASSERT_EQ(BASS_OK, mixer.Play(m, false));
    }
    const std::vector<float> both = MixFrames(mixer, 4096);
    for (size_t i = 0; i < one.size(); ++i) ASSERT_NEAR(one[i], both[i], 1e-4) << i;

    // Stopping one leaves the other going.
    ASSERT_EQ(BASS_OK, mixer.Stop(a));
    // One music at half volume is left, so the limit is half of the 0.01 used for a music at full
    // volume.
    EXPECT_GT(Rms(MixFrames(mixer, 4096)), 0.005);
}

TEST(TrackerMusic, GarbageIsNotAModule) {
    // Long enough to hold a whole 1084-byte module header, so the refusal has to come from the
    // contents and not merely from the size. The error starts as BASS_OK to show that Load sets
    // it.
    const std::vector<uint8_t> junk(2000, 0x5A);
    int error = BASS_OK;
    EXPECT_EQ(nullptr, TrackerMusic::Load(junk.data(), junk.size(), kRate, &error));
    EXPECT_EQ(BASS_ERROR_FILEFORM, error);
}

// ---- decoding ----

TEST(SoundDecoder, WavBecomes16BitFramesAtItsOwnRate) {
    // Samples of 16 bits are divided by 32768, so 16384 becomes 0.5 and -32768 becomes -1. Samples
    // of 8 bits are unsigned around 128: 192 gives (192 - 128) / 128 = 0.5 and 0 gives -1. Stereo
    // values stay interleaved in file order.
    struct Case {
        int channels, bits, rate;
        std::vector<int> values;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {1, 16, 22050, {0, 16384, -32768, 32767}, {0.0f, 0.5f, -1.0f, 32767 / 32768.0f}},
        {2, 16, 44100, {16384, -16384, 0, 8192}, {0.5f, -0.5f, 0.0f, 0.25f}},
        {1, 8, 11025, {128, 192, 0}, {0.0f, 0.5f, -1.0f}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> wav = MakeWav(c.channels, c.bits, c.rate, c.values);
        PcmSound pcm;
        ASSERT_EQ(BASS_OK, DecodeSound(wav.data(), wav.size(), &pcm)) << c.bits << " bits";
        EXPECT_EQ(c.channels, pcm.channels);
        EXPECT_EQ(c.rate, pcm.rate);
        ASSERT_EQ(c.expected.size(), pcm.samples.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(c.expected[i], pcm.At(i), 1e-3) << c.bits << " bits, sample " << i;
        }
    }
}

// Sounds named under many names are decoded and held once while any
// sample holds them; other bytes, or bytes no sample holds any more, are
// decoded anew.
TEST(SoundShelf, SameBytesShareOneDecodedSound) {
    SoundShelf shelf;
    const std::vector<uint8_t> click = MakeWav(1, 16, 22050, {0, 16384, -16384});
    // Differs from the first file only by one in its last sample and has the same length, so the
    // shelf has to tell sounds apart by all their bytes.
    const std::vector<uint8_t> other = MakeWav(1, 16, 22050, {0, 16384, -16383});
    std::shared_ptr<const PcmSound> a, b, c;
    ASSERT_EQ(BASS_OK, shelf.Decode(click.data(), click.size(), &a));
    ASSERT_EQ(BASS_OK, shelf.Decode(click.data(), click.size(), &b));
    ASSERT_EQ(BASS_OK, shelf.Decode(other.data(), other.size(), &c));
    // Compares the pointers, not the samples: both have to be the very same object.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(3u, a->samples.size());
    // Lets go of both holders of the first sound. The next Decode of those bytes must not hand
    // back an entry whose sound is gone, so its samples are checked again.
    a.reset();
    b.reset();
    std::shared_ptr<const PcmSound> again;
    ASSERT_EQ(BASS_OK, shelf.Decode(click.data(), click.size(), &again));
    EXPECT_EQ(3u, again->samples.size());
    const std::vector<uint8_t> broken(12, 0);
    std::shared_ptr<const PcmSound> none;
    EXPECT_EQ(BASS_ERROR_FILEFORM, shelf.Decode(broken.data(), broken.size(), &none));
    EXPECT_EQ(nullptr, none);
}

TEST(SoundDecoder, OggVorbisDecodes) {
    struct Case {
        int channels, rate;
    };
    for (const Case& c : {Case{1, 22050}, Case{2, 44100}}) {
        const std::vector<uint8_t> ogg = MakeSilentOgg(c.channels, c.rate, 11);
        PcmSound pcm;
        ASSERT_EQ(BASS_OK, DecodeSound(ogg.data(), ogg.size(), &pcm)) << c.channels;
        EXPECT_EQ(c.channels, pcm.channels);
        EXPECT_EQ(c.rate, pcm.rate);
        // Eleven packets of which the first gives no output: 10 * 128 = 1280 frames.
        EXPECT_EQ(1280u, pcm.Frames());
        EXPECT_TRUE(std::all_of(pcm.samples.begin(), pcm.samples.end(), [](int16_t s) { return s == 0; }));
    }
}

// Effects are measured from their headers when loaded and decoded when first
// played: the two must agree on every file, or the sound would never play.
TEST(SoundDecoder, ShapeReadAheadIsWhatTheDecodingGives) {
    auto with_riff_size = [](std::vector<uint8_t> wav) {
        // Inserting a chunk makes the file longer, so the RIFF size at byte 4 is rewritten as the
        // file's length less 8. Otherwise the case would fail for its size and not test the extra
        // chunk.
        const uint32_t riff = static_cast<uint32_t>(wav.size() - 8);
        for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
        return wav;
    };
    // A chunk of odd length (padded) between "fmt " and the data.
    std::vector<uint8_t> listed = MakeWav(2, 16, 44100, {1, 2, 3, 4, 5, 6});
    // The chunk says 3 bytes and carries a fourth as padding, since RIFF chunks begin at even
    // offsets. A reader that skips only 3 would look for "data" one byte too early. It goes in at
    // 36, right before the data chunk.
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    listed.insert(listed.begin() + 36, list.begin(), list.end());
    listed = with_riff_size(listed);
    // Stereo data of an odd number of samples: a frame and a half.
    std::vector<uint8_t> half_frame = MakeWav(2, 16, 22050, {1, 2, 3});
    // The data chunk says more than the file holds.
    std::vector<uint8_t> cut = MakeWav(1, 16, 22050, {1, 2, 3, 4, 5, 6});
    // The header still claims 12 bytes of data while 8 are left.
    cut.resize(cut.size() - 4);
    // The RIFF header says less than the file holds.
    std::vector<uint8_t> short_riff = MakeWav(1, 16, 22050, {1, 2, 3, 4});
    // The true size is 44, and only the low byte of the field is in use, so this one write makes
    // it 20.
    short_riff[4] = 20;
    // 32-bit floats (format 3) and 24-bit PCM: only a decoding measures them.
    std::vector<uint8_t> floats = MakeWav(1, 32, 8000, {0x3F000000, static_cast<int>(0xBF000000u)});
    floats[20] = 3;
    const std::vector<uint8_t> pcm24 = MakeWav(2, 24, 48000, {1, 2, 3, 4});
    std::vector<uint8_t> bad_align = MakeWav(1, 16, 22050, {1, 2, 3, 4});
    // Byte 32 holds the block size, which is 2 for one channel of 16 bits; 4 contradicts the
    // channel count.
    bad_align[32] = 4;
    std::vector<uint8_t> no_fmt = MakeWav(1, 16, 22050, {1, 2});
    no_fmt[12] = 'x';
    // plain: measured from the header alone (the rest are decoded to tell).
    const struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool plain;
    } cases[] = {
        {"mono 16 bits", MakeWav(1, 16, 22050, {0, 16384, -32768, 32767}), true},
        {"stereo 16 bits", MakeWav(2, 16, 44100, {16384, -16384, 0, 8192}), true},
        {"8 bits", MakeWav(1, 8, 11025, {128, 192, 0}), true},
        {"a padded chunk before the data", listed, true},
        {"half a frame", half_frame, false},
        {"data cut short", cut, false},
        {"short RIFF size", short_riff, false},
        {"floats", floats, false},
        {"24 bits", pcm24, false},
        {"block size not the frame's", bad_align, false},
        {"no fmt chunk", no_fmt, false},
        {"Ogg Vorbis", MakeSilentOgg(2, 44100, 11), false},
        {"garbage", std::vector<uint8_t>(100, 0), false},
        {"RIFF alone", {'R', 'I', 'F', 'F'}, false},
    };
    for (const Case& c : cases) {
        PcmSound pcm;
        const int decoded = DecodeSound(c.bytes.data(), c.bytes.size(), &pcm);
        SoundShape shape;
        // The codes have to agree on failures too, and so do the three fields compared next: for a
        // refused file both calls must leave the same values behind.
        EXPECT_EQ(decoded, ReadSoundShape(c.bytes.data(), c.bytes.size(), &shape)) << c.what;
        EXPECT_EQ(pcm.channels, shape.channels) << c.what;
        EXPECT_EQ(pcm.rate, shape.rate) << c.what;
        EXPECT_EQ(pcm.Frames(), shape.frames) << c.what;
        // The first size is how many bytes are at hand, the second the length of the whole file.
        // They are equal here and part ways in the loop below, where only the head has been read.
        EXPECT_EQ(c.plain, ReadPlainWavShape(c.bytes.data(), c.bytes.size(), c.bytes.size(), &shape)) << c.what;
        // From a file's head: the whole shape, or none while the data
        // chunk's header is not in it yet.
        for (size_t head : {size_t(12), size_t(40), size_t(44), size_t(56)}) {
            const size_t n = std::min(head, c.bytes.size());
            if (!ReadPlainWavShape(c.bytes.data(), n, c.bytes.size(), &shape)) continue;
            EXPECT_TRUE(c.plain) << c.what << ", head " << head;
            EXPECT_EQ(pcm.Frames(), shape.frames) << c.what << ", head " << head;
            EXPECT_EQ(pcm.channels, shape.channels) << c.what << ", head " << head;
        }
    }
    // The header of plain PCM is 44 bytes: it is enough.
    const std::vector<uint8_t> second = MakeWav(1, 16, 22050, std::vector<int>(1000, 7));
    SoundShape from_head;
    ASSERT_TRUE(ReadPlainWavShape(second.data(), 44, second.size(), &from_head));
    EXPECT_EQ(1000u, from_head.frames);
    // The same 44 bytes with a file two bytes shorter: the header promises 2000 bytes of data and
    // the last sample is missing, so the header alone may not be believed.
    EXPECT_FALSE(ReadPlainWavShape(second.data(), 44, second.size() - 2, &from_head)) << "the file ends early";
}

TEST(SoundDecoder, BrokenFilesAreRefused) {
    std::vector<uint8_t> truncated_wav = MakeWav(1, 16, 22050, {1, 2, 3, 4});
    // Cuts the file inside the fmt chunk, whose contents end at byte 36.
    truncated_wav.resize(30);
    std::vector<uint8_t> broken_ogg = MakeSilentOgg(1, 22050, 3);
    // The page header takes 27 bytes, then come one lacing value and the packet type, so byte 29
    // is the "v". Changing it also makes the page's checksum wrong.
    broken_ogg[29] ^= 0xFF;  // the "vorbis" of the identification header
    const std::vector<uint8_t> cases[] = {
        truncated_wav,
        broken_ogg,
        std::vector<uint8_t>(100, 0),
        std::vector<uint8_t>{'R', 'I', 'F', 'F'},
    };
    for (const auto& bytes : cases) {
        PcmSound pcm;
        EXPECT_EQ(BASS_ERROR_FILEFORM, DecodeSound(bytes.data(), bytes.size(), &pcm));
    }
}

// ---- the BASS-style functions ----

TEST(BassApiWithoutInit, CallsFailWithInitError) {
    // The version can be asked for at any time, but loading, playing and freeing need BASS_Init
    // first. It is a plain TEST, not one of the BassApi fixture, so that no output is open while
    // it runs; the fixture closes its own after each test.
    EXPECT_EQ(0x00010002u, BASS_GetVersion());
    const std::vector<uint8_t> wav = MakeWav(1, 16, 22050, {1, 2, 3});
    EXPECT_EQ(0u, BASS_SampleLoad(true, wav.data(), 0, static_cast<uint32_t>(wav.size()), 3, 0));
    EXPECT_EQ(BASS_ERROR_INIT, BASS_ErrorGetCode());
    EXPECT_FALSE(BASS_ChannelPlay(1, false));
    EXPECT_EQ(BASS_ERROR_INIT, BASS_ErrorGetCode());
    EXPECT_FALSE(BASS_Free());
}

// Opens SDL's dummy output, which pulls the mixer in real time; a machine
// without it skips, as long as the failure is reported.
class BassApi : public ::testing::Test {
protected:
    void SetUp() override {
        // Never make noise on a developer's machine; CI has no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Skips only after checking that the failure left an error code, so an Init that fails
        // without saying why still fails the test.
        if (!BASS_Init(-1, 44100, 0, nullptr, nullptr)) {
            EXPECT_NE(BASS_OK, BASS_ErrorGetCode());
            GTEST_SKIP() << "no SDL dummy audio output, error " << BASS_ErrorGetCode();
        }
        initialised_ = true;
    }
    void TearDown() override {
        // gtest runs TearDown after a skipped SetUp as well, and BASS_Free returns false when
        // nothing was opened, so the flag keeps a skip from turning into a failure.
        if (initialised_) {
            EXPECT_TRUE(BASS_Free());
        }
    }
    bool initialised_ = false;
};

TEST_F(BassApi, SampleFromMemoryPlaysToItsEndThroughTheDevice) {
    // The fixture has already opened the output. A second Init has to be refused without
    // disturbing the first, which the rest of the test goes on using.
    EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ERROR_ALREADY, BASS_ErrorGetCode());

    // 2205 samples at 22050 Hz are a tenth of a second.
    const std::vector<int> tenth_of_a_second(2205, 1000);
    const std::vector<uint8_t> wav = MakeWav(1, 16, 22050, tenth_of_a_second);
    const HSAMPLE sample =
        BASS_SampleLoad(true, wav.data(), 0, static_cast<uint32_t>(wav.size()), 3, 0);
    ASSERT_NE(0u, sample) << BASS_ErrorGetCode();
    EXPECT_EQ(BASS_OK, BASS_ErrorGetCode());
    const HCHANNEL channel = BASS_SampleGetChannel(sample, false);
    ASSERT_NE(0u, channel);
    ASSERT_TRUE(BASS_ChannelPlay(channel, false));

    // The dummy driver pulls the mixer in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (BASS_ChannelIsActive(channel) == BASS_ACTIVE_PLAYING &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(BASS_ACTIVE_STOPPED, BASS_ChannelIsActive(channel));

    // From here the output is running against the clock: Pause has to come within the sound's
    // tenth of a second, and so does the state check after BASS_Start, or the channel will have
    // finished.
    ASSERT_TRUE(BASS_ChannelPlay(channel, true));
    ASSERT_TRUE(BASS_Pause());
    EXPECT_EQ(BASS_ACTIVE_PAUSED, BASS_ChannelIsActive(channel));
    ASSERT_TRUE(BASS_Start());
    EXPECT_EQ(BASS_ACTIVE_PLAYING, BASS_ChannelIsActive(channel));

    ASSERT_TRUE(BASS_SampleFree(sample));
    // The state of a freed channel reads as stopped, the same as one that finished; only the error
    // code tells the two apart.
    EXPECT_EQ(BASS_ACTIVE_STOPPED, BASS_ChannelIsActive(channel));
    EXPECT_EQ(BASS_ERROR_HANDLE, BASS_ErrorGetCode());
}

TEST_F(BassApi, FilesLoadFromAnOffsetAndFailuresSayWhy) {
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char dir_template[] = "/tmp/audio_test_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir_template));
    const std::string dir = dir_template;
    const std::string path = dir + "/pack.bin";
    const std::string prefix = "HEADER--";
    const std::vector<uint8_t> wav = MakeWav(2, 16, 44100, {1, 2, 3, 4});
    const std::vector<uint8_t> mod = MakeMod();
    {
        // One file holds 8 bytes of filler, then the WAV, then the module, so each sound starts at
        // an offset of its own and a loader that ignored the offset would read the filler. The
        // file is closed before any load, so that all of it has been written out.
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fwrite(prefix.data(), 1, prefix.size(), f);
        std::fwrite(wav.data(), 1, wav.size(), f);
        std::fwrite(mod.data(), 1, mod.size(), f);
        std::fclose(f);
    }
    const uint32_t wav_at = static_cast<uint32_t>(prefix.size());
    const uint32_t mod_at = wav_at + static_cast<uint32_t>(wav.size());

    const uint32_t wav_size = static_cast<uint32_t>(wav.size());
    const HSAMPLE sample = BASS_SampleLoad(false, path.c_str(), wav_at, wav_size, 1, 0);
    ASSERT_NE(0u, sample) << BASS_ErrorGetCode();
    BASS_SAMPLE info;
    ASSERT_TRUE(BASS_SampleGetInfo(sample, &info));
    EXPECT_EQ(2u, info.chans);
    EXPECT_EQ(44100u, info.freq);
    // Its sound, let go after loading, is read again for its first playback.
    EXPECT_NE(0u, BASS_SampleGetChannel(sample, false)) << BASS_ErrorGetCode();

    // Backslashes as the game's data writes them; music to the file's end.
    const std::string windows_path = dir + "\\pack.bin";
    const HMUSIC music =
        BASS_MusicLoad(false, windows_path.c_str(), mod_at, 0, BASS_MUSIC_LOOP, 44100);
    ASSERT_NE(0u, music) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(music, true));
    // The music loops, so it would not end by itself; only the fade of 20 ms with its stop at the
    // end can finish the wait below.
    ASSERT_TRUE(BASS_ChannelSlideAttributes(music, -1, -2, -101, 20));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (BASS_ChannelIsActive(music) != BASS_ACTIVE_STOPPED &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(BASS_ACTIVE_STOPPED, BASS_ChannelIsActive(music));
    EXPECT_TRUE(BASS_MusicFree(music));

    const std::string missing = dir + "/none.wav";
    // The loads are kept as functions and run one at a time in the loop, because each call
    // replaces the last error and it has to be read before the next one. A length of 0 is fine for
    // a file but is refused for memory, where there is no end to read up to.
    struct Failure {
        const char* what;
        std::function<uint32_t()> load;
        int error;
    };
    const Failure failures[] = {
        {"missing file", [&] { return BASS_SampleLoad(false, missing.c_str(), 0, 0, 1, 0); },
         BASS_ERROR_FILEOPEN},
        {"past the end", [&] { return BASS_SampleLoad(false, path.c_str(), 100000, 0, 1, 0); },
         BASS_ERROR_FILEOPEN},
        {"not a sound", [&] { return BASS_SampleLoad(false, path.c_str(), 0, 0, 1, 0); },
         BASS_ERROR_FILEFORM},
        {"no playbacks", [&] { return BASS_SampleLoad(false, path.c_str(), wav_at, 0, 0, 0); },
         BASS_ERROR_ILLPARAM},
        {"not a module", [&] { return BASS_MusicLoad(false, path.c_str(), wav_at, 0, 0, 44100); },
         BASS_ERROR_FILEFORM},
        {"empty memory", [&] { return BASS_SampleLoad(true, wav.data(), 0, 0, 1, 0); },
         BASS_ERROR_ILLPARAM},
    };
    for (const Failure& f : failures) {
        EXPECT_EQ(0u, f.load()) << f.what;
        EXPECT_EQ(f.error, BASS_ErrorGetCode()) << f.what;
    }

    // The file goes first, as rmdir removes only an empty folder.
    std::remove(path.c_str());
    rmdir(dir.c_str());
}

}  // namespace
