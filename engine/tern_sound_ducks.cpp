// Volume ducks: a playback turned down for a while (under a voice or a
// jingle, say) that comes back by itself, timed by the game's frames.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_sound.h"
#include "engine/tern_sound_state.h"

namespace tern_engine {

namespace {

// BASS times are unsigned: a negative slide is an immediate one.
uint32_t SlideTime(int ms) { return static_cast<uint32_t>(std::max(ms, 0)); }

bool IsOver(const DuckEntry& duck) {
    return static_cast<int64_t>(duck.elapsed_ms) >= static_cast<int64_t>(duck.slide_ms) + duck.hold_ms;
}

}  // namespace

void DuckSoundVolume(const std::string& name, int percent, int slide_ms, int hold_ms) {
    SoundRecord* sound = FindSound(name);
    if (sound == nullptr) return;
    DuckEntry duck;
    duck.channel = sound->channel;  // none for a tracker music, which then stays as it is
    duck.restore_volume = EffectiveVolume(SoundState.group_volume[sound->group], sound->volume);
    // Of the sound's own volume: the group volume does not enter.
    const int64_t target = static_cast<int64_t>(sound->volume) * std::clamp(percent, 0, 100) / 100;
    duck.target_volume = static_cast<int>(std::clamp<int64_t>(target, 0, 100));
    duck.slide_ms = slide_ms;
    duck.hold_ms = hold_ms;
    SoundState.duck_list.push_back(duck);
    BASS_ChannelSlideAttributes(duck.channel, BASS_KEEP_FREQ, duck.target_volume, BASS_KEEP_PAN, SlideTime(slide_ms));
}

void UpdateSoundSlides() {
    const int frame_ms = GetFrameDeltaMs();
    auto& ducks = SoundState.duck_list;
    for (DuckEntry& duck : ducks) {
        duck.elapsed_ms += frame_ms;
        if (IsOver(duck)) {
            BASS_ChannelSlideAttributes(duck.channel, BASS_KEEP_FREQ, duck.restore_volume, BASS_KEEP_PAN,
                                        SlideTime(duck.slide_ms));
        }
    }
    ducks.erase(std::remove_if(ducks.begin(), ducks.end(), IsOver), ducks.end());
}

}  // namespace tern_engine
