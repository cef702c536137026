// The game's key bindings: global key sets filled once at start-up and
// tested as a whole by the screens, and the one-key sets the debug and
// cheat chords are made of.
#pragma once

#include "engine/tern_input.h"

namespace game {

using tern_engine::KeySet;

extern KeySet KeyClick;       // left button
extern KeySet KeyRightClick;  // right button
extern KeySet KeySkip;        // both buttons, Escape, Enter, Space
extern KeySet KeyScreenshot;  // F2
extern KeySet KeyEscape;
extern KeySet KeyEnter;  // takes a window's default button
extern KeySet KeyGoOn;   // left button, Enter: past words that wait for a click
extern KeySet KeyMenuClick;  // left button

// Chord parts: Shift, a letter or digit, an arrow.
extern KeySet KeyShift;
extern KeySet KeyA, KeyF, KeyG, KeyH, KeyR, KeyS, KeyT, KeyZ;
extern KeySet Key1, Key2, Key3, Key4;
extern KeySet KeyLeft, KeyRight;

// Fills every set anew; by the game start-up.
void BindKeys();

// Shift and `key` held while `arrow` is released this frame.
bool ChordReleased(const KeySet& key, const KeySet& arrow);

}  // namespace game
