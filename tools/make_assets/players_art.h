// The players window's art: a tall marble window, the parchment name
// strips of the six player slots in their normal, cover and pressed looks,
// the gold frame that marks the picked slot, and the new-player emblem.
#pragma once

#include <string>

namespace assets {
bool WritePlayersArt(const std::string& game_dir);
}
