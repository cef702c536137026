// First forms of the two board calls of the heroes panel. The launch keeps
// which hero fires, at what rank and from where, and runs nothing yet; the
// cancel of an aim has no aim to drop yet.
#include "game/interface/hero_panel.h"
#include "game/level/board.h"
#include "game/shell/heroes.h"

namespace game {

void BoardModule::StartHeroPower(const std::string& name, int slot, int rank) {
    (void)slot;
    hero = HeroIndexOf(name) + 1;
    power_rank = rank;
    HeroPanel.GetActiveHeroPos(&hero_slot_x, &hero_slot_y);
}

void BoardModule::ClearHeroTarget() {}

}  // namespace game
