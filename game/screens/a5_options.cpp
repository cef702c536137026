#include "game/screens/a5_options.h"

#include "game/shell/screen_table.h"

namespace game {

void A5_CloseAnimation() { ScreenOff(5); }
void A5_Input() {}
void A5_Update() {}
void A5_Render() {}

}  // namespace game
