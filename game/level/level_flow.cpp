#include "game/level/level_flow.h"

#include "game/profiles/player_profile.h"

namespace game {

bool LevelPaused = false;
bool LevelStarted = false;

void RestoreLevelStartTotals() {
    if (!LevelStarted) return;
    LevelStarted = false;
    CurrentProfile.score = LevelStartProfile.score;
    CurrentProfile.gold = LevelStartProfile.gold;
}

void ChooseLevel() {}
void PlayLevelMusic() {}
void BeginLevelInterface() {}
void ChooseAndWinLevel() {}
void WinChapterFinal() {}
void CompleteChapter() {}

}  // namespace game
