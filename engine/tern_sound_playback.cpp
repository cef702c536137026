// Playing and stopping sounds, and switching the music.
#include <algorithm>
#include <string>

#include "engine/tern_log.h"
#include "engine/tern_sound.h"
#include "engine/tern_sound_state.h"

namespace tern_engine {

namespace {

// What callers pass to mean "leave this attribute as it is".
constexpr int kKeepArgument = -1000;

// The loaded sound, or null after the "not found" line.
SoundRecord* FindSoundOrLog(int line, const std::string& name) {
    SoundRecord* sound = FindSound(name);
    if (sound == nullptr) {
        Log(LOG_ERROR, kSoundLogSource, line, "sound not found [" + name + "]");
    }
    return sound;
}

// Starts `handle` silent and slides it up to `volume`.
void PlayFadingIn(uint32_t handle, bool restart, int volume, int fade_ms) {
    BASS_ChannelSetAttributes(handle, BASS_KEEP_FREQ, 0, BASS_KEEP_PAN);
    BASS_ChannelPlay(handle, restart);
    BASS_ChannelSlideAttributes(handle, BASS_KEEP_FREQ, volume, BASS_KEEP_PAN, static_cast<uint32_t>(fade_ms));
}

// The playing music met last among the loaded sounds; empty when none.
// Only one plays at a time when music is switched with PlayMusic.
std::string FindPlayingMusic() {
    std::string found;
    for (const auto& [name, sound] : SoundState.sounds) {
        if (sound.playing && IsMusicGroup(sound.group)) found = name;
    }
    return found;
}

}  // namespace

void PlaySound(const std::string& name, int fade) {
    SoundRecord* sound = FindSoundOrLog(__LINE__, name);
    if (sound == nullptr || !SoundState.group_on[sound->group]) return;
    const int volume = EffectiveVolume(SoundState.group_volume[sound->group], sound->volume);
    const int start_fade = fade >= 0 ? fade : 0;
    const int fade_time = fade >= 0 ? fade : SoundState.fade_in_default_ms;
    switch (sound->group) {
        case SOUND_GROUP_EFFECTS:
            // An effect fades in only when asked to by a positive fade; with
            // the default it sounds at once.
            sound->channel = BASS_SampleGetChannel(sound->sample, false);
            if (fade_time > 0) {
                PlayFadingIn(sound->channel, false, volume, start_fade);
            } else {
                BASS_ChannelPlay(sound->channel, false);
            }
            break;
        case SOUND_GROUP_SAMPLE_MUSIC:
            sound->channel = BASS_SampleGetChannel(sound->sample, false);
            if (fade_time > 0) {
                PlayFadingIn(sound->channel, true, volume, fade_time);
            } else {
                BASS_ChannelPlay(sound->channel, true);
            }
            break;
        case SOUND_GROUP_TRACKER_MUSIC:
            if (fade_time > 0) {
                PlayFadingIn(sound->music, true, volume, fade_time);
            } else {
                // A music keeps its volume between plays: one stopped during
                // its fade-in would otherwise stay at that volume.
                BASS_ChannelSetAttributes(sound->music, BASS_KEEP_FREQ, volume, BASS_KEEP_PAN);
                BASS_ChannelPlay(sound->music, true);
            }
            break;
    }
    sound->playing = true;
}

void PlaySoundEx(const std::string& name, int volume, int pan, int frequency) {
    SoundRecord* sound = FindSoundOrLog(__LINE__, name);
    if (sound == nullptr) return;
    if (sound->group == SOUND_GROUP_TRACKER_MUSIC || !SoundState.group_on[sound->group]) return;
    if (volume == kKeepArgument) volume = BASS_KEEP_VOLUME;
    if (pan == kKeepArgument) pan = BASS_KEEP_PAN;
    if (frequency == kKeepArgument) frequency = BASS_KEEP_FREQ;
    sound->channel = BASS_SampleGetChannel(sound->sample, false);
    BASS_ChannelSetAttributes(sound->channel, frequency, volume, pan);
    BASS_ChannelPlay(sound->channel, false);
    sound->playing = true;
}

bool IsSoundPlaying(const std::string& name) {
    SoundRecord* sound = FindSoundOrLog(__LINE__, name);
    if (sound == nullptr || !SoundState.group_on[sound->group]) return false;
    const uint32_t handle = sound->group == SOUND_GROUP_TRACKER_MUSIC ? sound->music : sound->channel;
    return BASS_ChannelIsActive(handle) == BASS_ACTIVE_PLAYING;
}

void StopSound(const std::string& name, int fade) {
    SoundRecord* sound = FindSound(name);
    if (sound == nullptr || !sound->playing) return;
    if (fade < 0) fade = SoundState.fade_out_default_ms;
    if (sound->group == SOUND_GROUP_TRACKER_MUSIC) {
        if (fade > 0) {
            BASS_ChannelSlideAttributes(sound->music, BASS_KEEP_FREQ, BASS_FADE_OUT_AND_STOP, BASS_KEEP_PAN,
                                        static_cast<uint32_t>(fade));
        } else {
            BASS_ChannelStop(sound->music);
        }
    } else if (fade < 1) {
        BASS_SampleStop(sound->sample);  // every playback of it
    } else {
        // A duck must not bring the fading playback back up.
        const HCHANNEL channel = sound->channel;
        auto& ducks = SoundState.duck_list;
        ducks.erase(std::remove_if(ducks.begin(), ducks.end(),
                                   [channel](const DuckEntry& duck) { return duck.channel == channel; }),
                    ducks.end());
        // Only the latest playback fades; earlier overlapping ones go on.
        BASS_ChannelSlideAttributes(channel, BASS_KEEP_FREQ, BASS_FADE_OUT_AND_STOP, BASS_KEEP_PAN,
                                    static_cast<uint32_t>(fade));
    }
    sound->playing = false;
}

void StopMusic(int fade) {
    const std::string music = FindPlayingMusic();
    if (!music.empty()) StopSound(music, fade);
}

void PlayMusic(const std::string& name, int fade_out, int fade_in) {
    SoundRecord* sound = FindSoundOrLog(__LINE__, name);
    if (sound == nullptr) return;
    if (!IsMusicGroup(sound->group) || !SoundState.group_on[sound->group]) return;
    if (!sound->playing) {
        StopMusic(fade_out);
        PlaySound(name, fade_in);
    } else if (SoundState.music_restart) {
        // From the beginning, without fades.
        StopSound(name, 0);
        PlaySound(name, 0);
    }
}

}  // namespace tern_engine
