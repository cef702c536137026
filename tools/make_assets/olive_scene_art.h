// The olive-tree scene's art: a morning sky with the sun, the sea below it
// with an island, the hill the olive stands on, light rays, dust motes and
// a gust of dust, and the clouds that drift by or gather round the hero.
#pragma once

#include <string>

namespace assets {
bool WriteOliveSceneArt(const std::string& game_dir);
}
