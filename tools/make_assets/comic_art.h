// The comics' art and sounds: the story panels (the harbour town, the storm,
// the heroes arriving, the town rebuilt; the last treasure, the feast, the
// fireworks), the page backdrops, frames and caption plate, the voices,
// the hero and fire sounds and the two comic tunes.
#pragma once

#include <string>

namespace assets {
bool WriteComicArt(const std::string& game_dir);
bool WriteComicSounds(const std::string& game_dir);
}
