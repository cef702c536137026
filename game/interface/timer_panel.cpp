/*
 * Adds earned score, gold and time straight to the panel's level figures, with no fly-in between.
 * Score and gold reach the current profile in the same call, so both totals move together. Combos
 * and prize texts show nothing here.
 */
#include "game/interface/timer_panel.h"

#include "game/interface/task_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/player_profile.h"

namespace game {

TimerPanelModule TimerPanel;

void TimerPanelModule::BeginLevel() {
    // Kept aside because assigning a fresh object would lose it.
    const bool hold = timer_hold;
    *this = TimerPanelModule();
    timer_hold = hold;
}

void TimerPanelModule::AddScore(int type, int amount, float x, float y) {
    (void)type; (void)x; (void)y;
    if (CastleFlag || CurrentLevelMode == "crash") return;
    level_score += amount;
    CurrentProfile.score += amount;
}

void TimerPanelModule::AddGold(int source, int amount, float x, float y, int extra) {
    (void)source; (void)x; (void)y; (void)extra;
    gold_collected += amount;
    CurrentProfile.gold += amount;
}

void TimerPanelModule::AddTime(int source, int amount, float x, float y, int extra) {
    (void)source; (void)x; (void)y; (void)extra;
    remaining_ms += amount;
}

void TimerPanelModule::AddCombo(int combo, float x, float y) { (void)combo; (void)x; (void)y; }

void TimerPanelModule::ShowPrizeText(int source, int amount, float x, float y, int extra) {
    (void)source; (void)amount; (void)x; (void)y; (void)extra;
}

void OnPuzzleNoMoves() {
    // With the required tasks done the remaining moves stand; otherwise all of them are taken at
    // once.
    if (TaskPanel.AreRequiredDone()) return;
    TimerPanel.puzzle_moves_left = 0;
}

}  // namespace game
