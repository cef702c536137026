// The program entry: wires the game into the engine, starts it, runs the
// main loop, saves the players' files and shuts the engine down.
//
// The app folder is the top floor: the entry, the screens' dispatch table,
// the transition switch, the window's callbacks and start-up. It alone
// names every screen, and it fills the slots through which the floors below
// reach above them (floor_links.cpp).
#pragma once

namespace game {

// Runs the whole program and returns its exit code.
int RunGame();

}  // namespace game
