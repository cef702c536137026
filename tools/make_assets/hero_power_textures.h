// The pictures of the heroes' powers on the board: the aim marker, the
// fireball, an eagle, a bolt and a water drop. White with soft edges, so
// the descriptors tint them.
#pragma once

#include <string>

namespace assets {

bool WriteHeroPowerTextures(const std::string& game_dir);

}  // namespace assets
