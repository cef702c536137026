// What the in-level interface calls of the level-start window (screen 35)
// and the level-failed window (screen 36).
#pragma once

namespace game {

// Opens the level-start window; when it has gone the level's start banner shows.
void A35_Open();
// Opens the level-failed window over the level, which it holds.
void A36_Open();

}  // namespace game
