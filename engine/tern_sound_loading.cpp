// Loading sounds from their SOUNDS descriptors, one at a time or by group.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_sound.h"
#include "engine/tern_sound_state.h"
#include "engine/tern_time_budget.h"

namespace tern_engine {

namespace {

constexpr uint32_t kSamplePlaybacks = 3;
constexpr int kCentrePan = 0;
// Loop, ramp, surround, surround 2 and FastTracker 2 MOD playback.
constexpr uint32_t kMusicFlags = 0x3A04;

struct SoundDescriptor {
    std::string file;
    int group = 0;
    bool loop = false;
    int volume = 0;
};

// False when SOUNDS has no table under the name.
bool ReadDescriptor(const std::string& name, SoundDescriptor* out) {
    Lua::StackValue table = Lua::GetEngineState()->GetGlobal("SOUNDS");
    if (!table.IsTable()) return false;
    Lua::StackValue entry = table[name];
    if (!entry.IsTable()) return false;
    out->file = entry[1].ToString();
    out->group = entry[2].ToInt();
    out->loop = entry[3].ToBool();
    out->volume = entry[4].ToInt();
    return true;
}

void LogLoadFailure(int line, const char* call, const std::string& name) {
    LogFormat(LOG_ERROR, kSoundLogSource, line,
              boost::format("%1% failed, BASS errorcode is %2%. Sound [%3%] has not been loaded") % call %
                  BASS_ErrorGetCode() % name);
}

// The sample with at most three playbacks, a fourth taking over the one
// that has played longest, centred; 0 after logging why not. (Our output
// has no 3-D mode, so there is none to switch off.)
HSAMPLE LoadSample(const std::string& name, const SoundDescriptor& d) {
    const uint32_t flags = BASS_SAMPLE_OVER_POS | (d.loop ? BASS_SAMPLE_LOOP : 0);
    const HSAMPLE sample = BASS_SampleLoad(false, d.file.c_str(), 0, 0, kSamplePlaybacks, flags);
    if (sample == 0) {
        LogLoadFailure(__LINE__, "BASS_SampleLoad", name);
        return 0;
    }
    // The name stays unloaded and the next use tries again: free this copy.
    BASS_SAMPLE info;
    if (!BASS_SampleGetInfo(sample, &info)) {
        LogLoadFailure(__LINE__, "BASS_SampleGetInfo", name);
        BASS_SampleFree(sample);
        return 0;
    }
    info.pan = kCentrePan;
    if (!BASS_SampleSetInfo(sample, &info)) {
        LogLoadFailure(__LINE__, "BASS_SampleSetInfo", name);
        BASS_SampleFree(sample);
        return 0;
    }
    return sample;
}

}  // namespace

bool LoadSound(const std::string& name) {
    if (!SoundState.sound_on) return false;
    if (SoundState.sounds.count(name) != 0) {
        LogFormat(LOG_NOTICE, kSoundLogSource, __LINE__, boost::format("sound [%1%] already loaded") % name);
        return true;
    }
    SoundDescriptor d;
    if (!ReadDescriptor(name, &d)) {
        LogFormat(LOG_ERROR, kSoundLogSource, __LINE__, boost::format("No such sound desriptor [%1%]") % name);
        return false;
    }
    SoundRecord record;
    record.group = d.group;
    record.volume = d.volume;
    switch (d.group) {
        case SOUND_GROUP_EFFECTS:
        case SOUND_GROUP_SAMPLE_MUSIC:
            record.sample = LoadSample(name, d);
            if (record.sample == 0) return false;
            break;
        case SOUND_GROUP_TRACKER_MUSIC:
            record.music = BASS_MusicLoad(false, d.file.c_str(), 0, 0, kMusicFlags, 0);
            if (record.music == 0) {
                LogLoadFailure(__LINE__, "BASS_MusicLoad", name);
                return false;
            }
            break;
        default:
            // Nothing was loaded, so this is a failure and says so.
            LogFormat(LOG_ERROR, kSoundLogSource, __LINE__,
                      boost::format("Unknown sound group %1%. Sound [%2%] has not been loaded") % d.group % name);
            return false;
    }
    SoundState.sounds[name] = record;
    ApplySoundVolume(name, SoundState.group_volume[d.group]);
    return true;
}

namespace {

// The names of the group's entries in SOUNDS, in the table's order.
std::vector<std::string> GroupEntries(int group) {
    std::vector<std::string> in_group;
    Lua::StackValue table = Lua::GetEngineState()->GetGlobal("SOUNDS");
    if (!table.IsTable()) {
        Log(LOG_ERROR, kSoundLogSource, __LINE__, "descriptor table [SOUNDS] not found");
        return in_group;
    }
    for (const std::string& name : table.Keys()) {
        Lua::StackValue entry = table[name];
        // An entry that is no table belongs to no group.
        if (entry.IsTable() && IsInGroup(entry[2].ToInt(), group)) in_group.push_back(name);
    }
    return in_group;
}

}  // namespace

void LoadSoundGroup(int group) {
    for (const std::string& name : GroupEntries(group)) LoadSound(name);
}

bool LoadSoundGroupWithin(int group, double ms) {
    auto under_way = SoundState.group_loads_left.find(group);
    if (under_way == SoundState.group_loads_left.end()) {
        std::vector<std::string> left = GroupEntries(group);
        // Loaded from the back: in the table's order, as a whole load.
        std::reverse(left.begin(), left.end());
        under_way = SoundState.group_loads_left.emplace(group, std::move(left)).first;
    }
    std::vector<std::string>& left = under_way->second;
    const TimeBudget budget(ms);
    while (!left.empty()) {
        const std::string name = left.back();
        left.pop_back();
        // Loaded since (played, or by another group's load): nothing to say.
        if (SoundState.sounds.count(name) == 0) LoadSound(name);
        if (budget.Spent()) break;
    }
    if (!left.empty()) return false;
    SoundState.group_loads_left.erase(under_way);
    return true;
}

void RestIdleSounds() {
    if (!SoundState.sound_on) return;
    for (const auto& [name, sound] : SoundState.sounds) {
        if (sound.sample != 0) BASS_SampleRest(sound.sample);
    }
}

SoundRecord* FindSound(const std::string& name) {
    auto it = SoundState.sounds.find(name);
    if (it == SoundState.sounds.end()) {
        if (!LoadSound(name)) return nullptr;
        it = SoundState.sounds.find(name);
        if (it == SoundState.sounds.end()) return nullptr;
    }
    return &it->second;
}

}  // namespace tern_engine
