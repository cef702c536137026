// The townsfolk's art: a sprite sheet per body type (walking, standing,
// talking and working, facing right and left) for six people, a sheep and
// a horse; their shadows; their faces in a good and a bad mood; the status
// icons; the potter's jar; the click balloons in two sizes and four
// corners; and the sounds a click on each of them makes.
#pragma once

#include <string>

namespace assets {
bool WriteCityMenArt(const std::string& game_dir);
bool WriteCityMenSounds(const std::string& game_dir);
}
