#include "game/interface/board_links.h"

namespace game {

BoardLinkSet BoardLinks;

void BoardDeselectAll() {
    if (BoardLinks.deselect_all) BoardLinks.deselect_all();
}

void BoardFlyCoinsToPanel(float x, float y, int n) {
    if (BoardLinks.fly_coins_to_panel) BoardLinks.fly_coins_to_panel(x, y, n);
}

}  // namespace game
