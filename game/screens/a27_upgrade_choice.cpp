#include "game/screens/a27_upgrade_choice.h"

namespace game {

void A27_Input() {}
void A27_Update() {}
void A27_Render() {}

}  // namespace game
