/*
 * Keeps the record of the level being played and passes it on to CurrentProfile. Play events such
 * as gems and tiles go straight into the profile through Grow, while the counters that BeginWin
 * raises stay in LevelStats until AddToTotals moves them over. Reset must come before play, since
 * it empties the record and takes the best chain and combo from the profile. Chains also drive the
 * timer panel: the first starts its clock, and in a puzzle level each uses a turn.
 */
#include "game/interface/level_stats.h"

#include <climits>

#include "engine/tern_core.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_offer.h"

namespace game {

LevelStatsModule LevelStats;

namespace {

// Trophy kinds offered by the adders.
enum TrophyKind {
    kTrophyMonoliths = 0,
    kTrophyGems = 1,
    kTrophyTiles = 2,
    kTrophyPhoenix = 3,
    kTrophyCoins = 4,
    kTrophyChips = 5,
    kTrophyHeroes = 6,
    kTrophyChests = 7,
    kTrophyNoZeus = 8,
    kTrophyHalfTime = 9,
    kTrophyBonusChests = 12,
    kTrophyRankHero = 13,
};

// OfferTrophy is given only the kind, not the amount, so the total has to grow before the offer.
void Grow(int& total, int n, int trophy) {
    AddSaturated(total, n);
    OfferTrophy(trophy);
}

}  // namespace

void LevelStatsModule::Reset() {
    *this = LevelStatsModule();
    // Starting from the lifetime best means only a new record is written: with a best of 12, a
    // chain of 10 changes nothing and 13 goes to both the level and the profile.
    max_chain = CurrentProfile.stat_max_chain;
    max_combo = CurrentProfile.stat_max_combo;
}

bool LevelStatsModule::Collapsed() const {
    // With the switch on, chains in a bonus level leave the chain count and chain records alone;
    // combos are still recorded.
    return DebugSwitches.is_bonus_level_collapse && CurrentLevelMode == "bonus";
}

void LevelStatsModule::AddMonoliths(int n) { Grow(CurrentProfile.stat_monoliths, n, kTrophyMonoliths); }
void LevelStatsModule::AddGems(int n) { Grow(CurrentProfile.stat_gems, n, kTrophyGems); }
void LevelStatsModule::AddTiles(int n) { Grow(CurrentProfile.stat_tiles, n, kTrophyTiles); }
void LevelStatsModule::AddPhoenix(int n) { Grow(CurrentProfile.stat_phoenix, n, kTrophyPhoenix); }
void LevelStatsModule::AddCoins(int n) { Grow(CurrentProfile.stat_coins, n, kTrophyCoins); }
void LevelStatsModule::AddChips(int n) { Grow(CurrentProfile.stat_chips, n, kTrophyChips); }
void LevelStatsModule::AddHeroFire() { Grow(CurrentProfile.stat_heroes, 1, kTrophyHeroes); }

void LevelStatsModule::AddChests(int n) {
    const bool bonus = CurrentLevelMode == "bonus";
    // PayOut multiplies this level count by the prize per chest, so it grows in bonus levels only.
    if (bonus) AddSaturated(bonuslevel_chests, n);
    AddSaturated(CurrentProfile.stat_chests, n);
    if (bonus) AddSaturated(CurrentProfile.stat_bonuslevel_chests, n);
    OfferTrophy(kTrophyChests);
    if (bonus) OfferTrophy(kTrophyBonusChests);
}

void LevelStatsModule::AddZeusHelp() {
    // A single help is enough for BeginWin to withhold the no-help counters, as it tests for 0.
    ++zeus_help;
    AddSaturated(CurrentProfile.stat_zeus_help, 1);
}

void LevelStatsModule::AddGold(int n) { AddSaturated(CurrentProfile.stat_gold, n); }

void LevelStatsModule::SetMaxChain(int n) {
    if (Collapsed() || n <= max_chain) return;
    max_chain = n;
    CurrentProfile.stat_max_chain = n;
}

void LevelStatsModule::SetMaxCombo(int n) {
    if (n <= max_combo) return;
    max_combo = n;
    CurrentProfile.stat_max_combo = n;
}

void LevelStatsModule::SetMaxChainValue(int n) {
    if (!Collapsed() && n > max_chain_value) max_chain_value = n;
}

void LevelStatsModule::CountChain() {
    if (!Collapsed()) {
        ++chains;
        AddSaturated(CurrentProfile.stat_chains, 1);
    }
    // Outside the collapse test above, so the first chain starts the clock even where chains are
    // not counted.
    if (!chain_seen) {
        TimerPanel.StartClock();
        chain_seen = true;
    }
    if (CurrentLevelMode == "puzzle") TimerPanel.UsePuzzleTurn();
}

void LevelStatsModule::AddPlayTime() { AddSaturated(CurrentProfile.stat_playtime, tern_engine::GetFrameDeltaMs()); }

void LevelStatsModule::CountPuzzleWin() {
    // A castle level whose entry is already 2 is not counted again. The range test must come
    // before the array is read; an index outside it counts as a normal win.
    if (CastleFlag && CastleLevelIndex >= 0 && CastleLevelIndex < kHeroLevels &&
        CurrentProfile.extra_levels[CastleLevelIndex] == 2) {
        return;
    }
    ++puzzle_completed;
}

void LevelStatsModule::CountHalfTimeWin() {
    // BeginWin calls this when more than half the time is left: 60 of 100 counts, since 40 < 60,
    // but exactly 50 does not.
    ++level_halftime;
    OfferTrophy(kTrophyHalfTime);
}

void LevelStatsModule::CountRankHeroStep() { ++rank_hero_step; }
void LevelStatsModule::CountZeusNoHelpStep() { ++zeus_nohelp_step; }

void LevelStatsModule::AddRankHero(int n) {
    rank_hero += n;
    OfferTrophy(kTrophyRankHero);
}

void LevelStatsModule::AddNoZeus(int n) {
    no_zeus += n;
    OfferTrophy(kTrophyNoZeus);
}

// Play time is counted once, by AddPlayTime in every frame of the program;
// the level frame only clears the settled mark.
void LevelStatsModule::Update() { field_ready = false; }

void LevelStatsModule::AddToTotals() {
    PlayerProfile& p = CurrentProfile;
    AddSaturated(p.stat_puzzle_completed, puzzle_completed);
    AddSaturated(p.stat_level_halftime, level_halftime);
    AddSaturated(p.stat_no_zeus, no_zeus);
    AddSaturated(p.stat_rank_hero, rank_hero);
    // Castle wins stop here, so they neither extend nor break a streak. No counter is zeroed in
    // this method, so a second call would add the same win twice.
    if (CastleFlag) return;
    const std::string& mode = CurrentLevelMode;
    if (mode == "normal") {
        // A streak of 4 becomes 5 if BeginWin counted the step, and 0 if not. Crash and bonus wins
        // leave this streak alone and move only the one below.
        if (rank_hero_step > 0) {
            AddSaturated(p.stat_rank_hero_contract, 1);
        } else {
            p.stat_rank_hero_contract = 0;
        }
    }
    if (mode == "normal" || mode == "bonus" || mode == "crash") {
        if (zeus_nohelp_step > 0) {
            AddSaturated(p.stat_zeus_nohelplevel_contract, 1);
        } else {
            p.stat_zeus_nohelplevel_contract = 0;
        }
    }
}

void OnPuzzleNoMoves() {
    if (TaskPanel.AreRequiredDone()) return;
    // Emptied first, so that the turns end through the same call a chain uses.
    TimerPanel.puzzle_turns_left = 0;
    TimerPanel.UsePuzzleTurn();
}

}  // namespace game
