// The hidden-object game's end: a medal for each hero, each with its own
// emblem and metal, and the medal sounds.
#pragma once

#include <string>

namespace assets {

bool WriteHiddenObjectMedalArt(const std::string& game_dir);

}  // namespace assets
