// Start-up, focus, group volumes and tuning of the sound service.
#include "engine/tern_sound.h"

#include <algorithm>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_sound_state.h"

namespace tern_engine {

// Shared by the loading, playback and duck code. Records in its sounds map hold BASS handles,
// which are valid only until BASS_Free.
SoundServiceState SoundState;

namespace {

// Both music groups move together.
void SetGroupOn(int group) {
    SoundState.group_on[group] = true;
    if (IsMusicGroup(group)) {
        SoundState.group_on[SOUND_GROUP_SAMPLE_MUSIC] = true;
        SoundState.group_on[SOUND_GROUP_TRACKER_MUSIC] = true;
    }
}

}  // namespace

// The product is taken in 64 bits, so a large own volume cannot overflow, and is clamped only at
// the end. An own volume above 100 can thus offset a low group: 50 and 150 give 75, while 100 and
// 150 give 100. A negative own volume gives 0.
int EffectiveVolume(int group_volume, int own_volume) {
    const long long v = static_cast<long long>(std::clamp(group_volume, 0, 100)) * own_volume / 100;
    return static_cast<int>(std::clamp<long long>(v, 0, 100));
}

bool InitSound() {
    SoundState.sound_on = true;
    SoundState.group_volume[SOUND_GROUP_EFFECTS] = EngineConfig.sound_volume;
    // All volumes must be set before the loop below: SetGroupVolume writes both settings back to
    // EngineConfig, so group 0's turn already stores the music volume found here.
    SoundState.group_volume[SOUND_GROUP_SAMPLE_MUSIC] = EngineConfig.music_volume;
    SoundState.group_volume[SOUND_GROUP_TRACKER_MUSIC] = 100;

    if (BASS_GetVersion() != BASS_VERSION_2_1) {
        SoundState.sound_on = false;
        Log(LOG_ERROR, kSoundLogSource, __LINE__, "BASS version 2.1 was not loaded. Incorrect BASS.DLL");
        return false;
    }
    if (!BASS_Init(1, 44100, 0, GetWindowHandle(), nullptr)) {
        SoundState.sound_on = false;
        LogFormat(LOG_ERROR, kSoundLogSource, __LINE__,
                  boost::format("BASS was not initialized, BASS errorcode is %1%") % BASS_ErrorGetCode());
        return false;
    }
    if (!BASS_Start()) {
        // The device is already open at this point, so it is closed again before giving up.
        BASS_Free();
        SoundState.sound_on = false;
        Log(LOG_ERROR, kSoundLogSource, __LINE__, "BASS_Start failed");
        return false;
    }
    // Group 1's volume reaches group 2 before group 2's own turn, so both
    // music groups end with the music volume.
    for (int group = 0; group < kSoundGroupCount; ++group) {
        SetGroupVolume(group, SoundState.group_volume[group]);
        SetGroupOn(group);
    }
    return true;
}

void ShutdownSound() {
    // BASS_Free releases the samples and musics with the device, so the records are simply
    // dropped. With sound_on false, LoadSound refuses to load them again.
    if (SoundState.sound_on) BASS_Free();
    SoundState.sound_on = false;
    SoundState.sounds.clear();
    SoundState.duck_list.clear();
}

void PauseSound() {
    if (SoundState.sound_on) BASS_Pause();
}

void ResumeSound() {
    if (SoundState.sound_on) BASS_Start();
}

void SetGroupVolume(int group, int volume) {
    // Only the three groups have a volume to hold.
    if (group < 0 || group >= kSoundGroupCount) return;
    const int clamped = std::clamp(volume, 0, 100);
    SoundState.group_volume[group] = clamped;
    if (IsMusicGroup(group)) {
        SoundState.group_volume[SOUND_GROUP_SAMPLE_MUSIC] = clamped;
        SoundState.group_volume[SOUND_GROUP_TRACKER_MUSIC] = clamped;
    }
    for (const auto& [name, sound] : SoundState.sounds) {
        // Each name is already in the map, so the lookup in ApplySoundVolume loads nothing and
        // cannot change the map during this loop.
        if (IsInGroup(sound.group, group)) ApplySoundVolume(name, clamped);
    }
    EngineConfig.sound_volume = SoundState.group_volume[SOUND_GROUP_EFFECTS];
    EngineConfig.music_volume = SoundState.group_volume[SOUND_GROUP_SAMPLE_MUSIC];
}

// Read at each play or stop, so new values count from the next one on.
void SetSoundTuning(int fade_in_default_ms, int fade_out_default_ms, bool music_restart) {
    SoundState.fade_in_default_ms = fade_in_default_ms;
    SoundState.fade_out_default_ms = fade_out_default_ms;
    SoundState.music_restart = music_restart;
}

void ApplySoundVolume(const std::string& name, int group_volume) {
    // LoadSound stores its record before calling here; otherwise this lookup would start loading
    // the same sound again.
    SoundRecord* sound = FindSound(name);
    if (sound == nullptr) return;
    const int volume = EffectiveVolume(group_volume, sound->volume);
    if (sound->group == SOUND_GROUP_TRACKER_MUSIC) {
        BASS_ChannelSetAttributes(sound->music, BASS_KEEP_FREQ, volume, BASS_KEEP_PAN);
        return;
    }
    // New playbacks take the sample's default volume; effects already
    // sounding keep theirs, the sample music follows at once.
    BASS_SAMPLE info;
    // Read first and written back whole, so the other sample settings, such as the centred pan,
    // survive.
    if (!BASS_SampleGetInfo(sound->sample, &info)) return;
    info.volume = static_cast<uint32_t>(volume);
    if (!BASS_SampleSetInfo(sound->sample, &info)) return;
    if (sound->group == SOUND_GROUP_SAMPLE_MUSIC && sound->playing) {
        BASS_ChannelSetAttributes(sound->channel, BASS_KEEP_FREQ, volume, BASS_KEEP_PAN);
    }
}

void ResetSoundForTests() {
    BASS_Free();
    // Unlike ShutdownSound, this also resets volumes, group switches, tuning and unfinished group
    // loads.
    SoundState = SoundServiceState();
}

}  // namespace tern_engine
