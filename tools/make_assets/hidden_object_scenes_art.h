// The hidden-object scenes of Ares, Artemis and Boreas, each in its own
// palette: a castle hall over lava, a glade by a waterfall, a windy coast
// with an altar; their figures in every event state, five items per scene
// and the scenes' sounds.
#pragma once

#include <string>

namespace assets {

bool WriteHiddenObjectSceneArt(const std::string& game_dir);

}  // namespace assets
