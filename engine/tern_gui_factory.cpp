#include "engine/tern_gui_factory.h"
namespace tern_engine {
namespace Gui {
namespace {
bool g_button_covered = false;
}
void SetButtonCovered(bool covered) { g_button_covered = covered; }
bool IsButtonCovered() { return g_button_covered; }
}  // namespace Gui
}  // namespace tern_engine
