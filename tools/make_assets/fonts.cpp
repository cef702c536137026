#include "tools/make_assets/fonts.h"

namespace assets {

bool WriteFonts(const std::string& game_dir) { return true; }

}  // namespace assets
