// Sound effects and music by name from the table SOUNDS: three groups with
// two volume settings, fades, a music switch that crossfades, temporary
// volume ducks, and pause while the window has no focus. Fades and times
// are in milliseconds; a negative fade asks for the default one.
#pragma once

#include <string>

namespace tern_engine {

// Field [2] of a SOUNDS entry. Effects have the sound volume; both kinds of
// music share the music volume and are always loaded together.
enum SoundGroup {
    SOUND_GROUP_EFFECTS = 0,         // sample, up to 3 playbacks at once
    SOUND_GROUP_SAMPLE_MUSIC = 1,    // sample, up to 3 playbacks at once
    SOUND_GROUP_TRACKER_MUSIC = 2,   // tracker module, always looping
};

// Starts the output; false (after one Error line) leaves the game silent.
bool InitSound();
// Closes the output device and forgets every sound, so that no mixing
// thread outlives the engine; part of the engine's shut-down.
void ShutdownSound();
// Stop and go on with all output, for focus loss and gain.
void PauseSound();
void ResumeSound();
// Moves the volume ducks on by the frame time; once per frame.
void UpdateSoundSlides();
// 0..100, also stored in the engine configuration. Setting group 1 or 2
// sets both.
void SetGroupVolume(int group, int volume);
// The game's start-up tuning: the fades used for a negative fade-in or
// fade-out, and whether PlayMusic of the music already playing restarts it.
void SetSoundTuning(int fade_in_default_ms, int fade_out_default_ms, bool music_restart);

// Loads every entry of the group (group 1 or 2: of both).
void LoadSoundGroup(int group);
// The same load spread over calls: loads the group's entries one by one
// until `ms` are spent (one at least), and is true once every entry the
// group had at the first call has been tried; the next call starts anew.
bool LoadSoundGroupWithin(int group, double ms);
// True when the sound is loaded afterwards.
bool LoadSound(const std::string& name);

// For a change of screen: the effects and sample music not sounding now let
// their decoded sound go; each is decoded again when next played.
void RestIdleSounds();

// -1000 is the usual fade argument of callers that want the default.
void PlaySound(const std::string& name, int fade);
// An effect or sample music with its own attributes (no group volume);
// -1000 keeps the sample's volume, pan or frequency.
void PlaySoundEx(const std::string& name, int volume, int pan, int frequency);
void StopSound(const std::string& name, int fade);
// Stops the music that is playing, if any.
void StopMusic(int fade);
// Fades the playing music out and this one in.
void PlayMusic(const std::string& name, int fade_out, int fade_in);
bool IsSoundPlaying(const std::string& name);
// Slides the sound's latest playback to `percent` of its own volume, holds
// it, and slides it back `slide_ms` + `hold_ms` after the call.
void DuckSoundVolume(const std::string& name, int percent, int slide_ms, int hold_ms);

// Test seam: stop the output and forget every sound and setting.
void ResetSoundForTests();

}  // namespace tern_engine
