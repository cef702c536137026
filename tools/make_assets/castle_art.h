// Hero mode's pictures and sounds: the bronze level board and its plaques,
// locks, panels and coin, the smith on his cloud, the choice scroll, and
// the castle's parts over a sunset sky, two looks for every upgrade.
#pragma once

#include <string>

namespace assets {

bool WriteCastleArt(const std::string& game_dir);

}  // namespace assets
