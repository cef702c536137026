/*
 * Builds short effects as float samples at kSoundRate and one tracker module as raw bytes, then
 * saves them under the game's sounds folder. The helpers return whole buffers and touch no files;
 * WriteShopSounds passes them to WriteWav, which clamps to -1..1, or WriteBytes. Random generators
 * are local with fixed seeds, so no sound depends on the order of the calls.
 */
#include "tools/make_assets/shop_sounds.h"

#include <cmath>
#include <random>

#include "tools/make_assets/sound_synth.h"

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Notes start `step` apart and mix where `length` exceeds it, so `gain` must leave room for the
// overlap. Six notes at 0.06 with length 0.08 give 0.44 s, the last ending at 0.38.
std::vector<float> Notes(const std::vector<double>& freqs, double step, double length, float gain, double decay) {
    std::vector<float> out = Silence(step * static_cast<double>(freqs.size()) + length);
    for (size_t i = 0; i < freqs.size(); ++i) AddTone(out, step * static_cast<double>(i), length, freqs[i], gain, decay);
    return out;
}

// Air moving past: noise whose pitch rises (coming) or falls (going).
std::vector<float> Whoosh(bool rising, double seconds) {
    std::vector<float> out = Silence(seconds);
    std::minstd_rand noise(rising ? 21 : 22);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double p = static_cast<double>(i) / static_cast<double>(out.size());
        // A one-pole low-pass: the factor slides between 0.03 (dull) and 0.33 (bright), and `low`
        // carries the filter's state from sample to sample.
        low += static_cast<float>(0.03 + 0.3 * (rising ? p : 1 - p)) * (white(noise) - low);
        // The half sine starts at zero and fades back to it, so neither end clicks.
        out[i] = static_cast<float>(std::sin(kPi * p)) * low * 2.2f;
    }
    return out;
}

// A low square buzz: not enough gold.
std::vector<float> Buzz() {
    std::vector<float> out = Silence(0.28);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double sq = std::sin(2 * kPi * 110 * t) > 0 ? 1 : -1;
        out[i] = static_cast<float>(0.22 * sq * std::exp(-t * 4));
    }
    return out;
}

