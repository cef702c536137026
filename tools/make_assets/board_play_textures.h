// The pictures of play on the board: the chain's arrow, the glow of a
// selected or hovered chip, a sparkle for coins and prizes and a soft disc
// for tips. White, so the descriptors tint them.
#pragma once

#include <string>

namespace assets {

bool WriteBoardPlayTextures(const std::string& game_dir);

}  // namespace assets
