/*
 * Picks the level to play, loads its data and starts it in the mode the game data gives it,
 * keeping the state in plain globals that the win code and the log lines read too. StartLevel runs
 * ChooseLevel before its mode branches, because they depend on the name and mode it sets. A castle
 * level gets its music and interface at the end of StartLevel; for other levels those two calls
 * are left to the caller. RestoreLevelStartTotals undoes an abandoned level and does nothing once
 * a win has cleared LevelStarted.
 */
#include "game/level/level_flow.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/backgrounds/background_manager.h"
#include "game/interface/level_interface.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/tip_queue.h"
#include "game/level/board.h"
#include "game/level/hidden_object_link.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/help_pages_level.h"
#include "game/profiles/level_position.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_book.h"
#include "game/shell/game_events.h"

namespace game {

using namespace tern_engine;

std::string CurrentLevelName;
std::string CurrentLevelMode;
std::string CurrentLevelMusic;
std::string CurrentBackgroundName;
Lua::State LevelLua;
DelayedCallQueue LevelCalls;

bool LevelInputBlocked = false;
bool LevelStarted = false;
bool LevelInPlay = false;
bool BoardVisible = false;
int LevelGold = 0;
bool CastleFlag = false;
std::string CastleLevelName;
int CastleLevelIndex = 0;
int HintDelay = 7000;
bool LevelTimed = false;
bool LevelScreenLive = false;
// Number of filled entries in BonusChestPrizes; it can be 0 when a bonus level has no list.
int BonusChestPrizeCount = 1;
int BonusChestPrizes[kMaxBonusChestPrizes] = {};
// Index of the next chest to open, counted from 0. It may run past the prize count.
int BonusChestNext = 0;

namespace {

// True from a begun event to its ended event, so a second ending of the same level is dropped.
bool g_level_logged_open = false;

// The profile counts chapters from 0 and the game data from 1, so chapter 0 gives "chapter_1". The
// sum is done in long long so that adding 1 cannot overflow an int.
std::string ChapterKey() {
    return (boost::format("chapter_%1%") % (static_cast<long long>(CurrentProfile.chapter) + 1)).str();
}

// A position the chapter's lists lack (an edited file, or game data that
// changed under a saved player) moves onto a level they hold; only a
// chapter that lists no level at all is the game data's fault.
void SettleCurrentLevel() {
    PlayerProfile& p = CurrentProfile;
    // The old group and index are copied first because the settling call works on the profile in
    // place; comparing them afterwards shows whether the player was moved.
    const std::string group = p.level_type;
    const int num = p.level_num;
    if (!SettleLevelPosition(GameScript, p)) {
        Lua::RaiseDataError("levels_levels." + ChapterKey() + " of the game data (tern_game.lua) lists no level");
    }
    if (group == p.level_type && num == p.level_num) return;
    LogFormat(LOG_WARNING, "level_flow", __LINE__,
              boost::format("the game data lists no level %1%.%2%[%3%]; %1%.%4%[%5%] is played instead") %
                  ChapterKey() % group % (static_cast<long long>(num) + 1) % p.level_type % (p.level_num + 1));
}

}  // namespace

void LogLevelBegun() {
    g_level_logged_open = true;
    const PlayerProfile& p = CurrentProfile;
    TellEvent(Event::kLevelBegun, {CurrentLevelName, CurrentLevelMode, std::to_string(p.chapter), p.level_type,
                                   std::to_string(p.level_num)});
}

void LogLevelEnded(const char* how) {
    if (!g_level_logged_open) return;
    g_level_logged_open = false;
    TellEvent(Event::kLevelEnded, {CurrentLevelName, how});
}

void LoadBonusChestPrizes() {
    // A level without a list gets a count of 0, and NextBonusChestPrize then returns 0 for each
    // chest. A list of 120 prizes is cut to 101, which keeps the loop below inside the array.
    Lua::StackValue list = GameScript.GetGlobal("levels_bonus_chest")[CurrentLevelName];
    int count = list.IsTable() ? list.Length() : 0;
    if (count > kMaxBonusChestPrizes) {
        LogFormat(LOG_WARNING, "level_flow", __LINE__,
                  boost::format("level [%1%] lists %2% chest prizes; the first %3% are used") % CurrentLevelName %
                      count % kMaxBonusChestPrizes);
        count = kMaxBonusChestPrizes;
    }
    BonusChestPrizeCount = count;
    for (int i = 1; i <= count; ++i) BonusChestPrizes[i - 1] = list[i].ToInt();
}

bool IsBoardMode(const std::string& mode) {
    return mode == "normal" || mode == "bonus" || mode == "puzzle" || mode == "crash";
}

// A castle level takes its name from CastleLevelName and leaves the chapter position alone; the
// other branch settles the position first, so that the lookup lands on a listed level.
void ChooseLevel() {
    if (CastleFlag) {
        CurrentLevelName = CastleLevelName;
        LevelGold = 0;
    } else {
        SettleCurrentLevel();
        // Lua lists count from 1, so level_num 0 reads entry 1. In the entry, the name comes first
        // and the gold second.
        Lua::StackValue entry = ChapterLevels(GameScript, CurrentProfile.chapter)[CurrentProfile.level_type]
                                             [CurrentProfile.level_num + 1];
        CurrentLevelName = entry[1].ToString();
        LevelGold = entry[2].ToInt();
    }
    const std::string dir = Lua::GetEngineState()->GetGlobal("dir_leveldata").ToString();
    LevelLua.DoFile(dir + CurrentLevelName + ".lua");
    Lua::StackValue mode = GameScript.GetGlobal("levels_mode");
    // A level file alone is not enough: the level also needs a table in levels_mode, whose "name"
    // field decides which branch StartLevel takes.
    if (!mode.IsTable() || !mode[CurrentLevelName].IsTable()) {
        Lua::RaiseDataError("levels_mode." + CurrentLevelName + " is missing from the game data (tern_game.lua)");
    }
    CurrentLevelMode = mode[CurrentLevelName]["name"].ToString();
}

void StartLevel() {
    // Drops a win still held from an earlier level, so that RecordHeldWin cannot record it during
    // this one.
    HoldWin(nullptr);
    CurrentProfile.is_play = true;
    LevelInPlay = false;
    LevelCheated = false;
    LevelTimed = CurrentProfile.is_time;
    BoardVisible = false;
    ChooseLevel();
    LevelStarted = true;
    // The totals are copied before anything can be earned in this level; RestoreLevelStartTotals
    // relies on them whenever LevelStarted is true.
    LevelStartProfile.score = CurrentProfile.score;
    LevelStartProfile.gold = CurrentProfile.gold;
    if (IsBoardMode(CurrentLevelMode)) {
        LoadResourceGroup("100");
        TrophyBook.BuildPopup();
        // One prize of 0 is the default, so modes without chest prizes get 0 from
        // NextBonusChestPrize. Bonus mode replaces it just below, which is why the reset must come
        // first.
        BonusChestNext = 0;
        BonusChestPrizeCount = 1;
        BonusChestPrizes[0] = 0;
        HintDelay = CurrentLevelMode == "puzzle" ? 900000 : 7000;
        if (CurrentLevelMode == "bonus") LoadBonusChestPrizes();
        Lua::StackValue back = GameScript.GetGlobal("levels_back")[CurrentLevelName];
        CurrentBackgroundName = back["name"].ToString();
        LevelInterface.LoadLayout();
        Board.Open();
        LevelBackground.Load(CurrentBackgroundName, back["scenario"].ToInt());
        TaskPanel.LoadLevelTasks();
    } else if (CurrentLevelMode == "med") {
        HiddenObjectLevel.load();
    }
    A44_OpenPagesForLevel(CurrentLevelName);
    // The calls add up: a castle puzzle level asks for the pages of its own name, of any puzzle
    // level and of any castle level.
    if (CurrentLevelMode == "puzzle") A44_OpenPagesForLevel("any_puzzle_level");
    if (CastleFlag) A44_OpenPagesForLevel("any_castle_level");
    TipQueue.Clear();
    // Also drops calls queued by the loading above, so a delayed call meant for this level has to
    // be queued after this point.
    LevelCalls.Clear();
    const std::string line = LevelStartLogLine();
    if (!line.empty()) WriteGameplayLog(line);
    if (CastleFlag) {
        PlayLevelMusic();
        BeginLevelInterface();
    }
}

void PlayLevelMusic() {
    LevelScreenLive = true;
    CurrentLevelMusic = GameScript.GetGlobal("levels_music")[CurrentLevelName]["name"].ToString();
    PlayMusic(CurrentLevelMusic, -1000, -1000);
    const int duck = CastleMusicDuckPercent(GameOptions.music_volume);
    if (CastleFlag && duck > 0) DuckSoundVolume(CurrentLevelMusic, duck, 300, 2000);
}

// Half the option, rounded down: 100 gives 50 and 5 gives 2. An option of 1 would round to 0,
// which means no duck, so it gives 3 instead.
int CastleMusicDuckPercent(int music_volume) {
    if (music_volume <= 0) return 0;
    const int half = music_volume / 2;
    return half == 0 ? 3 : half;
}

void LevelGroupFromIndex() {
    LevelPositionFromIndex(CurrentProfile.chapter, CurrentProfile.level_common, CurrentProfile.level_type,
                           CurrentProfile.level_num);
}

void RestoreLevelStartTotals() {
    if (!LevelStarted) return;
    // Clearing the flag makes a second call harmless. WinLevel clears it too, so leaving after a
    // win keeps the score and gold earned.
    LevelStarted = false;
    CurrentProfile.score = LevelStartProfile.score;
    CurrentProfile.gold = LevelStartProfile.gold;
    TimerPanel.pending_score = 0;
    TimerPanel.pending_gold = 0;
}

// Past the end of the list the last prize repeats: with prizes 5 and 8, four calls return 5, 8, 8,
// 8.
int NextBonusChestPrize() {
    const int p = BonusChestNext;
    int prize = 0;
    if (p < BonusChestPrizeCount) {
        prize = BonusChestPrizes[p];
    } else if (BonusChestPrizeCount > 0) {
        prize = BonusChestPrizes[BonusChestPrizeCount - 1];
    }
    BonusChestNext = p + 1;
    return prize;
}

// A "med" level gets nothing here, since it is not played on the board interface.
void BeginLevelInterface() {
    if (IsBoardMode(CurrentLevelMode)) LevelInterface.BeginLevel();
}

}  // namespace game
