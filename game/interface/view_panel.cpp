#include "game/interface/view_panel.h"

namespace game {

MenuPanelModule MenuPanel;
ViewPanelModule ViewPanel;
UpPanelModule UpPanel;

}  // namespace game
