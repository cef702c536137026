#include "game/screens/a20_difficulty.h"

namespace game {

void A20_Input() {}
void A20_Update() {}
void A20_Render() {}

}  // namespace game
