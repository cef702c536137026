// Choosing, starting, winning and leaving a level. For now nothing is
// chosen or won; the flow keeps its pause and level-started flags and puts
// the player's totals back when a level is left unfinished.
#pragma once

#include <string>

namespace game {

// A window over the level (menu, help, dialogs) blocks the board's input.
extern bool LevelInputBlocked;
// The level is being played: the board and the interface take input.
extern bool LevelInPlay;
// The board is drawn.
extern bool BoardVisible;
// Gold collected in the level so far.
extern int LevelGold;
// The level is the castle's (hero mode), with its name and index.
extern bool CastleFlag;
extern std::string CastleLevelName;
extern int CastleLevelIndex;
// A level has begun and its start totals are saved in LevelStartProfile.
extern bool LevelStarted;

// When a level was started: clears the flag and gives the player back the
// score and gold of the level's start.
void RestoreLevelStartTotals();
void ChooseLevel();
void PlayLevelMusic();
void BeginLevelInterface();
void ChooseAndWinLevel();
void WinChapterFinal();
void CompleteChapter();

}  // namespace game
