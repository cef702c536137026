#include "game/screens/a16_player_name.h"

namespace game {

void A16_Input() {}
void A16_Update() {}
void A16_Render() {}

}  // namespace game
