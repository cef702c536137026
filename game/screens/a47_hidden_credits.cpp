#include "game/screens/a47_hidden_credits.h"

namespace game {

void A47_Open() {}
void A47_Input() {}
void A47_Update() {}
void A47_Render() {}

}  // namespace game
