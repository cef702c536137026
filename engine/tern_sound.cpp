#include "engine/tern_sound.h"

#include "engine/tern_config.h"

namespace tern_engine {
void InitSound() {}
// Group 0 has the sound volume, groups 1 and 2 the music volume.
void SetGroupVolume(int group, int volume) {
    if (group == 0) EngineConfig.sound_volume = volume;
    if (group == 1 || group == 2) EngineConfig.music_volume = volume;
}
void PauseSound() {}
void ResumeSound() {}
void UpdateSoundSlides() {}
}  // namespace tern_engine
