#include "game/interface/hero_panel.h"

namespace game {

HeroPanelModule HeroPanel;

bool HeroPanelModule::CollectChip(int skin, float x, float y) {
    (void)skin; (void)x; (void)y;
    return false;
}

}  // namespace game
