// The input events of one frame, built from SDL's events in their order.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/hge.h"

namespace platform {

// The first code point of UTF-8 text if it is in the Basic Multilingual
// Plane and not a control character; 0 otherwise (the engine's characters
// are 16-bit).
int FirstTypedChar(const char* utf8);

class InputQueue {
public:
    // Starts a new frame: events the engine did not read are dropped.
    void Clear();

    // A key press (auto-repeats included). The control keys carry their
    // character at once; others get the one of the text that follows.
    void KeyDown(int key, float x, float y);
    void KeyUp(int key, float x, float y);
    // Text typed by the key pressed just before; other text (an input
    // method committing a word) has no key and is dropped.
    void Text(const char* utf8);
    void MouseButton(bool down, int key, float x, float y);
    // Moves within one frame collapse into the last position.
    void MouseMove(float x, float y);
    void Wheel(int steps, float x, float y);

    bool Pop(hgeInputEvent* event);
    size_t Size() const { return events_.size() - next_; }

private:
    void Push(const hgeInputEvent& event);

    std::vector<hgeInputEvent> events_;
    size_t next_ = 0;
    bool text_may_follow_ = false;  // the last event is a key press without a character
};

}  // namespace platform
