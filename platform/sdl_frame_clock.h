// Frame timing of the main loop: the delta, frames per second and the wait
// that keeps the loop under its frame-rate cap. Times are seconds from any
// fixed point, passed in so that the rules can be checked without waiting.
#pragma once

namespace platform {

class FrameClock {
public:
    static constexpr int kDefaultFps = 60;

    // A frame starts; returns the seconds since the previous start (0 for
    // the first frame).
    float StartFrame(double now);
    float Delta() const { return delta_; }
    // Frames started during the last whole second.
    int Fps() const { return fps_; }
    // How long to wait after a frame so that frames start at most fps_cap
    // times a second (the default for a cap of 0 or less). Deadlines advance
    // by a fixed step so oversleeping does not lower the rate; after a long
    // stall the loop starts afresh instead of rushing to catch up.
    double WaitBeforeNextFrame(double now, int fps_cap);

private:
    bool started_ = false;
    double last_start_ = 0;
    float delta_ = 0;
    double deadline_ = 0;
    double second_start_ = 0;
    int frames_this_second_ = 0;
    int fps_ = 0;
};

}  // namespace platform
