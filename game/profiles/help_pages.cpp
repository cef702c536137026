/*
 * Turns a help page's name into its number by a linear search through a fixed list.
 */
#include "game/profiles/help_pages.h"

namespace game {

namespace {
// The position is the page number: "mode_normal" is 0, "el_coin" 4 and "hero_athena" 30. These
// numbers index the profile's is_gamehelp flags, so reordering the names would make existing flags
// point at other pages.
const char* const kPageNames[kHelpPageCount] = {
    "mode_normal",  "mode_crash",    "mode_bonus",      "mode_puzzle",  "el_coin",        "el_lightning",
    "el_bomb",      "el_megabomb",   "el_magnet",       "el_tile",      "el_gem",         "el_chest",
    "el_crash",     "el_trigger",    "el_teleport",     "el_phoenix",   "el_monolith",    "el_monolithgem",
    "el_megamonolith", "el_lock",    "el_blackchip",    "el_stone",     "el_door",        "hero_zeus",
    "hero_perseus", "hero_apollo",   "hero_poseidon",   "hero_heracles", "hero_boreas",   "hero_artemis",
    "hero_athena",
};
}  // namespace

int A44_PageNumber(const std::string& page_name) {
    for (int i = 0; i < kHelpPageCount; ++i) {
        if (page_name == kPageNames[i]) return i;
    }
    // 0 is also the number of "mode_normal", so the result alone does not tell a caller that the
    // name was unknown.
    return 0;
}

}  // namespace game
