/*
 * Collects one frame's input events in order for the game to pop. SdlHge::PumpEvents clears the
 * queue, then fills it, so events left unread are dropped. SDL reports a key and its text
 * separately; text_may_follow_ lets Text put the character into the key-down event just pushed.
 */
#include "platform/sdl_input_queue.h"

#include "platform/sdl_keymap.h"

namespace platform {

int FirstTypedChar(const char* utf8) {
    if (!utf8) return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    int cp = 0;
    if (s[0] < 0x80) {
        cp = s[0];
    } else if ((s[0] & 0xE0) == 0xC0) {
        if ((s[1] & 0xC0) != 0x80) return 0;
        // The bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
        cp = ((s[0] & 0x1F) << 6) | (s[1] & 0x3F);
        if (cp < 0x80) return 0;  // overlong
    } else if ((s[0] & 0xF0) == 0xE0) {
        // A string cut short stops here: its terminating zero fails the first test, so s[2] is not
        // read past the end.
        if ((s[1] & 0xC0) != 0x80 || (s[2] & 0xC0) != 0x80) return 0;
        cp = ((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;  // overlong or surrogate
    } else {
        return 0;  // beyond the BMP, or not UTF-8
    }
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return 0;
    return cp;
}

void InputQueue::Clear() {
    events_.clear();
    next_ = 0;
    text_may_follow_ = false;
}

void InputQueue::Push(const hgeInputEvent& event) {
    events_.push_back(event);
    text_may_follow_ = false;
}

void InputQueue::KeyDown(int key, float x, float y) {
    hgeInputEvent e;
    e.type = INPUT_KEYDOWN;
    e.key = key;
    e.chr = ControlCharForKey(key);
    e.x = x;
    e.y = y;
    Push(e);
    // Must come after Push, which resets the flag. A key with its own control character keeps it
    // and takes no text.
    text_may_follow_ = e.chr == 0;
}

void InputQueue::KeyUp(int key, float x, float y) {
    hgeInputEvent e;
    e.type = INPUT_KEYUP;
    e.key = key;
    e.x = x;
    e.y = y;
    Push(e);
}

void InputQueue::Text(const char* utf8) {
    if (!text_may_follow_) return;
    // The flag is set only while a key-down is the last event, so back() exists and is that key.
    events_.back().chr = FirstTypedChar(utf8);
    text_may_follow_ = false;
}

void InputQueue::MouseButton(bool down, int key, float x, float y) {
    hgeInputEvent e;
    e.type = down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP;
    e.key = key;
    e.x = x;
    e.y = y;
    Push(e);
}

void InputQueue::MouseMove(float x, float y) {
    // Moves in a row merge into one event, but only while it is unread; changing a popped one
    // would lose the move.
    if (events_.size() > next_ && events_.back().type == INPUT_MOUSEMOVE) {
        events_.back().x = x;
        events_.back().y = y;
        return;
    }
    hgeInputEvent e;
    e.type = INPUT_MOUSEMOVE;
    e.x = x;
    e.y = y;
    Push(e);
}

void InputQueue::Wheel(int steps, float x, float y) {
    if (steps == 0) return;
    hgeInputEvent e;
    e.type = INPUT_MOUSEWHEEL;
    e.wheel = steps;
    e.x = x;
    e.y = y;
    Push(e);
}

bool InputQueue::Pop(hgeInputEvent* event) {
    if (next_ >= events_.size()) return false;
    if (event) *event = events_[next_];
    ++next_;
    return true;
}

}  // namespace platform
