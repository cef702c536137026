#include "game/interface/view_panel.h"

namespace game {

ViewPanelModule ViewPanel;

}  // namespace game
