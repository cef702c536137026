#include "game/screens/a11_confirm.h"

namespace game {

void A11_Open(int mode, int argument) {}
void A11_Input() {}
void A11_Update() {}
void A11_Render() {}

}  // namespace game
