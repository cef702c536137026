// The pictures and sounds of the hidden-object scenes of Zeus, Perseus,
// Poseidon and Heracles: a back per scene in its own palette, the shapes
// their nodes call for (figures, columns, a temple, a ship, a chest, a
// fountain...), their event states, five items per scene and a close-up.
#pragma once

#include <string>

namespace assets {

bool WriteHeroSceneArt(const std::string& game_dir);

}  // namespace assets
