#include "game/screens/a17_delete_player.h"

namespace game {

void A17_Input() {}
void A17_Update() {}
void A17_Render() {}

}  // namespace game
