#include "game/screens/a44_game_help.h"

namespace game {

void A44_Open() {}
void A44_Input() {}
void A44_Update() {}
void A44_Render() {}

}  // namespace game
