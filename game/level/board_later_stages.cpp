// First forms of the board operations that later stages build (triggers,
// bottom items, tips and flashes). Each keeps the board moving:
// it does nothing, or clears the flag that asked for it, or hands the turn
// back, so that no frame waits on it for ever.
#include "game/level/board.h"

namespace game {

void BoardModule::RunTriggers(int x, int y) {
    (void)x;
    (void)y;
}

void BoardModule::ShowBottomItems(int x, int y) {
    (void)x;
    (void)y;
}

void BoardModule::FlashTipTiles() {}
void BoardModule::FlashRandomChip() {}
void BoardModule::UpdateChipFlashes() { chip_wave_pending = true; }
void BoardModule::RunTriggerActions() { triggers_active = false; }
void BoardModule::OpenDoors() { door_pending = false; }

}  // namespace game
