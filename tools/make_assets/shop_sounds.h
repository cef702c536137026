// Sounds of the building shop, the reel windows and the trophy room: gold
// ticks, fly and return swishes, the no-money buzz, the reel chime, the
// trophy fanfare, firework pops and the trophy room's tracker music.
#pragma once

#include <string>

namespace assets {

bool WriteShopSounds(const std::string& game_dir);

}  // namespace assets
