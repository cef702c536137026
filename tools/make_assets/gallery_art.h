// The heroes gallery: eight portraits, each with its emblem, their dark
// closed silhouettes and the gallery's sky.
#pragma once

#include <string>

namespace assets {

bool WriteGalleryArt(const std::string& game_dir);

}  // namespace assets
