// The pages of the game help by number; the profile marks which ones a
// player has met.
#pragma once

#include <string>

namespace game {

const int kHelpPageCount = 31;

// The number of a help page by its name; a name that is no page gives 0.
int A44_PageNumber(const std::string& page_name);

}  // namespace game
