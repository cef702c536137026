// The demo fonts.
#pragma once

#include <string>

namespace assets {
bool WriteFonts(const std::string& game_dir);
}
