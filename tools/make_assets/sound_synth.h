// The pieces the asset tool synthesises sounds with: mono 16-bit WAV files,
// decaying tones, and ProTracker modules of one pattern.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace assets {

constexpr int kSoundRate = 44100;

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Samples in -1..1.
bool WriteWav(const std::string& path, const std::vector<float>& samples);
std::vector<float> Silence(double seconds);
// Adds a decaying tone with a few harmonics, starting at `start` seconds.
void AddTone(std::vector<float>& out, double start, double seconds, double freq, float gain, double decay);

constexpr size_t kModHeaderBytes = 1084;
constexpr size_t kPatternBytes = 64 * 4 * 4;  // rows x channels x cell
void PutBE16(std::vector<uint8_t>& mod, size_t at, size_t value);
// Sample slot 1..31: its header, with the loop the whole sample or none.
void SetModSample(std::vector<uint8_t>& mod, int slot, const char* name, size_t bytes, int volume, bool loop);
// A note in the cell of `row` and `channel` of the first pattern.
void PutNote(std::vector<uint8_t>& mod, int row, int channel, int period, int sample, int effect = 0, int param = 0);

}  // namespace assets
