// Start-up of the trophy book: for now it only empties the queue of trophies
// reached and not yet awarded.
#pragma once

namespace game {

// Once at start-up, after the game scripts have run and before the active
// player's progress (which carries its own queue) is loaded.
void LoadTrophyBook();

}  // namespace game
