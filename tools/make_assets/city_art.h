// The city map's art (ground, river, sea, water patches, buildings in their
// looks, scaffolding) and the art of the windows over the level and the
// map (marble panels, the results scroll, bronze buttons, sliders, boxes,
// result icons).
#pragma once

#include <string>

#include "tools/make_assets/image_writer.h"

namespace assets {
bool WriteCityArt(const std::string& game_dir);

// The city's picture of a restorable building in a restore variant (1 to
// 3): "house", "cottage", "villa", "mill", "temple" or "tower" (any other
// name draws the tower). The shop's variant buttons show these.
Image BuildingLook(const std::string& picture, int variant);
}
