#include "game/screens/a46_quit.h"

namespace game {

void A46_Input() {}
void A46_Update() {}
void A46_Render() {}

}  // namespace game
