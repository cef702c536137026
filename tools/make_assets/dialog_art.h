// The small questions' art: a marble card with a gold rim for the
// question windows, the inset name field with its caret, and the two play
// style emblems (an hourglass and a leaf) on bronze medallions.
#pragma once

#include <string>

namespace assets {
bool WriteDialogArt(const std::string& game_dir);
}
