// The demo sounds.
#pragma once

#include <string>

namespace assets {
bool WriteSounds(const std::string& game_dir);
}
