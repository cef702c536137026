// The demo textures.
#pragma once

#include <string>

namespace assets {
bool WriteTextures(const std::string& game_dir);
}
