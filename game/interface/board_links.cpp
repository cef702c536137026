/*
 * Passes the interface's calls on to the board with their arguments unchanged.
 */
#include "game/interface/board_links.h"

#include "game/level/board.h"

namespace game {

void BoardDeselectAll() { Board.DeselectAll(); }

void BoardFlyCoinsToPanel(float x, float y, int n) { Board.FlyCoinsToPanel(x, y, n); }

}  // namespace game
