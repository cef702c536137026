// The mixing core behind the BASS-style functions: loaded samples, a fixed
// pool of voices playing them, tracker musics, and Mix(), which the SDL
// audio callback calls and tests call directly. No device is needed.
//
// Thread safety: every member takes one lock, so the game thread and the
// audio thread may call at the same time. Mix() never allocates.
//
// Calls return a BASS error code (BASS_OK when they succeed) and give
// their results through pointers.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/bass.h"
#include "platform/audio/channel_controls.h"
#include "platform/audio/music_source.h"
#include "platform/audio/pcm_sound.h"
#include "platform/audio/sound_decoder.h"

namespace platform::audio {

class Mixer {
public:
    static constexpr int kDefaultVoices = 64;

    explicit Mixer(int output_rate = 44100, int voices = kDefaultVoices);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int OutputRate() const { return output_rate_; }

    // Fills `frames` interleaved stereo frames, clamped to -1..1.
    void Mix(float* out, int frames);

    // While paused, Mix() gives silence and nothing moves on; playing
    // channels report BASS_ACTIVE_PAUSED.
    void SetOutputPaused(bool paused);

    // Samples may share one decoded sound (SoundShelf).
    int AddSample(std::shared_ptr<const PcmSound> pcm, uint32_t max, uint32_t flags, HSAMPLE* sample);
    // A sample that starts resting (below): its shape alone, no sound yet.
    int AddRestingSample(const SoundShape& shape, uint32_t max, uint32_t flags, HSAMPLE* sample);
    int FreeSample(HSAMPLE sample);
    int GetSampleInfo(HSAMPLE sample, BASS_SAMPLE* info);
    int SetSampleInfo(HSAMPLE sample, const BASS_SAMPLE& info);
    int GetChannel(HSAMPLE sample, bool only_new, HCHANNEL* channel);
    // A sample may rest: it lets its sound go (keeping its info) unless a
    // channel of it is in use (playing, paused, or handed out and not yet
    // played; the handles of its finished ones go stale), and takes it back,
    // decoded again, before it plays. A resting sample gives no channel.
    // Wake takes only a sound of the sample's length and channels.
    int RestSample(HSAMPLE sample);
    bool IsResting(HSAMPLE sample);
    int WakeSample(HSAMPLE sample, std::shared_ptr<const PcmSound> pcm);
    int StopSample(HSAMPLE sample);

    int AddMusic(std::unique_ptr<MusicSource> source, HMUSIC* music);
    int FreeMusic(HMUSIC music);

    // For sample channels and musics alike.
    int Play(uint32_t handle, bool restart);
    int Stop(uint32_t handle);
    int Pause(uint32_t handle);
    int IsActive(uint32_t handle, uint32_t* state);
    int SetAttributes(uint32_t handle, int freq, int volume, int pan);
    int GetAttributes(uint32_t handle, uint32_t* freq, uint32_t* volume, int* pan);
    int Slide(uint32_t handle, int freq, int volume, int pan, uint32_t time_ms);
    int IsSliding(uint32_t handle, uint32_t* mask);

private:
    enum class State { Free, Ready, Playing, Paused, Stopped };

    struct Sample {
        HSAMPLE handle = 0;
        std::shared_ptr<const PcmSound> pcm;
        BASS_SAMPLE info;
    };
    struct Voice {
        HCHANNEL handle = 0;
        HSAMPLE sample = 0;
        const PcmSound* pcm = nullptr;
        State state = State::Free;
        bool loop = false;
        double position = 0;  // in frames of the sound, fractional
        uint64_t started = 0;  // orders playbacks: lower played longer
        ChannelControls controls;
    };
    struct Music {
        HMUSIC handle = 0;
        std::unique_ptr<MusicSource> source;
        State state = State::Stopped;
        ChannelControls controls;
    };
    // What a channel handle names: a voice or a music, never both.
    struct Target {
        State* state = nullptr;
        ChannelControls* controls = nullptr;
        Voice* voice = nullptr;
        Music* music = nullptr;
    };

    static Target TargetOf(Voice& v) { return {&v.state, &v.controls, &v, nullptr}; }
    static Target TargetOf(Music& m) { return {&m.state, &m.controls, nullptr, &m}; }
    int AddSampleOfShape(const SoundShape& shape, std::shared_ptr<const PcmSound> pcm, uint32_t max,
                         uint32_t flags, HSAMPLE* sample);
    Sample* FindSample(HSAMPLE handle);
    Target Find(uint32_t handle);
    Voice* PickVoice(HSAMPLE sample, const BASS_SAMPLE& info, bool only_new, int* error);
    uint32_t NextHandle(uint32_t kind);
    void StopTarget(const Target& target);
    void MixVoice(Voice& voice, float* out, int frames);
    void MixMusic(Music& music, float* out, int frames);

    const int output_rate_;
    std::mutex mutex_;
    bool output_paused_ = false;
    std::vector<std::unique_ptr<Sample>> samples_;
    std::vector<Voice> voices_;
    std::vector<std::unique_ptr<Music>> musics_;
    std::vector<float> music_buffer_;
    uint64_t play_order_ = 0;
    uint32_t next_serial_ = 0;
};

}  // namespace platform::audio
