// The demo's custom cursor pictures.
#pragma once

#include <string>

namespace assets {

// Writes textures/cursor_arrow.png and textures/cursor_hand.png.
bool WriteCursors(const std::string& game_dir);

}  // namespace assets
