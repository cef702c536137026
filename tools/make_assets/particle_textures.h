// The sprites of the demo particle effects and the lightning bolt.
#pragma once

#include <string>

namespace assets {
bool WriteParticleTextures(const std::string& game_dir);
}
