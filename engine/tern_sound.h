// Sound effects and music. (Only the calls of start-up, focus and frame exist yet.)
#pragma once
namespace tern_engine {
void InitSound();
void SetGroupVolume(int group, int volume);
void PauseSound();
void ResumeSound();
void UpdateSoundSlides();
}
