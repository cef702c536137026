#include "game/screens/a15_dialog.h"

namespace game {

void A15_Input() {}
void A15_Update() {}
void A15_Render() {}

}  // namespace game
