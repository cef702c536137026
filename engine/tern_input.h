// The key table: every key and mouse button the engine knows, polled once a
// frame, so that every screen and element of a frame sees the same edges.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_math.h"

namespace tern_engine {

struct KeyState {
    bool pressed = false;   // went down since the previous refresh
    bool released = false;  // went up since the previous refresh
    bool down = false;      // held at this refresh
};

// Refreshes the table and the typed characters; once a frame, before the game.
void UpdateInput();

// Key codes are HGE's (the Windows virtual-key values); codes outside the
// table read false.
bool IsKeyDown(int key);
bool WasKeyPressed(int key);
bool WasKeyReleased(int key);
// The characters of the frame's key-down events, in the order they were
// typed; key-downs that typed nothing add none. A slow frame may hold a
// whole word: every character is kept for whoever takes text.
const std::u16string& GetTypedChars();
// The mouse in logical screen pixels.
hgeVector GetMousePos();

// A named group of key codes tested as a whole: true when any of them passes.
class KeySet {
public:
    void Add(int key) { keys_.push_back(key); }
    bool Has(int key) const;
    int Size() const { return static_cast<int>(keys_.size()); }
    bool WasPressed() const;
    bool WasReleased() const;
    bool IsDown() const;

private:
    std::vector<int> keys_;
};

}  // namespace tern_engine
