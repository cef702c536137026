// The pictures and sounds of the in-level interface: the timer tube with
// its fill, the score plate, the task plates and their progress bar, the
// icons of every task kind, prize and flight, the rank plates, the start
// banner and the interface's sounds.
#pragma once

#include <string>

namespace assets {
bool WriteInterfaceArt(const std::string& game_dir);
}
