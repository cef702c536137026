#include "game/screens/a7_level_results.h"

#include "game/shell/screen_table.h"

namespace game {

void A7LeastInput();
void A7LeastUpdate();
void A7LeastRender();

void A7_Close() { ScreenOff(7); }
void A7_Input() { A7LeastInput(); }
void A7_Update() { A7LeastUpdate(); }
void A7_Render() { A7LeastRender(); }

}  // namespace game
