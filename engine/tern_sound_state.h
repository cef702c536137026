// The sound service's state and the helpers its source files share. Game
// code uses tern_sound.h; tests read the state here.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tern_sound.h"
#include "platform/audio/bass.h"

namespace tern_engine {

// Every message of the service names this source.
constexpr const char* kSoundLogSource = "tern_sound";
constexpr int kSoundGroupCount = 3;

struct SoundRecord {
    int group = 0;
    int volume = 0;        // the sound's own volume from its descriptor
    HSAMPLE sample = 0;    // groups 0 and 1
    HMUSIC music = 0;      // group 2
    HCHANNEL channel = 0;  // latest playback of a sample; 0 before the first
    // Started and not stopped since: a sample that ended by itself keeps it.
    bool playing = false;
};

// A playback turned down for a while, and what it goes back to.
struct DuckEntry {
    HCHANNEL channel = 0;
    int restore_volume = 0;
    int target_volume = 0;
    int slide_ms = 0;
    int hold_ms = 0;  // counted from the end of the first slide
    int elapsed_ms = 0;
};

struct SoundServiceState {
    bool sound_on = false;
    bool music_restart = false;
    bool group_on[kSoundGroupCount] = {};
    int group_volume[kSoundGroupCount] = {};
    int fade_in_default_ms = 5000;
    int fade_out_default_ms = 3000;
    // Loaded sounds; entries are only ever added (resting ones included).
    std::map<std::string, SoundRecord> sounds;
    std::vector<DuckEntry> duck_list;
    // Entries of a group load spread over calls still to load, by group.
    std::map<int, std::vector<std::string>> group_loads_left;
};

extern SoundServiceState SoundState;

// Sample music and tracker music share a volume and load together.
inline bool IsMusicGroup(int group) {
    return group == SOUND_GROUP_SAMPLE_MUSIC || group == SOUND_GROUP_TRACKER_MUSIC;
}
// Whether a sound of `sound_group` is set or loaded with `group`.
inline bool IsInGroup(int sound_group, int group) {
    return sound_group == group || (IsMusicGroup(sound_group) && IsMusicGroup(group));
}

// Group volume times own volume, in 0..100.
int EffectiveVolume(int group_volume, int own_volume);
// The loaded sound, loading it on first use; null when it cannot be loaded.
SoundRecord* FindSound(const std::string& name);
// Puts the volume of the sound in a group at `group_volume` into BASS.
void ApplySoundVolume(const std::string& name, int group_volume);

}  // namespace tern_engine
