// Rate, volume and pan of one playing channel, and their linear slides.
// Slides advance one mixed frame at a time, so a fade lasts exactly its
// length in played sound however the game's frames or the output fall.
#pragma once

#include <cstdint>

namespace platform::audio {

class ChannelControls {
public:
    // A new playback: these become the current values, `freq` also the rate
    // that 0 asks for later.
    void Reset(float freq, float volume, float pan);

    // BASS values: freq 0 is the original rate, -1 keeps; volume -1 keeps;
    // pan -101 keeps. Setting an attribute ends its slide.
    void Set(int freq, int volume, int pan);
    // Starts slides over `frames`; volume -2 fades to silence and then asks
    // the owner to stop. True when the owner must stop now (a fade-out of
    // no length).
    bool Slide(int freq, int volume, int pan, int64_t frames);
    void CancelSlides();
    // The channel stopped: slides end, and after a fade-out the volume is
    // back to where the fade began, so playing the channel again is heard.
    void OnStopped();
    uint32_t SlidingMask() const;  // BASS_SLIDE_* bits

    // Moves the slides on by one frame. True when a fade-out has just ended
    // and the owner must stop the channel.
    bool Advance() { return sliding_ && AdvanceSlides(); }

    float freq() const { return freq_; }
    float volume() const { return volume_; }
    float pan() const { return pan_; }
    float LeftGain() const { return volume_ / 100.0f * (pan_ > 0 ? 1.0f - pan_ / 100.0f : 1.0f); }
    float RightGain() const { return volume_ / 100.0f * (pan_ < 0 ? 1.0f + pan_ / 100.0f : 1.0f); }

private:
    struct Ramp {
        bool active = false;
        float from = 0, to = 0;
        int64_t total = 0, done = 0;
    };
    bool AdvanceSlides();
    static bool Step(Ramp& ramp, float& value);
    float ResolveFreq(int freq) const;

    float original_freq_ = 44100, freq_ = 44100, volume_ = 100, pan_ = 0;
    Ramp freq_ramp_, volume_ramp_, pan_ramp_;
    bool sliding_ = false;
    bool stop_after_fade_ = false;
    float volume_before_fade_ = 100;
};

}  // namespace platform::audio
