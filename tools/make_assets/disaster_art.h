// The city disasters' art and sounds: fog, fires, asteroids and their
// blast, darkness, a portal, ghosts, the storm's cloud, water, ripples, rain
// and lightning, sand and wind, winged sirens facing either way, a flying
// fire and the light of a lifted disaster; whooshes, blasts, ghost wails,
// thunder, siren songs, a chime and the rain and wind loops.
#pragma once

#include <string>

namespace assets {
bool WriteDisasterArt(const std::string& game_dir);
bool WriteDisasterSounds(const std::string& game_dir);
}  // namespace assets
