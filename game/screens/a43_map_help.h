// Screen::kMapHelp: the map help, a page of up to five text blocks over the
// map. While it is up the map screen is covered and the city takes no clicks;
// a click or Escape rolls it up again.
#pragma once

namespace tern_engine {
namespace Gui {
class Button;
}
}  // namespace tern_engine

namespace game {

// The map's help button.
void A43_Open(tern_engine::Gui::Button*);
void A43_Input();
void A43_Update();
void A43_Render();
void A43_CloseAnimation();

// For tests: the descriptor name block i (0 to 4) was made from.
const char* A43BlockName(int i);

}  // namespace game
