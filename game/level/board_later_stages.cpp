// First forms of the board operations that later stages build (the move
// hint, bombs and lightning, triggers, bottom items, the reshuffle, tips and
// flashes, the hero powers and the destroyer). Each keeps the board moving:
// it does nothing, or clears the flag that asked for it, or hands the turn
// back, so that no frame waits on it for ever.
#include "game/level/board.h"

namespace game {

void BoardModule::ShowMoveHint(int mode) {
    (void)mode;
    hint_idle_time = 0;
    hint_search_done = true;
}

void BoardModule::ExplodeBombs(int x, int y, int mode) {
    (void)x;
    (void)y;
    (void)mode;
}

void BoardModule::RunTriggers(int x, int y) {
    (void)x;
    (void)y;
}

void BoardModule::ShowBottomItems(int x, int y) {
    (void)x;
    (void)y;
}

void BoardModule::Reshuffle() {}
void BoardModule::FlashTipTiles() {}
void BoardModule::FlashRandomChip() {}
void BoardModule::UpdateChipFlashes() { chip_wave_pending = true; }
void BoardModule::RunTriggerActions() { triggers_active = false; }
void BoardModule::OpenDoors() { door_pending = false; }
void BoardModule::RunHeroPower() { hero_running = false; }
void BoardModule::ChooseDestroyerTargets() {}

void BoardModule::RunDestroyer() {
    destroyer_state = 0;
    board_state = 1;
}

}  // namespace game
