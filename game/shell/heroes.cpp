/*
 * Turns hero names into numbers and back through one table, whose order fixes the numbers.
 */
#include "game/shell/heroes.h"

namespace game {

namespace {
const char* const kHeroNames[kHeroIndexCount] = {"zeus",     "perseus", "apollo",  "poseidon", "heracles",
                                                 "boreas",   "artemis", "athena",  "player"};
}  // namespace

int HeroIndexOf(const std::string& name) {
    for (int i = 0; i < kHeroIndexCount; ++i) {
        if (name == kHeroNames[i]) return i;
    }
    // The same answer as for "zeus", so callers cannot tell an unknown name from it.
    return 0;
}

std::string HeroNameOf(int index) {
    if (index < 0 || index >= kHeroIndexCount) return kHeroNames[0];
    return kHeroNames[index];
}

}  // namespace game
