// Frame-animation clocks described by the Lua table COUNTER, and the node
// that shows a sprite frame by one. Every frame number has its own duration,
// drawn between bounds; a counter loops, plays back and forth or runs off
// its end, repeats inner stretches of frames a random number of times, and
// can stop on a chosen frame.
#pragma once

#include <string>

#include "engine/tern_image_node.h"

namespace tern_engine {

struct CounterSubcycle {
    int frame1 = 0, frame2 = 0;
    int repeat_min = 0, repeat_max = 0;
};

class Counter {
public:
    static constexpr int kMaxFrames = 100;  // frame numbers 0..99
    static constexpr int kMaxSubcycles = 100;
    static constexpr int kNoStopFrame = -10000;

    // Reads COUNTER[name] and starts from its start frame. A missing entry
    // is logged and leaves the counter as it was.
    void Load(const std::string& name);
    // Advances by the frame time in whole milliseconds.
    void Update();

    // 0 while nothing is loaded.
    int GetFrame() const { return loaded_ ? current_ : 0; }
    int GetPreviousFrame() const { return loaded_ ? previous_ : 0; }
    float GetElapsed() const { return loaded_ ? static_cast<float>(elapsed_) : 0.0f; }
    float GetCurrentDuration() const { return loaded_ ? static_cast<float>(Duration(current_)) : 0.0f; }
    bool IsFinished() const { return finished_; }
    bool IsLoaded() const { return loaded_; }
    int GetCycles() const { return cycles_; }
    int GetDirection() const { return direction_; }

private:
    enum { kForward = 0, kBackward = 1 };
    enum { kLoop = 0, kBackAndForth = 1 };

    // Frame numbers outside the arrays use frame 0's.
    int Duration(int frame) const { return durations_[frame >= 0 && frame < kMaxFrames ? frame : 0]; }
    void DrawDurations();
    void CheckSubcycles();
    // One frame step; false when the counter has just finished.
    bool Step();

    CounterSubcycle subcycles_[kMaxSubcycles];
    int subcycle_count_ = 0;
    bool loaded_ = false;
    int min_durations_[kMaxFrames] = {};
    int max_durations_[kMaxFrames] = {};
    int durations_[kMaxFrames] = {};
    int default_min_ = 0, default_max_ = 0;
    int mode_ = kLoop;
    int direction_ = kForward;
    int first_ = 0, last_ = 0;
    int start_ = 0;
    int current_ = 0, previous_ = 0;
    int stop_frame_ = kNoStopFrame;
    int stop_count_ = 0;
    int step_ = 0;
    int percentage_ = 100;  // duration scale while running backward
    int active_subcycle_ = -1;
    int repeats_left_ = 0;
    int elapsed_ = 0;
    int stop_hits_ = 0;
    bool finished_ = false;
    int cycles_ = 0;
};

// An image node whose sprite frame follows a counter, optionally fading
// from one frame into the next.
class CounterNode : public ImageNode {
public:
    CounterNode() = default;

    int GetType() const override { return kCounterNodeType; }
    NodePtr Clone() const override;
    // The image, then "counter" (a COUNTER name) and "alfa_window".
    void LoadProperties(const Lua::StackValue& descriptor) override;
    void OnUpdate() override;
    void OnRender() override;

    Counter& GetCounter() { return counter_; }
    const Counter& GetCounter() const { return counter_; }

private:
    CounterNode(const CounterNode& other) = default;

    Counter counter_;
    // The cross-fade, as a fraction of a frame's duration; 0 for none.
    float alfa_window_ = 0;
};

}  // namespace tern_engine
