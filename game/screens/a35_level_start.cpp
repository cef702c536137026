#include "game/screens/a35_level_start.h"

namespace game {

void A35_Input() {}
void A35_Update() {}
void A35_Render() {}

}  // namespace game
