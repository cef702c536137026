#include "game/interface/level_interface.h"

#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/view_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/shell/transitions.h"

namespace game {

LevelInterfaceModule LevelInterface;
bool LevelCheated = false;

namespace {
const int kRestartLevelTransition = 34;
}

void LevelInterfaceModule::LoadLayout() {
    end_phase = kPlaying;
    level_begun = false;
    ViewPanel.board_hidden = false;
    effects.Reset(kEffectsLayer);
    LevelStats.Reset();
    TimerPanel.BeginLevel();
}

void LevelInterfaceModule::BeginLevel() {
    // A castle level begins from the level start and again from the
    // screen's opening with music; the second call changes nothing.
    if (level_begun) return;
    level_begun = true;
    Board.StartAppearance();
    BoardVisible = true;
    LevelInPlay = true;
}

void LevelInterfaceModule::Input() {}
void LevelInterfaceModule::Update() {}
void LevelInterfaceModule::Render() { effects.Render(); }

void LevelInterfaceModule::UpdateLevelEnd() {
    if (end_phase == kPlaying) {
        const bool won = TaskPanel.won;
        const bool out_of_moves = CurrentLevelMode == "puzzle" && TimerPanel.puzzle_moves_left == 0;
        if (!level_begun || (!won && !out_of_moves) || !Board.IsResting()) return;
        LevelInPlay = false;
        if (won) {
            WinLevel();
        } else {
            BeginFail();
        }
        Board.StartFailDisappearance();
        end_phase = kBoardVanishing;
    }
    if (end_phase == kBoardVanishing && !Board.fail_wave_running) {
        StartTransition(kRestartLevelTransition);
        if (GetTransitionCode() == kRestartLevelTransition) end_phase = kRestartAsked;
    }
}

void LevelInterfaceModule::BeginFail() { RestoreLevelStartTotals(); }

void LevelInterfaceModule::Clear() { effects.Clear(); }

}  // namespace game
