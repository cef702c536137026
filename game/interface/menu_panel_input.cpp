// The menu panel's least form: no button yet, but Escape pauses the level
// with the in-game menu, as the panel's menu button will.
#include "game/interface/view_panel.h"
#include "game/level/level_flow.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/shell/key_sets.h"

namespace game {

void MenuPanelModule::Input() {
    if (!ViewPanel.open && !LevelInputBlocked && KeyEscape.WasReleased()) A4_Open();
}

}  // namespace game
