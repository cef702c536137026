// The level's timer panel: score, gold and, in puzzle levels, the moves
// left. For now it counts without drawing: score and gold land at once.
#pragma once

namespace game {

class TimerPanelModule {
public:
    // Clears the level's figures; at every level start.
    void BeginLevel();
    // Score of a fly-in type (5 board, 0 chest, 1 task, 2 monolith); nothing
    // in castle and crash levels.
    void AddScore(int type, int amount, float x, float y);
    void AddGold(int source, int amount, float x, float y, int extra);
    void AddTime(int source, int amount, float x, float y, int extra);
    void AddCombo(int combo, float x, float y);
    void ShowPrizeText(int source, int amount, float x, float y, int extra);

    // While set the level timer stands still (focus lost, hero fire, tips).
    bool timer_hold = false;
    // Amounts still on their way to the panel.
    int pending_score = 0;
    int pending_gold = 0;
    // Puzzle moves left; the move hint reads it.
    int puzzle_moves_left = 1;
    int puzzle_move_limit = 1;
    // Figures of the level's end, read by the win line of the play log.
    int gold_collected = 0;
    int level_score = 0;
    int score_gold = 0;
    int remaining_ms = 0;
    int time_gold = 0;
    int level_gold_total = 0;
    int chests_opened = 0;
    int time_used_ms = 0;
    int time_limit_ms = 1;
    int hero_coins = 0;
};

extern TimerPanelModule TimerPanel;

// A puzzle level with no moves left, unless its required tasks are done.
void OnPuzzleNoMoves();

}  // namespace game
