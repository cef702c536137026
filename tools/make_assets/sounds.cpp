#include "tools/make_assets/sounds.h"
#include "tools/make_assets/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

namespace assets {

namespace {
constexpr int kRate = kSoundRate;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// ---- WAV ----

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// Mono 16-bit PCM; samples in -1..1.
bool WriteWav(const std::string& path, const std::vector<float>& samples) {
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
    PutLE(wav, 36 + data_bytes, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(c));
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, 1, 2);  // mono
    PutLE(wav, kRate, 4);
    PutLE(wav, kRate * 2, 4);
    PutLE(wav, 2, 2);
    PutLE(wav, 16, 2);
    for (char c : std::string("data")) wav.push_back(static_cast<uint8_t>(c));
    PutLE(wav, data_bytes, 4);
    for (float s : samples) {
        const float clamped = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
        PutLE(wav, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))), 2);
    }
    return WriteBytes(path, wav);
}

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// Adds a decaying tone with a few harmonics, starting at `start` seconds.
void AddTone(std::vector<float>& out, double start, double seconds, double freq, float gain, double decay) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.005);  // no click at the onset
        const double release = std::min(1.0, (seconds - t) / 0.02);  // none at the end either
        const double env = attack * release * std::exp(-t * decay);
        const double wave = std::sin(2 * kPi * freq * t) + 0.3 * std::sin(4 * kPi * freq * t) +
                            0.1 * std::sin(6 * kPi * freq * t);
        out[first + i] += static_cast<float>(gain * env * wave / 1.4);
    }
}

namespace {

// A short tick for buttons.
std::vector<float> Click() {
    std::vector<float> out = Silence(0.04);
    AddTone(out, 0, 0.04, 2200, 0.6f, 120);
    AddTone(out, 0, 0.04, 3300, 0.3f, 160);
    return out;
}

// Three bell notes rising.
std::vector<float> Chime() {
    std::vector<float> out = Silence(1.2);
    AddTone(out, 0.00, 1.0, 1046.5, 0.35f, 4);
    AddTone(out, 0.08, 1.0, 1318.5, 0.30f, 4);
    AddTone(out, 0.16, 1.0, 1568.0, 0.30f, 4);
    return out;
}

// Noise through a low-pass whose cutoff sweeps up and down, swelling and
// fading: the rush of a passing cloud.
std::vector<float> Whoosh() {
    std::vector<float> out = Silence(0.7);
    std::minstd_rand noise(7);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double p = static_cast<double>(i) / static_cast<double>(out.size());
        const double swell = std::sin(kPi * p);
        const float cutoff = static_cast<float>(0.02 + 0.25 * swell);
        low += cutoff * (white(noise) - low);
        out[i] = static_cast<float>(swell * swell) * low;
    }
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    for (float& s : out) s *= 0.7f / peak;
    return out;
}

// Four seconds at 120 beats a minute that loop without a seam: a drone of
// whole cycles under arpeggio notes that die away inside their beat.
std::vector<float> MenuMusic() {
    std::vector<float> out = Silence(4.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(0.12 * std::sin(2 * kPi * 110.0 * t));  // 440 whole cycles
    }
    const double notes[] = {261.6, 329.6, 392.0, 523.3, 392.0, 329.6, 293.7, 392.0};
    for (int beat = 0; beat < 8; ++beat) AddTone(out, beat * 0.5, 0.48, notes[beat], 0.35f, 5);
    return out;
}

}  // namespace

// ---- ProTracker module ----

void PutBE16(std::vector<uint8_t>& mod, size_t at, size_t value) {
    mod[at] = static_cast<uint8_t>(value >> 8);
    mod[at + 1] = static_cast<uint8_t>(value & 0xFF);
}

// Sample slot 1..31: its header, with the loop the whole sample or none.
void SetModSample(std::vector<uint8_t>& mod, int slot, const char* name, size_t bytes, int volume, bool loop) {
    const size_t at = 20 + 30 * static_cast<size_t>(slot - 1);
    for (size_t i = 0; i < 22 && name[i] != 0; ++i) mod[at + i] = static_cast<uint8_t>(name[i]);
    PutBE16(mod, at + 22, bytes / 2);
    mod[at + 25] = static_cast<uint8_t>(volume);
    PutBE16(mod, at + 26, 0);
    PutBE16(mod, at + 28, loop ? bytes / 2 : 1);  // a length of one word means no loop
}

