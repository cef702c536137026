// The front end's sounds: windows and scrolls coming and going, slides, the
// cover tick and press of buttons, the loading bell, a sparkle, and the
// map's danger music as a tracker module.
#pragma once

#include <string>

namespace assets {
bool WriteFrontSounds(const std::string& game_dir);
}
