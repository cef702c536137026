// The pictures and sounds of the side panels (menu, view and upper plates)
// and of the heroes panel: the slot's plate and ring, each hero's face and
// button looks, the charge beads, rank spots and effects, and the aiming
// cursors.
#pragma once

#include <string>

namespace assets {

// Writes textures/g_side/*.png, textures/g_hero/*.png and sounds/g_hero_*.wav.
bool WriteHeroArt(const std::string& game_dir);

}  // namespace assets
