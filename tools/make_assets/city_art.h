// The city map's art (ground, river, sea, water patches, buildings in their
// looks, scaffolding) and the art of the windows over the level and the
// map (marble panels, the results scroll, bronze buttons, sliders, boxes,
// result icons).
#pragma once

#include <string>

namespace assets {
bool WriteCityArt(const std::string& game_dir);
}
