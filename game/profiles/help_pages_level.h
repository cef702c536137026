// Help pages that open when the player first meets a level.
#pragma once

#include <string>

namespace game {

// Marks met, in the active profile, every help page of the three tabs of
// `a44_gamehelp` whose opening level is `level_name`. Flags are only set;
// nothing is saved.
void A44_OpenPagesForLevel(const std::string& level_name);

}  // namespace game
