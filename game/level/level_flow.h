// Choosing, starting, winning and leaving a level. For now nothing is
// chosen or won; the flow keeps its pause and level-started flags and puts
// the player's totals back when a level is left unfinished.
#pragma once

namespace game {

// A window over the level (menu, help, dialogs) has paused it.
extern bool LevelPaused;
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
