// GUI elements. (Only the covered-button flag exists yet.)
#pragma once
namespace tern_engine {
namespace Gui {
void SetButtonCovered(bool covered);
bool IsButtonCovered();
}  // namespace Gui
}  // namespace tern_engine
