#include "game/level/level_flow.h"

#include "game/profiles/player_profile.h"

namespace game {

bool LevelInputBlocked = false;
bool LevelStarted = false;
bool LevelInPlay = false;
bool BoardVisible = false;
int LevelGold = 0;
bool CastleFlag = false;
std::string CastleLevelName;
int CastleLevelIndex = 0;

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
