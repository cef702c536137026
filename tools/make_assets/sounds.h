// The demo sounds, synthesised: WAV effects and a looping WAV music, and a
// small ProTracker module for the tracker-music path.
#pragma once

#include <string>
#include <vector>

namespace assets {
// Writes them into <game_dir>sounds/; false when a file could not be written.
bool WriteSounds(const std::string& game_dir);

// The synthesis helpers, for other writers: silence of a length, a decaying
// tone with harmonics added at a time, and a mono 16-bit WAV at 44.1 kHz.
std::vector<float> SynthSilence(double seconds);
void SynthTone(std::vector<float>& out, double start, double seconds, double freq, float gain, double decay);
bool WriteWavFile(const std::string& path, const std::vector<float>& samples);
}
