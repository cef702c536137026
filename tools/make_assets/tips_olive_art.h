// The tips window's art (a parchment card, the owl who gives the tips, a
// gold arrow) and the city's olive tree in its eight growths, its upgrade
// hint, its sparkle and the treasure pot hidden on the map.
#pragma once

#include <string>

namespace assets {
bool WriteTipsOliveArt(const std::string& game_dir);
}
