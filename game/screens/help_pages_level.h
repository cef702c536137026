// Help pages that open when the player first meets a level.
#pragma once

#include <string>

namespace game {

// Opens in the profile every help page whose opening level is `level_name`;
// for now no page names an opening level.
void A44_OpenPagesForLevel(const std::string& level_name);

}  // namespace game
