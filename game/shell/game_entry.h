// The program entry: wires the game into the engine, starts it, runs the
// main loop, saves the players' files and shuts the engine down.
#pragma once

namespace game {

// Runs the whole program and returns its exit code.
int RunGame();

// The screen table, the tick, the hit shapes, the hover texts and the hover
// hints, in this order; once, after the engine has started.
void InitToolkit();

}  // namespace game
