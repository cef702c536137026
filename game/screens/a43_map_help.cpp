#include "game/screens/a43_map_help.h"

namespace game {

void A43_Open(tern_engine::Gui::Button*) {}
void A43_Input() {}
void A43_Update() {}
void A43_Render() {}

}  // namespace game
