// Calls to make a little later: each runs in the first update at which its
// delay has run out. The queue belongs to its owner, who advances it once a
// frame and clears it when the objects the calls are bound to go away.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace tern_engine {

class DelayedCallQueue {
public:
    // Runs after delay_ms milliseconds; a delay of 0 or less runs in the next update.
    void Add(std::function<void()> call, int delay_ms);
    // Advances every call by dt seconds (a negative dt takes the frame time)
    // and runs the due ones in the order they were added. Calls added by a
    // running call are reached in the same update.
    void Update(float dt);
    // Drops every pending call unrun. Also safe from inside a running call:
    // the calls pending at that moment are dropped, later additions stay.
    void Clear();
    size_t Size() const { return calls_.size(); }

private:
    struct DelayedCall {
        float time_left;  // seconds
        std::function<void()> call;
    };
    // A deque, so that calls appended while one runs leave it in place.
    std::deque<DelayedCall> calls_;
    bool updating_ = false;
    size_t dropped_ = 0;  // the first calls, cleared during this update
};

}  // namespace tern_engine
