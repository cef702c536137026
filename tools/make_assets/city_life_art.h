// The living city's art: the guide's sprite sheet, shadow and home signs,
// his speech balloons in two sizes and four corners with his face, and the
// pieces the buildings' scenes are made of (glows, smoke, rain, rockets,
// bursts, boats, fish, a sea creature, flags, flames, rays and a rainbow).
#pragma once

#include <string>

namespace assets {
bool WriteCityLifeArt(const std::string& game_dir);
}