// A pop and a crackle: a firework bursting, pitched by `seed`.
std::vector<float> Pop(int seed) {
    std::vector<float> out = Silence(0.9);
    std::minstd_rand rnd(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    // The burst is over after 2400 samples, about 54 ms, before the earliest crackle at 3000.
    for (size_t i = 0; i < 2400; ++i) out[i] += 0.7f * white(rnd) * std::exp(-static_cast<float>(i) / 500.0f);
    for (int k = 0; k < 60; ++k) {
        // Of 39690 samples the latest start is 39389, so a 200-sample crackle ends at 39588,
        // inside the buffer.
        const size_t at = 3000 + rnd() % (out.size() - 3300);
        for (size_t i = 0; i < 200; ++i) out[at + i] += 0.12f * white(rnd) * std::exp(-static_cast<float>(i) / 50.0f);
    }
    return out;
}

// The trophy room's music: a bright looping pattern in C major.
std::vector<uint8_t> HeroModule() {
    constexpr size_t kLeadBytes = 32, kBassBytes = 64, kDrumBytes = 768;
    std::vector<uint8_t> mod(kModHeaderBytes + kPatternBytes + kLeadBytes + kBassBytes + kDrumBytes, 0);
    const char title[] = "aurenfield heroes";
    for (size_t i = 0; i + 1 < sizeof(title); ++i) mod[i] = static_cast<uint8_t>(title[i]);
    // Unused slots still need a loop length of one word, which the zeroed buffer lacks. This must
    // run before slots 1 to 3 get their real headers.
    for (int slot = 1; slot <= 31; ++slot) SetModSample(mod, slot, "", 0, 0, false);
    SetModSample(mod, 1, "lead", kLeadBytes, 40, true);
    SetModSample(mod, 2, "bass", kBassBytes, 56, true);
    SetModSample(mod, 3, "drum", kDrumBytes, 40, false);
    mod[950] = 1;
    mod[951] = 127;
    mod[952] = 0;
    mod[1080] = 'M', mod[1081] = '.', mod[1082] = 'K', mod[1083] = '.';
    // C major: C-3 D-3 E-3 F-3 G-3 A-3 C-4.
    const int scale[] = {214, 190, 170, 160, 143, 127, 107};
    const int melody[] = {0, 2, 4, 6, 5, 4, 2, 4, 3, 5, 4, 2, 1, 2, 0, 4};
    for (int i = 0; i < 16; ++i) PutNote(mod, 4 * i, 0, scale[melody[i]], 1);
    const int bass[] = {428, 428, 320, 320, 360, 360, 286, 320};
    // Each bass entry lasts four notes, or 8 rows, so the eight entries fill the 64 rows exactly.
    for (int i = 0; i < 32; ++i) PutNote(mod, 2 * i, 1, bass[(i / 4) % 8], 2);
    // Effect 0xC sets the note's volume: 48 on rows 0 and 32, 28 on the other hits.
    for (int row = 0; row < 64; row += 8) PutNote(mod, row, 2, 428, 3, 0xC, row % 32 == 0 ? 48 : 28);
    // Headers hold lengths but no offsets, so the sample data must follow in slot order: lead,
    // bass, drum.
    size_t at = kModHeaderBytes + kPatternBytes;
    for (size_t i = 0; i < kLeadBytes; ++i) {
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(60 * std::sin(2 * kPi * i / kLeadBytes))));
    }
    at += kLeadBytes;
    for (size_t i = 0; i < kBassBytes; ++i) {
        // A triangle from -1 at i = 0 to 1 at i = 32 and back, one cycle per loop.
        const double tri = 1.0 - 4.0 * std::fabs(static_cast<double>(i) / kBassBytes - 0.5);
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(80 * tri)));
    }
    at += kBassBytes;
    for (size_t i = 0; i < kDrumBytes; ++i) {
        const double t = static_cast<double>(i);
        // The pitch falls from 0.1 cycles a sample towards zero at t = 800; a drum longer than
        // that would sweep up again.
        const double v = 90 * std::exp(-t / 160.0) * std::sin(2 * kPi * t * (40.0 - t / 40.0) / 400.0);
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(v)));
    }
    return mod;
}

}  // namespace

bool WriteShopSounds(const std::string& game_dir) {
    const std::string dir = game_dir + "sounds/";
    bool ok = true;
    // The call stands before `&& ok` so that one failed file doesn't stop the rest from being
    // written.
    ok = WriteWav(dir + "gold_up.wav", Notes({1568, 1760, 1976, 2093, 2349, 2637}, 0.06, 0.08, 0.18f, 40)) && ok;
    ok = WriteWav(dir + "gold_down.wav", Notes({2637, 2349, 2093, 1976, 1760, 1568}, 0.06, 0.08, 0.18f, 40)) && ok;
    ok = WriteWav(dir + "fly_out.wav", Whoosh(true, 0.5)) && ok;
    ok = WriteWav(dir + "fly_back.wav", Whoosh(false, 0.45)) && ok;
    ok = WriteWav(dir + "no_money.wav", Buzz()) && ok;
    ok = WriteWav(dir + "reel_chime.wav", Notes({1047, 1319, 1568}, 0.07, 0.5, 0.22f, 8)) && ok;
    ok = WriteWav(dir + "fanfare.wav", Notes({523, 659, 784, 1047, 784, 1047}, 0.13, 0.7, 0.25f, 4)) && ok;
    ok = WriteWav(dir + "trophy_up.wav", Notes({784, 988, 1175, 1568, 1976}, 0.08, 0.9, 0.2f, 5)) && ok;
    for (int k = 1; k <= 3; ++k) ok = WriteWav(dir + "firework_" + std::to_string(k) + ".wav", Pop(30 + k)) && ok;
    ok = WriteBytes(dir + "music_hero.mod", HeroModule()) && ok;
    return ok;
}

}  // namespace assets
