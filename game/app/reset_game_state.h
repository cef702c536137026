// The game's state as a fresh start of the program has it, for a test that
// plays one part of the game after another in one process.
#pragma once

namespace game {

// Every screen off and no transition; no window covering another and no
// modal state; the map's flags, the level's flags and the city's
// interaction as at start-up; no level on the board or in the interface;
// a new player's record (at the first basic level) with default options and
// an empty player list, no trophy or win waiting, no storage notice, no
// play log; no save point applied and the map not loading; the debug
// switches off, no number forms for texts and the keys bound; the scene
// registry empty. The game's data stays loaded.
void ResetGameState();

}  // namespace game
