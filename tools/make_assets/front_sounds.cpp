/*
 * Synthesizes the interface sounds and one tracker module, then writes them to the game's sounds
 * folder. Filtered noise from Swish serves the windows and slides and is the bed that Scroll adds
 * crackle to, while Notes layers decaying tones for the chimes. DangerModule builds its music byte
 * by byte in memory. WriteFrontSounds fixes the pitches and durations and reports whether all the
 * writes succeeded.
 */
#include "tools/make_assets/front_sounds.h"

#include <cmath>
#include <random>

#include "tools/make_assets/sound_synth.h"

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A rising or falling sweep of soft noise: a window coming or going.
std::vector<float> Swish(bool rising, double seconds) {
    std::vector<float> out = Silence(seconds);
    // Fixed seeds make repeated runs of the tool draw the same noise.
    std::minstd_rand noise(rising ? 3 : 4);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double p = static_cast<double>(i) / static_cast<double>(out.size());
        const double sweep = rising ? p : 1 - p;
        // A one-pole low-pass whose coefficient moves between 0.02 and 0.22: the larger it is, the
        // brighter the noise, so a rising swish opens up and a falling one dulls.
        low += static_cast<float>(0.02 + 0.2 * sweep) * (white(noise) - low);
        // The half-sine envelope starts at zero and fades back towards it, so the sound has no
        // click at either end.
        out[i] = static_cast<float>(std::sin(kPi * p)) * low * 2.5f;
    }
    return out;
}

std::vector<float> Notes(const std::vector<double>& freqs, double step, double length, float gain, double decay) {
    // Starts are one step apart and length is the last note's tail: the bell's four notes need 4 *
    // 0.12 + 1.4 = 1.88 seconds.
    std::vector<float> out = Silence(step * static_cast<double>(freqs.size()) + length);
    for (size_t i = 0; i < freqs.size(); ++i) AddTone(out, step * static_cast<double>(i), length, freqs[i], gain, decay);
    return out;
}

// Paper unrolling: crackle over a low swish.
std::vector<float> Scroll(bool open) {
    std::vector<float> out = Swish(open, 0.5);
    std::minstd_rand rnd(9);
    for (int k = 0; k < 40; ++k) {
        // Keeping 200 samples free leaves room for the 120-sample click; the buffer must be longer
        // than 200 samples.
        const size_t at = rnd() % (out.size() - 200);
        for (size_t i = 0; i < 120; ++i) out[at + i] += 0.25f * std::exp(-static_cast<float>(i) / 30.0f) * ((i % 7) < 3 ? 1 : -1);
    }
    return out;
}

// The danger music: one looping pattern in a minor key over a driving bass.
std::vector<uint8_t> DangerModule() {
    constexpr size_t kLeadBytes = 32, kBassBytes = 64, kDrumBytes = 768;
    // Sample data follows the pattern in slot order, so the sizes here, the slot lengths and the
    // writes below must agree.
    std::vector<uint8_t> mod(kModHeaderBytes + kPatternBytes + kLeadBytes + kBassBytes + kDrumBytes, 0);
    const char title[] = "aurenfield danger";
    for (size_t i = 0; i + 1 < sizeof(title); ++i) mod[i] = static_cast<uint8_t>(title[i]);
    for (int slot = 1; slot <= 31; ++slot) SetModSample(mod, slot, "", 0, 0, false);
    SetModSample(mod, 1, "lead", kLeadBytes, 44, true);
    SetModSample(mod, 2, "bass", kBassBytes, 64, true);
    SetModSample(mod, 3, "drum", kDrumBytes, 48, false);
    // Song length of one position, which plays pattern 0.
    mod[950] = 1;
    mod[951] = 127;
    mod[952] = 0;
    mod[1080] = 'M', mod[1081] = '.', mod[1082] = 'K', mod[1083] = '.';
    // A minor: A-2 C-3 D-3 E-3 F-3 G#-2.
    const int scale[] = {254, 214, 190, 170, 160, 269};
    const int melody[] = {0, 1, 2, 3, 4, 3, 2, 5, 0, 1, 2, 3, 1, 2, 5, 0};
    for (int i = 0; i < 16; ++i) PutNote(mod, 4 * i, 0, scale[melody[i]], 1);
    for (int i = 0; i < 32; ++i) PutNote(mod, 2 * i, 1, i % 8 < 6 ? 508 : 538, 2);
    // Effect 0xC sets the volume: full at 64 on every fourth hit, 36 on the others.
    for (int row = 0; row < 64; row += 4) PutNote(mod, row, 2, 428, 3, 0xC, row % 16 == 0 ? 64 : 36);
    size_t at = kModHeaderBytes + kPatternBytes;
    for (size_t i = 0; i < kLeadBytes; ++i) {
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(static_cast<int>(i * 8) - 128 < 0 ? -40 : 40));
    }
    at += kLeadBytes;
    for (size_t i = 0; i < kBassBytes; ++i) {
        const double saw = 2.0 * static_cast<double>(i) / kBassBytes - 1.0;
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(90 * saw)));
    }
    at += kBassBytes;
    for (size_t i = 0; i < kDrumBytes; ++i) {
        const double t = static_cast<double>(i);
        // Pitch falls from 0.1 cycles per sample to almost nothing at the end; past 800 samples it
        // would climb again.
        const double v = 110 * std::exp(-t / 180.0) * std::sin(2 * kPi * t * (40.0 - t / 40.0) / 400.0);
        mod[at + i] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(v)));
    }
    return mod;
}

}  // namespace

bool WriteFrontSounds(const std::string& game_dir) {
    // game_dir must already end in a separator.
    const std::string dir = game_dir + "sounds/";
    bool ok = true;
    // The write stands left of && so that a failure doesn't skip later files.
    ok = WriteWav(dir + "window_in.wav", Swish(true, 0.45)) && ok;
    ok = WriteWav(dir + "window_out.wav", Swish(false, 0.4)) && ok;
    ok = WriteWav(dir + "scroll_open.wav", Scroll(true)) && ok;
    ok = WriteWav(dir + "scroll_close.wav", Scroll(false)) && ok;
    ok = WriteWav(dir + "slide_in.wav", Swish(true, 0.3)) && ok;
    ok = WriteWav(dir + "slide_out.wav", Swish(false, 0.3)) && ok;
    ok = WriteWav(dir + "tick.wav", Notes({1760}, 0.0, 0.05, 0.35f, 90)) && ok;
    ok = WriteWav(dir + "press.wav", Notes({880, 1320}, 0.03, 0.12, 0.4f, 30)) && ok;
    ok = WriteWav(dir + "bell.wav", Notes({784, 988, 1175, 1568}, 0.12, 1.4, 0.3f, 3)) && ok;
    ok = WriteWav(dir + "sparkle.wav", Notes({2093, 2637, 3136, 2637, 3520}, 0.05, 0.3, 0.15f, 12)) && ok;
    ok = WriteBytes(dir + "music_map_danger.mod", DangerModule()) && ok;
    return ok;
}

}  // namespace assets
