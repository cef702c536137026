// Choosing, starting, winning and leaving a level: free functions over the
// level's globals. The player's progress (chapter, level counter, group)
// says which level is next; a win moves it on and saves the player, and an
// abandoned level gives the player back the score and gold of its start.
#pragma once

#include <functional>
#include <string>

#include "engine/tern_delayed_calls.h"
#include "engine/tern_lua.h"

namespace game {

// The current level: its name (the key of every level table), mode
// ("normal", "bonus", "puzzle", "crash" or "med"), music and background kind.
extern std::string CurrentLevelName;
extern std::string CurrentLevelMode;
extern std::string CurrentLevelMusic;
extern std::string CurrentBackgroundName;
// The interpreter the level file runs in (tables tiles, predefined_element).
extern tern_engine::Lua::State LevelLua;
// The level's delayed calls; cleared at each start, run by the level screen.
extern tern_engine::DelayedCallQueue LevelCalls;

// A window over the level (menu, help, dialogs) blocks input and update.
extern bool LevelInputBlocked;
// The level is being played: the board and the interface take input.
extern bool LevelInPlay;
// The board is drawn.
extern bool BoardVisible;
// The level's gold from its entry in levels_levels; 0 in hero mode.
extern int LevelGold;
// The level is the castle's (hero mode), with its name and index 0..29.
extern bool CastleFlag;
extern std::string CastleLevelName;
extern int CastleLevelIndex;
// A level has begun and its start totals are saved in LevelStartProfile.
extern bool LevelStarted;
// Idle time before the move hint, ms.
extern int HintDelay;
// The player's timed setting as it was when the level started.
extern bool LevelTimed;
// The level screen passes things on once the level's music has started.
extern bool LevelScreenLive;

const int kMaxBonusChestPrizes = 101;
extern int BonusChestPrizeCount;
extern int BonusChestPrizes[kMaxBonusChestPrizes];
extern int BonusChestNext;

// The modes played on the board (all but "med").
bool IsBoardMode(const std::string& mode);

void ChooseLevel();
void StartLevel();
// Records the level as won (the player's progress moves on) and saves the
// player and the list. Ends a held win.
void WinLevel();
// A hidden-object level won: its hero is opened, then WinLevel.
void WinOpeningHero(const std::string& hero);

// A level (or mini-game) is won from the moment its tasks are done, but
// its win sequence records it only at its end. Until then the win is held:
// `record` is how to record it at once, which a close request does, so that
// no win is lost to a quit. WinLevel ends the hold.
void HoldWin(const std::function<void()>& record);
// Records a held win now; false when none is held.
bool RecordHeldWin();
// Sets the profile's group and index within it from its level counter.
void LevelGroupFromIndex();
void PlayLevelMusic();
// The share of its own volume a castle level's music ducks to at its
// start, for a music volume option; 0 means no duck.
int CastleMusicDuckPercent(int music_volume);
// When a level was started: clears the flag and gives the player back the
// score and gold of the level's start.
void RestoreLevelStartTotals();
// The next chest prize of a bonus level (0 in other modes).
int NextBonusChestPrize();
// The current bonus level's chest prizes from levels_bonus_chest (at most 101).
void LoadBonusChestPrizes();
// Debug wins of the map screen.
void ChooseAndWinLevel();
void WinChapterFinal();
void CompleteChapter();
void BeginLevelInterface();

// Debug lines of game.log for whoever waits on the level (the end-to-end
// runs): begun when its start banner is over and it takes moves, ended
// once, when it is won, failed or left ("won", "failed", "left").
void LogLevelBegun();
void LogLevelEnded(const char* how);

// The play-log lines of a level start and a win (empty when the mode writes
// none); each non-empty one begins with a line break.
std::string LevelStartLogLine();
std::string LevelWinLogLine();
// Minutes and seconds of whole seconds, "mm:ss".
std::string MinutesSeconds(int ms);

}  // namespace game
