// The pieces of the board's border: a bronze bar for a cell's side and
// three white inner bars (plain, beaded, braided) that the level's
// background colour tints.
#pragma once

#include <string>

namespace assets {

bool WriteBoardBorderTextures(const std::string& game_dir);

}  // namespace assets
