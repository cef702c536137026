#include "game/screens/a12_credits.h"

namespace game {

void A12_Open() {}
void A12_Input() {}
void A12_Update() {}
void A12_Render() {}

}  // namespace game
