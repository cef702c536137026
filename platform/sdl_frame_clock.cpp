/*
 * Measures frames and paces them from the times the caller passes in; StartFrame has to run first,
 * as it seeds the deadline WaitBeforeNextFrame advances.
 */
#include "platform/sdl_frame_clock.h"

namespace platform {

float FrameClock::StartFrame(double now) {
    if (!started_) {
        started_ = true;
        last_start_ = deadline_ = second_start_ = now;
        delta_ = 0;
    } else {
        delta_ = float(now - last_start_);
        last_start_ = now;
    }
    if (now - second_start_ >= 1.0) {
        fps_ = frames_this_second_;
        frames_this_second_ = 0;
        // A second begun at 10.0 and closed at 11.3 moves on to 11.0, keeping the 0.3 s overrun;
        // from 2 s on it restarts at now.
        second_start_ = now - second_start_ < 2.0 ? second_start_ + 1.0 : now;
    }
    ++frames_this_second_;
    return delta_;
}

double FrameClock::WaitBeforeNextFrame(double now, int fps_cap) {
    const double step = 1.0 / (fps_cap > 0 ? fps_cap : kDefaultFps);
    deadline_ += step;
    if (deadline_ < now - step) deadline_ = now;
    return deadline_ > now ? deadline_ - now : 0.0;
}

}  // namespace platform
