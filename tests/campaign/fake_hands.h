// The hands on the recording HGE: clicks, keys, typed text and the win
// chords, each spread over the frames a person's would take (press in one
// frame, let go in a later one), queued and played one by one from the
// fake's before-frame hook.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/fake_hge.h"
#include "tests/campaign/hands.h"

namespace campaign {

class FakeHands : public Hands {
public:
    explicit FakeHands(platform::FakeHge* fake) : fake_(fake) {}

    bool Busy() const override { return !steps_.empty(); }
    void Step() override;
    void Click(float x, float y) override;
    void Key(int key) override;
    void Chord(int key, int arrow) override;
    void Type(const std::string& text) override;
    void CloseWindow() override { fake_->RequestClose(); }

    void Point(float x, float y);
    // Waits this many frames before the next queued step.
    void Wait(int frames);

private:
    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }

    platform::FakeHge* fake_;
    std::deque<std::function<void()>> steps_;
};

}  // namespace campaign
