// The picture-reassembly game's art: two painted scenes (a harbour and a
// hill temple), each cut into twelve interlocking pieces, the table the
// pieces lie on, its panels, the completion effects, and the game's sounds
// and music.
#pragma once

#include <string>

namespace assets {

bool WritePictureArt(const std::string& game_dir);

}  // namespace assets
