#include "game/screens/a10_exit.h"

namespace game {

void A10_Input() {}
void A10_Update() {}
void A10_Render() {}

}  // namespace game
