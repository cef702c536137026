#include "tools/make_assets/sounds.h"

namespace assets {

bool WriteSounds(const std::string& game_dir) { return true; }

}  // namespace assets
