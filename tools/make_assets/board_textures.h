// The board's pictures: cell bases and tile layers, the fifteen chip colours
// (plain, black and flying) and the items, blockers and effects.
#pragma once

#include <string>

namespace assets {

bool WriteBoardTextures(const std::string& game_dir);

}  // namespace assets
