// A level's win: the player's progress moves on, the result is saved and
// the play log records it; and the debug wins of the map screen.
#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "game/interface/level_stats.h"
#include "game/interface/timer_panel.h"
#include "game/level/city_link.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/save_point_name.h"
#include "game/shell/heroes.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

// How to record the win that is waiting for its sequence to end; empty when none is held.
std::function<void()> g_held_win;

// Winning a "level_final" opens the next chapter at counter 0; past the last chapter the player
// stays on it and the game is marked as ending. Other wins move only the counter.
void MoveProgressOn() {
    if (CurrentProfile.level_type == "level_final") {
        ++CurrentProfile.chapter;
        CurrentProfile.level_common = 0;
        if (CurrentProfile.chapter >= kChapterCount) {
            CurrentProfile.chapter = kLastChapter;
            CurrentProfile.is_game_ending = true;
        }
    } else {
        AddSaturated(CurrentProfile.level_common, 1);
    }
    // The group and index are derived from the chapter and counter, so this must follow both
    // branches; otherwise ChooseLevel would pick from the old position.
    LevelGroupFromIndex();
}

void RecordCastleWin() {
    // Counted before the index check, so a win with a bad index still counts but changes no level
    // state.
    AddSaturated(CurrentProfile.extra_num, 1);
    if (CastleLevelIndex < 0 || CastleLevelIndex >= kHeroLevels) {
        LogFormat(LOG_ERROR, "level_win", __LINE__,
                  boost::format("castle level index %1% is outside 0..%2%") % CastleLevelIndex % (kHeroLevels - 1));
        return;
    }
    int& state = CurrentProfile.extra_levels[CastleLevelIndex];
    // Coins are paid only when the state is 1. The state then becomes 2, so winning the same level
    // again pays nothing.
    if (state == 1) AddSaturated(CurrentProfile.castle_coins, TimerPanel.hero_coins);
    state = 2;
}

}  // namespace

void HoldWin(const std::function<void()>& record) { g_held_win = record; }

bool RecordHeldWin() {
    if (!g_held_win) return false;
    // The function is moved to a local and the slot emptied before the call, because WinLevel
    // clears the slot while the function runs. Without this, the running function and the hero
    // name it captured could be destroyed under it.
    const std::function<void()> record = std::move(g_held_win);
    g_held_win = nullptr;
    record();
    return true;
}

void WinOpeningHero(const std::string& hero) {
    const int index = HeroIndexOf(hero);
    // An unknown name would mark Zeus: it marks no hero.
    if (HeroNameOf(index) == hero && index >= 0 && index < static_cast<int>(CurrentProfile.is_hero_open.size())) {
        CurrentProfile.is_hero_open[index] = true;
    } else {
        Log(LOG_WARNING, "level_win", __LINE__, "\"" + hero + "\" is no hero: no hero is marked opened");
    }
    // Counted even when the name matched no hero, and before WinLevel so that its save includes
    // it.
    AddSaturated(CurrentProfile.stat_heroopen, 1);
    WinLevel();
}

// The order matters: progress and totals change first, then the save point is applied, then the
// list and the profile are saved. A profile change made after this call needs its own SaveProfile,
// as the final hidden-object win does.
void WinLevel() {
    g_held_win = nullptr;
    // From here RestoreLevelStartTotals does nothing, so the won score and gold stay.
    LevelStarted = false;
    if (CurrentLevelMode == "crash") {
        CurrentProfile.run_minigame =
            GameScript.GetGlobal("levels_crash")[CurrentLevelName]["minigame"].ToString();
    }
    if (CastleFlag) {
        RecordCastleWin();
    } else {
        MoveProgressOn();
    }
    LevelStats.AddToTotals();
    // Named after MoveProgressOn, so the profile already holds the next level's position. Castle
    // wins leave that position alone and skip this.
    if (!CastleFlag) LevelCity.apply_save_point(MakeSavePointName());
    SaveProfileList();
    SaveProfile();
    WriteGameplayLog(LevelWinLogLine());
}

void ChooseAndWinLevel() {
    ChooseLevel();
    // Nothing was played, so the level's listed gold is granted directly; ChooseLevel must run
    // first because it sets LevelGold.
    AddSaturated(CurrentProfile.gold, LevelGold);
    WinLevel();
}

void WinChapterFinal() {
    // This group makes MoveProgressOn take its chapter branch when the level is not a castle one.
    CurrentProfile.level_type = "level_final";
    CurrentProfile.level_num = 0;
    WinLevel();
}

void CompleteChapter() {
    CurrentProfile.level_type = "level_final";
    CurrentProfile.level_num = 0;
    ChooseLevel();
    // Read before WinLevel moves the chapter on: with chapter 0 the buildings come from
    // "chapter_1", while the gold at the end comes from "chapter_2".
    Lua::StackValue builds =
        GameScript.GetGlobal("levels_levels")[(boost::format("chapter_%1%") % (CurrentProfile.chapter + 1)).str()]
                                             ["build_open"];
    for (int i = 1; i <= 4; ++i) {
        const int k = LevelCity.find_building(builds[i].ToString());
        CurrentProfile.is_map_build[k] = true;
        CurrentProfile.build_variant[k] = RandomInRange(0, 3);
    }
    LevelCity.restart();
    WinLevel();
    CurrentProfile.gold = GameScript.GetGlobal("levels_levels")[(boost::format("chapter_%1%") %
                                                                 (CurrentProfile.chapter + 1)).str()]["gold_nominal"]
                              .ToInt();
}

}  // namespace game
