#include "game/screens/a37_new_trophy.h"

namespace game {

void A37_Input() {}
void A37_Update() {}
void A37_Render() {}

}  // namespace game
