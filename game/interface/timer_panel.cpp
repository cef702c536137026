#include "game/interface/timer_panel.h"

namespace game {

TimerPanelModule TimerPanel;

}  // namespace game
