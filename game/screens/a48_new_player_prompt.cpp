#include "game/screens/a48_new_player_prompt.h"

#include "game/shell/screen_table.h"

namespace game {

void A48_Close() { ScreenOff(48); }
void A48_Input() {}
void A48_Update() {}
void A48_Render() {}

}  // namespace game
