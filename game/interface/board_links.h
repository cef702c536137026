// The board's operations that the interface calls and that the board does
// not offer yet: dropping the chain selection at a level's end, and
// throwing a task's coin prize onto the board. The board sets them when it
// has them; until then they do nothing.
#pragma once

#include <functional>

namespace game {

struct BoardLinkSet {
    std::function<void()> deselect_all;
    std::function<void(float x, float y, int n)> fly_coins_to_panel;
};

extern BoardLinkSet BoardLinks;

void BoardDeselectAll();
void BoardFlyCoinsToPanel(float x, float y, int n);

}  // namespace game
