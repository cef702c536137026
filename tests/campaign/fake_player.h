// A player's hands on the recording HGE: clicks, keys, typed text and the
// win chords, each spread over the frames a person's would take (press in
// one frame, let go in a later one), queued and played one by one from the
// fake's before-frame hook.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/fake_hge.h"

namespace campaign {

class FakePlayer {
public:
    explicit FakePlayer(platform::FakeHge* fake) : fake_(fake) {}

    // True while queued input is still being played.
    bool Busy() const { return !steps_.empty(); }
    // Plays the next step; call once before every frame.
    void Step();

    void Point(float x, float y);
    void Click(float x, float y);
    void Key(int key);
    // Holds Shift and `key`, then presses and lets go of `arrow`.
    void Chord(int key, int arrow);
    void Type(const std::string& text);
    // Waits this many frames before the next queued step.
    void Wait(int frames);

private:
    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }

    platform::FakeHge* fake_;
    std::deque<std::function<void()>> steps_;
};

}  // namespace campaign
