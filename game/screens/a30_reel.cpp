#include "game/screens/a30_reel.h"

namespace game {

void A30_Input() {}
void A30_Update() {}
void A30_Render() {}

}  // namespace game
