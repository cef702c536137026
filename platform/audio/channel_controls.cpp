/*
 * Holds one channel's current rate, volume and pan, each with a ramp that can move it a step per
 * mixed frame. Set and Slide take the game's integer values, AdvanceSlides moves the current ones,
 * and the owner reads them between steps. sliding_ sums up the three ramps so that an idle channel
 * costs one test per frame, which is why whatever starts or ends a ramp must refresh it. Nothing
 * here stops a channel: a true result asks the owner to stop it and then call OnStopped.
 */
#include "platform/audio/channel_controls.h"

#include <algorithm>

#include "platform/audio/bass.h"

namespace platform::audio {

namespace {

// Needs no lower bound: Set and Slide turn negative volumes away first.
float ClampVolume(int volume) { return static_cast<float>(std::min(volume, 100)); }
float ClampPan(int pan) { return static_cast<float>(std::clamp(pan, -100, 100)); }

}  // namespace

void ChannelControls::Reset(float freq, float volume, float pan) {
    original_freq_ = freq_ = freq;
    volume_ = volume;
    pan_ = pan;
    CancelSlides();
}

float ChannelControls::ResolveFreq(int freq) const {
    if (freq == 0) return original_freq_;
    return static_cast<float>(std::clamp(freq, 100, 100000));
}

void ChannelControls::Set(int freq, int volume, int pan) {
    if (freq >= 0) {
        freq_ = ResolveFreq(freq);
        freq_ramp_.active = false;
    }
    if (volume >= 0) {
        volume_ = ClampVolume(volume);
        volume_ramp_.active = false;
        stop_after_fade_ = false;
    }
    if (pan >= -100) {
        pan_ = ClampPan(pan);
        pan_ramp_.active = false;
    }
    sliding_ = freq_ramp_.active || volume_ramp_.active || pan_ramp_.active;
}

bool ChannelControls::Slide(int freq, int volume, int pan, int64_t frames) {
    auto start = [frames](Ramp& ramp, float from, float to) {
        ramp = Ramp{true, from, to, frames, 0};
    };
    const bool fade_out = volume == BASS_FADE_OUT_AND_STOP;
    if (frames <= 0) {
        // Must come before Set, which would take -2 as "keep" and leave the channel sounding.
        if (fade_out) return true;
        Set(freq, volume, pan);
        return false;
    }
    if (freq >= 0) start(freq_ramp_, freq_, ResolveFreq(freq));
    if (fade_out) {
        // A second fade-out must not remember the half-faded volume.
        if (!stop_after_fade_) volume_before_fade_ = volume_;
        stop_after_fade_ = true;
        start(volume_ramp_, volume_, 0.0f);
    } else if (volume >= 0) {
        // A plain volume slide calls off a pending fade-out, so reaching its end does not stop the
        // channel.
        stop_after_fade_ = false;
        start(volume_ramp_, volume_, ClampVolume(volume));
    }
    if (pan >= -100) start(pan_ramp_, pan_, ClampPan(pan));
    sliding_ = freq_ramp_.active || volume_ramp_.active || pan_ramp_.active;
    return false;
}

void ChannelControls::CancelSlides() {
    freq_ramp_.active = volume_ramp_.active = pan_ramp_.active = false;
    sliding_ = false;
    stop_after_fade_ = false;
}

void ChannelControls::OnStopped() {
    // Has to run before CancelSlides, which clears the flag tested here.
    if (stop_after_fade_) volume_ = volume_before_fade_;
    CancelSlides();
}

uint32_t ChannelControls::SlidingMask() const {
    return (freq_ramp_.active ? BASS_SLIDE_FREQ : 0) | (volume_ramp_.active ? BASS_SLIDE_VOL : 0) |
           (pan_ramp_.active ? BASS_SLIDE_PAN : 0);
}

// True just on the step that ends the ramp. From 100 to 0 over 4 frames the value goes 75, 50, 25
// and then exactly 0, as the last step copies the target instead of computing it.
bool ChannelControls::Step(Ramp& ramp, float& value) {
    if (!ramp.active) return false;
    ++ramp.done;
    if (ramp.done >= ramp.total) {
        value = ramp.to;
        ramp.active = false;
        return true;
    }
    value = ramp.from + (ramp.to - ramp.from) * static_cast<float>(ramp.done) /
                            static_cast<float>(ramp.total);
    return false;
}

bool ChannelControls::AdvanceSlides() {
    Step(freq_ramp_, freq_);
    const bool volume_done = Step(volume_ramp_, volume_);
    Step(pan_ramp_, pan_);
    sliding_ = freq_ramp_.active || volume_ramp_.active || pan_ramp_.active;
    return volume_done && stop_after_fade_;
}

}  // namespace platform::audio