// A note in the cell of `row` and `channel` of the first pattern.
void PutNote(std::vector<uint8_t>& mod, int row, int channel, int period, int sample, int effect, int param) {
    const size_t at = kModHeaderBytes + (static_cast<size_t>(row) * 4 + static_cast<size_t>(channel)) * 4;
    mod[at] = static_cast<uint8_t>((sample & 0xF0) | ((period >> 8) & 0x0F));
    mod[at + 1] = static_cast<uint8_t>(period & 0xFF);
    mod[at + 2] = static_cast<uint8_t>(((sample & 0x0F) << 4) | (effect & 0x0F));
    mod[at + 3] = static_cast<uint8_t>(param);
}

namespace {

// One pattern of 64 rows (about 7.7 s at the default tempo) that the
// player loops: a lead, a bass and a hi-hat on three of the four channels.
std::vector<uint8_t> MapMusicModule() {
    constexpr size_t kLeadBytes = 32, kBassBytes = 64, kHatBytes = 512;
    std::vector<uint8_t> mod(kModHeaderBytes + kPatternBytes + kLeadBytes + kBassBytes + kHatBytes, 0);
    const char title[] = "aurenfield map";
    for (size_t i = 0; i + 1 < sizeof(title); ++i) mod[i] = static_cast<uint8_t>(title[i]);
    for (int slot = 1; slot <= 31; ++slot) SetModSample(mod, slot, "", 0, 0, false);
    SetModSample(mod, 1, "lead", kLeadBytes, 48, true);
    SetModSample(mod, 2, "bass", kBassBytes, 64, true);
    SetModSample(mod, 3, "hat", kHatBytes, 32, false);
    mod[950] = 1;    // song length: one order
    mod[951] = 127;  // restart byte as trackers write it
    mod[952] = 0;    // order 0 plays pattern 0
    mod[1080] = 'M', mod[1081] = '.', mod[1082] = 'K', mod[1083] = '.';

    // Periods of C-2 D-2 E-2 G-2 A-2 C-3 (a pentatonic scale).
    const int scale[] = {428, 381, 339, 285, 254, 214};
    const int melody[] = {0, 2, 3, 4, 3, 2, 1, 0, 2, 3, 5, 4, 3, 2, 3, 1,
                          0, 2, 3, 4, 5, 4, 3, 2, 1, 2, 3, 2, 1, 0, 1, 0};
    for (int i = 0; i < 32; ++i) PutNote(mod, 2 * i, 0, scale[melody[i]], 1);
    const int bass[] = {856, 856, 678, 570, 856, 856, 762, 570};  // C-1 C-1 E-1 G-1 C-1 C-1 D-1 G-1
    for (int i = 0; i < 8; ++i) PutNote(mod, 8 * i, 1, bass[i], 2);
    for (int row = 0; row < 64; row += 4) PutNote(mod, row, 2, 214, 3, 0xC, row % 8 == 0 ? 40 : 24);

    // Signed 8-bit sample data: a soft square, a sine, decaying noise.
    size_t at = kModHeaderBytes + kPatternBytes;
    for (size_t i = 0; i < kLeadBytes; ++i) mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(i < kLeadBytes / 2 ? 48 : -48));
    at += kLeadBytes;
    for (size_t i = 0; i < kBassBytes; ++i) {
        const double s = std::sin(2 * kPi * static_cast<double>(i) / kBassBytes);
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(100 * s)));
    }
    at += kBassBytes;
    std::minstd_rand noise(11);
    for (size_t i = 0; i < kHatBytes; ++i) {
        const double env = std::exp(-static_cast<double>(i) / 90.0);
        const int value = static_cast<int>(noise() % 201) - 100;
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(value * env)));
    }
    return mod;
}

}  // namespace

bool WriteSounds(const std::string& game_dir) {
    const std::string dir = game_dir + "sounds/";
    bool ok = true;
    ok = WriteWav(dir + "click.wav", Click()) && ok;
    ok = WriteWav(dir + "chime.wav", Chime()) && ok;
    ok = WriteWav(dir + "whoosh.wav", Whoosh()) && ok;
    ok = WriteWav(dir + "music_menu.wav", MenuMusic()) && ok;
    ok = WriteBytes(dir + "music_map.mod", MapMusicModule()) && ok;
    return ok;
}

// For the other asset writers that synthesise sounds.
std::vector<float> SynthSilence(double seconds) { return Silence(seconds); }
void SynthTone(std::vector<float>& out, double start, double seconds, double freq, float gain, double decay) {
    AddTone(out, start, seconds, freq, gain, decay);
}
bool WriteWavFile(const std::string& path, const std::vector<float>& samples) { return WriteWav(path, samples); }

}  // namespace assets
