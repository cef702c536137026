// The art of the map's building shop, the reel windows and the trophy room,
// in the front end's look: building icons in three restore variants, slot
// plaques, parchment panels, variant medallions, reel notes with a gold
// arrow, the sky, marble stands, trophy figures in four metals, stars,
// sparks and fireworks.
#pragma once

#include <string>

namespace assets {

bool WriteShopArt(const std::string& game_dir);

}  // namespace assets
