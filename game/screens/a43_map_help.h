// Screen 43: the map help. For now opening it does nothing.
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

}  // namespace game
