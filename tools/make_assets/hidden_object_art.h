// The hidden-object game's pictures and sounds: Apollo's meadow in layers,
// its five items, the panel, marks, close-up windows and cursors.
#pragma once

#include <string>

namespace assets {

bool WriteHiddenObjectArt(const std::string& game_dir);

}  // namespace assets
