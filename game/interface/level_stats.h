// What happens in the level being played. Every adder also grows the
// player's lifetime total at once and, for most kinds, offers the trophy
// kind, so trophies are reached during play. Six counters live only for the
// level and reach the player's totals when it is won; two of those totals
// are streaks (contracts) that a win extends or breaks. The record also
// carries the board's per-frame "settled" mark that the level end waits on.
#pragma once

#include "game/profiles/player_profile.h"

namespace game {

class LevelStatsModule {
public:
    // Every field cleared, the records taken from the player's totals; at
    // every level start.
    void Reset();

    // Adders of the play (task events, fly-ins, the board's input).
    void AddMonoliths(int n);
    void AddGems(int n);
    void AddTiles(int n);
    void AddPhoenix(int n);
    void AddCoins(int n);
    void AddChips(int n);
    void AddHeroFire();
    void AddChests(int n);
    void AddZeusHelp();
    void AddGold(int n);
    void SetMaxChain(int n);
    void SetMaxCombo(int n);
    void SetMaxChainValue(int n);
    void CountChain();
    // Every frame of the program, whatever screen is open.
    void AddPlayTime();

    // Win counters, counted when a level begins its win.
    void CountPuzzleWin();
    void CountHalfTimeWin();
    void CountRankHeroStep();
    void CountZeusNoHelpStep();
    void AddRankHero(int n);
    void AddNoZeus(int n);

    // The board rests this frame.
    void MarkFieldReady() { field_ready = true; }
    // Every level frame, before the board's update: clears the mark.
    void Update();
    // Once per won level: the level-only counters go to the totals and the
    // streaks move on.
    void AddToTotals();

    bool chain_seen = false;
    bool field_ready = false;
    int chains = 0;
    int max_chain = 0;
    int max_combo = 0;
    int bonuslevel_chests = 0;
    int puzzle_completed = 0;
    int level_halftime = 0;
    int rank_hero_step = 0;
    int zeus_help = 0;
    int zeus_nohelp_step = 0;
    int rank_hero = 0;
    int no_zeus = 0;
    int max_chain_value = 0;

private:
    bool Collapsed() const;
};

extern LevelStatsModule LevelStats;

// A puzzle level without possible moves loses its remaining turns, unless
// every task is done.
void OnPuzzleNoMoves();


}  // namespace game
