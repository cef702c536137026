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
#include "game/level/board.h"
#include "game/minigames/hidden_object_game.h"
#include "game/profiles/game_options.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/screens/help_pages_level.h"
#include "game/screens/tip_queue.h"
#include "game/screens/trophy_book.h"
#include "game/shell/game_scripts.h"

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
int BonusChestPrizeCount = 1;
int BonusChestPrizes[kMaxBonusChestPrizes] = {};
int BonusChestNext = 0;

namespace {

bool g_level_logged_open = false;

std::string ChapterKey() { return (boost::format("chapter_%1%") % (CurrentProfile.chapter + 1)).str(); }

}  // namespace

void LogLevelBegun() {
    g_level_logged_open = true;
    if (LogEnabled(LOG_DEBUG)) Log(LOG_DEBUG, "level_flow", __LINE__, "level begun: " + CurrentLevelName);
}

void LogLevelEnded(const char* how) {
    if (!g_level_logged_open) return;
    g_level_logged_open = false;
    if (LogEnabled(LOG_DEBUG)) Log(LOG_DEBUG, "level_flow", __LINE__, "level ended: " + CurrentLevelName + " " + how);
}

void LoadBonusChestPrizes() {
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

void ChooseLevel() {
    if (CastleFlag) {
        CurrentLevelName = CastleLevelName;
        LevelGold = 0;
    } else {
        Lua::StackValue entry = GameScript.GetGlobal("levels_levels")[ChapterKey()][CurrentProfile.level_type]
                                                                     [CurrentProfile.level_num + 1];
        CurrentLevelName = entry[1].ToString();
        LevelGold = entry[2].ToInt();
    }
    const std::string dir = Lua::GetEngineState()->GetGlobal("dir_leveldata").ToString();
    LevelLua.DoFile(dir + CurrentLevelName + ".lua");
    CurrentLevelMode = GameScript.GetGlobal("levels_mode")[CurrentLevelName]["name"].ToString();
}

void StartLevel() {
    CurrentProfile.is_play = true;
    LevelInPlay = false;
    LevelCheated = false;
    LevelTimed = CurrentProfile.is_time;
    BoardVisible = false;
    ChooseLevel();
    LevelStarted = true;
    LevelStartProfile.score = CurrentProfile.score;
    LevelStartProfile.gold = CurrentProfile.gold;
    if (IsBoardMode(CurrentLevelMode)) {
        LoadResourceGroup("100");
        TrophyBook.BuildPopup();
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
        HiddenObjectGame.Load();
    }
    A44_OpenPagesForLevel(CurrentLevelName);
    if (CurrentLevelMode == "puzzle") A44_OpenPagesForLevel("any_puzzle_level");
    if (CastleFlag) A44_OpenPagesForLevel("any_castle_level");
    TipQueue.Clear();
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

int CastleMusicDuckPercent(int music_volume) {
    if (music_volume <= 0) return 0;
    const int half = music_volume / 2;
    return half == 0 ? 3 : half;
}

void LevelGroupFromIndex() {
    const int chapter = CurrentProfile.chapter >= 0 && CurrentProfile.chapter < kChapterCount ? CurrentProfile.chapter : 0;
    const ChapterLevelCount& counts = ChapterLevelCounts[chapter];
    const int b = counts.num_levels_basic, r = counts.num_levels_reserve, e = counts.num_levels_extra;
    const int common = CurrentProfile.level_common;
    if (common < b) {
        CurrentProfile.level_type = "level_basic";
        CurrentProfile.level_num = common;
    } else if (common < b + r) {
        CurrentProfile.level_type = "level_reserve";
        CurrentProfile.level_num = common - b;
    } else if (e <= 0) {
        // No extra level to cycle through: the chapter's final level follows.
        LogFormat(LOG_WARNING, "level_flow", __LINE__,
                  boost::format("chapter %1% has no extra levels; level %2% goes to its final level") %
                      (chapter + 1) % common);
        CurrentProfile.level_type = "level_final";
        CurrentProfile.level_num = 0;
    } else {
        CurrentProfile.level_type = "level_extra";
        CurrentProfile.level_num = (common - b - r) % e;
    }
}

void RestoreLevelStartTotals() {
    if (!LevelStarted) return;
    LevelStarted = false;
    CurrentProfile.score = LevelStartProfile.score;
    CurrentProfile.gold = LevelStartProfile.gold;
    TimerPanel.pending_score = 0;
    TimerPanel.pending_gold = 0;
}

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

void BeginLevelInterface() {
    if (IsBoardMode(CurrentLevelMode)) LevelInterface.BeginLevel();
}

}  // namespace game
