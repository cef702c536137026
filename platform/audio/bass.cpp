// The BASS-style functions: an SDL2 output device whose callback pulls the
// mixer, and thin calls into the mixer that record an error code.
#include "platform/audio/bass.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_shelf.h"
#include "platform/audio/source_bytes.h"
#include "platform/audio/tracker_music.h"

using platform::audio::Mixer;

namespace {

struct Output {
    // A program that never called BASS_Free must still stop the audio
    // thread before the mixer it reads goes.
    ~Output() {
        if (device != 0) SDL_CloseAudioDevice(device);
    }
    std::unique_ptr<Mixer> mixer;
    SDL_AudioDeviceID device = 0;
    platform::audio::SoundShelf sounds;
    // Samples loaded from a file rest until first played, and again when
    // told to: the game loads all its sound effects up front, and a screen
    // plays a few of them. Their files are read again to wake them.
    struct FilePart {
        std::string path;
        uint32_t offset = 0, length = 0;
    };
    std::map<HSAMPLE, FilePart> from_files;
};

Output& TheOutput() {
    static Output output;
    return output;
}

thread_local int last_error = BASS_OK;

// Records the outcome of a call; true when it succeeded.
bool Record(int error) {
    last_error = error;
    return error == BASS_OK;
}

// The mixer, or nullptr with BASS_ERROR_INIT recorded.
Mixer* MixerOrFail() {
    Mixer* mixer = TheOutput().mixer.get();
    if (mixer == nullptr) Record(BASS_ERROR_INIT);
    return mixer;
}

void SDLCALL PullMix(void* user, Uint8* stream, int bytes) {
    static_cast<Mixer*>(user)->Mix(reinterpret_cast<float*>(stream),
                                   bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

uint32_t BASS_GetVersion() { return BASS_VERSION_2_1; }

int BASS_ErrorGetCode() { return last_error; }

bool BASS_Init(int /*device*/, uint32_t freq, uint32_t /*flags*/, void* /*window*/,
               const void* /*clsid*/) {
    Output& output = TheOutput();
    if (output.mixer) return Record(BASS_ERROR_ALREADY);
    const int rate = freq > 0 && freq <= 192000 ? static_cast<int>(freq) : 44100;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Record(BASS_ERROR_DRIVER);

    auto mixer = std::make_unique<Mixer>(rate);
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;  // about 23 ms at 44100 Hz
    wanted.callback = PullMix;
    wanted.userdata = mixer.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes, so
    // the callback always gets float stereo at our rate.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Record(BASS_ERROR_DEVICE);
    }
    output.mixer = std::move(mixer);
    output.device = id;
    SDL_PauseAudioDevice(id, 0);
    return Record(BASS_OK);
}

bool BASS_Free() {
    Output& output = TheOutput();
    if (!output.mixer) return Record(BASS_ERROR_INIT);
    SDL_CloseAudioDevice(output.device);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    output.device = 0;
    output.mixer.reset();
    output.from_files.clear();
    return Record(BASS_OK);
}

bool BASS_Start() {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return false;
    mixer->SetOutputPaused(false);
    SDL_PauseAudioDevice(TheOutput().device, 0);
    return Record(BASS_OK);
}

bool BASS_Pause() {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return false;
    mixer->SetOutputPaused(true);
    SDL_PauseAudioDevice(TheOutput().device, 1);
    return Record(BASS_OK);
}

HSAMPLE BASS_SampleLoad(bool mem, const void* file, uint32_t offset, uint32_t length,
                        uint32_t max, uint32_t flags) {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return 0;
    if (max < 1) {
        Record(BASS_ERROR_ILLPARAM);
        return 0;
    }
    platform::audio::SourceBytes bytes;
    HSAMPLE sample = 0;
    if (!mem) {
        // Measured from the file's head, not read whole and decoded, where
        // the header tells all: the game loads all its effects in one frame,
        // and reading and decoding each would take tens of milliseconds.
        constexpr size_t kHeadBytes = 4096;
        const char* path = static_cast<const char*>(file);
        size_t whole = 0;
        platform::audio::SoundShape shape;
        if (!Record(platform::audio::ReadSourceHead(path, offset, length, kHeadBytes, &bytes, &whole))) return 0;
        if (!platform::audio::ReadPlainWavShape(bytes.data, bytes.size, whole, &shape) &&
            (!Record(platform::audio::ReadSourceBytes(false, file, offset, length, &bytes)) ||
             !Record(platform::audio::ReadSoundShape(bytes.data, bytes.size, &shape)))) {
            return 0;
        }
        if (!Record(mixer->AddRestingSample(shape, max, flags, &sample))) return 0;
        TheOutput().from_files[sample] = {path, offset, length};
        return sample;
    }
    if (!Record(platform::audio::ReadSourceBytes(mem, file, offset, length, &bytes))) return 0;
    std::shared_ptr<const platform::audio::PcmSound> pcm;
    if (!Record(TheOutput().sounds.Decode(bytes.data, bytes.size, &pcm))) return 0;
    if (!Record(mixer->AddSample(std::move(pcm), max, flags, &sample))) return 0;
    return sample;
}

bool BASS_SampleFree(HSAMPLE sample) {
    TheOutput().from_files.erase(sample);
    Mixer* mixer = MixerOrFail();
    return mixer != nullptr && Record(mixer->FreeSample(sample));
}

bool BASS_SampleGetInfo(HSAMPLE sample, BASS_SAMPLE* info) {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return false;
    if (info == nullptr) return Record(BASS_ERROR_ILLPARAM);
    return Record(mixer->GetSampleInfo(sample, info));
}

bool BASS_SampleSetInfo(HSAMPLE sample, const BASS_SAMPLE* info) {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return false;
    if (info == nullptr) return Record(BASS_ERROR_ILLPARAM);
    return Record(mixer->SetSampleInfo(sample, *info));
}

HCHANNEL BASS_SampleGetChannel(HSAMPLE sample, bool onlynew) {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return 0;
    Output& output = TheOutput();
    auto it = output.from_files.find(sample);
    if (it != output.from_files.end() && mixer->IsResting(sample)) {
        // Decoded here, not in the mixer: the audio thread waits on no file.
        platform::audio::SourceBytes bytes;
        std::shared_ptr<const platform::audio::PcmSound> pcm;
        if (platform::audio::ReadSourceBytes(false, it->second.path.c_str(), it->second.offset, it->second.length,
                                             &bytes) == BASS_OK &&
            output.sounds.Decode(bytes.data, bytes.size, &pcm) == BASS_OK) {
            mixer->WakeSample(sample, std::move(pcm));
        }
    }
    HCHANNEL channel = 0;
    Record(mixer->GetChannel(sample, onlynew, &channel));
    return channel;
}

bool BASS_SampleRest(HSAMPLE sample) {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return false;
    if (TheOutput().from_files.count(sample) == 0) return Record(BASS_OK);  // nothing to read it back from
    return Record(mixer->RestSample(sample));
}

bool BASS_SampleStop(HSAMPLE sample) {
    Mixer* mixer = MixerOrFail();
    return mixer != nullptr && Record(mixer->StopSample(sample));
}

HMUSIC BASS_MusicLoad(bool mem, const void* file, uint32_t offset, uint32_t length,
                      uint32_t /*flags*/, uint32_t /*freq*/) {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return 0;
    platform::audio::SourceBytes bytes;
    if (!Record(platform::audio::ReadSourceBytes(mem, file, offset, length, &bytes))) return 0;
    int error = BASS_OK;
    auto music =
        platform::audio::TrackerMusic::Load(bytes.data, bytes.size, mixer->OutputRate(), &error);
    if (!Record(error)) return 0;
    HMUSIC handle = 0;
    Record(mixer->AddMusic(std::move(music), &handle));
    return handle;
}

bool BASS_MusicFree(HMUSIC music) {
    Mixer* mixer = MixerOrFail();
    return mixer != nullptr && Record(mixer->FreeMusic(music));
}

bool BASS_ChannelPlay(uint32_t handle, bool restart) {
    Mixer* mixer = MixerOrFail();
    return mixer != nullptr && Record(mixer->Play(handle, restart));
}

bool BASS_ChannelStop(uint32_t handle) {
    Mixer* mixer = MixerOrFail();
    return mixer != nullptr && Record(mixer->Stop(handle));
}

bool BASS_ChannelPause(uint32_t handle) {
    Mixer* mixer = MixerOrFail();
    return mixer != nullptr && Record(mixer->Pause(handle));
}

uint32_t BASS_ChannelIsActive(uint32_t handle) {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return BASS_ACTIVE_STOPPED;
    uint32_t state = BASS_ACTIVE_STOPPED;
    Record(mixer->IsActive(handle, &state));
    return state;
}

bool BASS_ChannelSetAttributes(uint32_t handle, int freq, int volume, int pan) {
    Mixer* mixer = MixerOrFail();
    return mixer != nullptr && Record(mixer->SetAttributes(handle, freq, volume, pan));
}

bool BASS_ChannelGetAttributes(uint32_t handle, uint32_t* freq, uint32_t* volume, int* pan) {
    Mixer* mixer = MixerOrFail();
    return mixer != nullptr && Record(mixer->GetAttributes(handle, freq, volume, pan));
}

bool BASS_ChannelSlideAttributes(uint32_t handle, int freq, int volume, int pan,
                                 uint32_t time_ms) {
    Mixer* mixer = MixerOrFail();
    return mixer != nullptr && Record(mixer->Slide(handle, freq, volume, pan, time_ms));
}

uint32_t BASS_ChannelIsSliding(uint32_t handle) {
    Mixer* mixer = MixerOrFail();
    if (mixer == nullptr) return 0;
    uint32_t mask = 0;
    Record(mixer->IsSliding(handle, &mask));
    return mask;
}
