// The board's operations that the interface calls: dropping the chain
// selection at a level's end, and throwing a task's coin prize onto the
// board.
#pragma once

namespace game {

void BoardDeselectAll();
void BoardFlyCoinsToPanel(float x, float y, int n);

}  // namespace game
