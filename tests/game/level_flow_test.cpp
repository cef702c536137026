/*
 * Checks how the player's place in the chapters picks a level, how wins, restores and castle play
 * change the profile, and what the play log says. The code under test works on globals: the
 * profile, the castle flag, the timer panel and the Lua tables of levels. SetUp therefore gives
 * every test the same small game of eight chapters, and a test sets the few globals it needs
 * before calling a function. Positions are kept from 0 in the profile but written from 1 in Lua
 * keys and log messages.
 */
#include <gtest/gtest.h>

#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "tests/game/shell_fixture.h"

using namespace game;

namespace {

class LevelFlowTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        // Each chapter lists two basic levels and one reserve, extra and final level, with the
        // gold as the second value of an entry. levels_mode deliberately has no entry for
        // reserve_a; a later test needs that gap.
        ASSERT_EQ(GameScript.DoString(R"lua(
levels_levels = {}
for c = 1, 8 do
    levels_levels["chapter_" .. c] = {
        level_basic = { { "basic_a", 10 }, { "basic_b", 20 } }, level_reserve = { { "reserve_a", 30 } },
        level_extra = { { "extra_a", 40 } }, level_final = { { "final_a", 50 } },
        build_open = { "", "", "", "" }, gold_nominal = 100 * c }
end
levels_mode = { basic_a = { name = "normal" }, basic_b = { name = "med" }, final_a = { name = "normal" } }
levels_bonus_chest = { b2 = { 50, 100 } }
)lua"), 0);
        // Has to agree with the lists above: 2 basic, 1 reserve and 1 extra level. With these
        // counts, positions 0 and 1 are basic, 2 is reserve and 3 is the first extra level.
        for (ChapterLevelCount& c : ChapterLevelCounts) c = ChapterLevelCount{2, 1, 1};
        CastleFlag = false;
        CurrentLevelMode = "normal";
        CurrentLevelName = "basic_a";
        TimerPanel.score_pending = TimerPanel.gold_pending = 0;
    }
    // These globals outlive the test, so a castle flag or chapter counts left behind would change
    // how later tests choose levels.
    void TearDown() override {
        CastleFlag = false;
        for (ChapterLevelCount& c : ChapterLevelCounts) c = ChapterLevelCount();
        ShellTest::TearDown();
    }
};

TEST_F(LevelFlowTest, GroupFromIndexCyclesTheExtraLevels) {
    ChapterLevelCounts[2] = ChapterLevelCount{10, 3, 4};
    CurrentProfile.chapter = 2;
    struct Case { int common; const char* type; int num; };
    // With 10 basic, 3 reserve and 4 extra levels, the extra ones start at 13 and repeat every 4:
    // 17 - 13 = 4 gives number 0 again, and 22 - 13 = 9 gives 9 % 4 = 1. The cases at 9, 10 and 13
    // sit on the borders between the groups.
    const Case cases[] = {{9, "level_basic", 9}, {10, "level_reserve", 0}, {13, "level_extra", 0},
                          {17, "level_extra", 0}, {22, "level_extra", 1}};
    for (const Case& c : cases) {
        CurrentProfile.level_common = c.common;
        LevelGroupFromIndex();
        EXPECT_EQ(CurrentProfile.level_type, c.type) << c.common;
        EXPECT_EQ(CurrentProfile.level_num, c.num) << c.common;
    }
}

TEST_F(LevelFlowTest, GroupFromIndexWithoutExtraLevelsGoesToTheFinal) {
    // Position 5 lies past the 2 + 1 listed levels, and with no extra levels there is nothing to
    // cycle through (a remainder by 0). The final level is expected instead, with one log line.
    ChapterLevelCounts[0] = ChapterLevelCount{2, 1, 0};
    CurrentProfile.level_common = 5;
    LevelGroupFromIndex();
    EXPECT_EQ(CurrentProfile.level_type, "level_final");
    EXPECT_EQ(CurrentProfile.level_num, 0);
    EXPECT_EQ(CountLogLines("chapter 1 has no extra levels; level 5 goes to its final level"), 1);
}

TEST_F(LevelFlowTest, ChoosingReadsTheProgressOrTheCastle) {
    CurrentProfile.level_type = "level_basic";
    // Counted from 0, so 1 is the second entry of level_basic: basic_b with 20 gold, whose mode
    // comes from levels_mode.
    CurrentProfile.level_num = 1;
    ChooseLevel();
    EXPECT_EQ(CurrentLevelName, "basic_b");
    EXPECT_EQ(LevelGold, 20);
    EXPECT_EQ(CurrentLevelMode, "med");
    // With the flag set the name comes from CastleLevelName and the profile's position is ignored.
    // LevelGold must drop to 0, so the 20 from the choice before does not carry over.
    CastleFlag = true;
    CastleLevelName = "final_a";
    ChooseLevel();
    EXPECT_EQ(CurrentLevelName, "final_a");
    EXPECT_EQ(LevelGold, 0);
    CastleFlag = false;
}

// A position the level lists lack (an edited file, or data changed under a
// saved player) plays a level the chapter lists; only data without any
// level is the data's fault, and the message says where.
TEST_F(LevelFlowTest, ChoosingAPositionTheDataLacksPlaysALevelOfTheChapter) {
    struct Case {
        int common;
        const char* type;
        int num;
        const char* level;  // chosen
        const char* warning;
    };
    // A bad basic position or an unknown type falls back on level_common: 9999 with common 0 gives
    // basic_a, not the last basic level. A bad final position stays in the final list, although
    // common 0 would point to basic_a. The message names the asked key and the one used, both
    // counted from 1, so 2147483647 must appear as 2147483648, which a 32-bit int cannot hold.
    const Case cases[] = {
        {0, "level_basic", 9999, "basic_a", "no level chapter_1.level_basic[10000]; chapter_1.level_basic[1]"},
        {1, "level_nowhere", 0, "basic_b", "no level chapter_1.level_nowhere[1]; chapter_1.level_basic[2]"},
        {0, "level_final", -5, "final_a", "no level chapter_1.level_final[-4]; chapter_1.level_final[1]"},
        {1, "level_basic", 2147483647, "basic_b", "level_basic[2147483648]; chapter_1.level_basic[2]"},
    };
    for (const Case& c : cases) {
        CurrentProfile.level_common = c.common;
        CurrentProfile.level_type = c.type;
        CurrentProfile.level_num = c.num;
        ASSERT_NO_THROW(ChooseLevel()) << c.type << " " << c.num;
        EXPECT_EQ(CurrentLevelName, c.level) << c.type << " " << c.num;
        EXPECT_EQ(CountLogLines(c.warning), 1) << c.warning;
    }
    // Chapter 1 in the profile is chapter_2 in Lua. Its only list is empty, so there is nothing to
    // fall back on and the choice throws, with the context naming the table at fault.
    ASSERT_EQ(GameScript.DoString("levels_levels.chapter_2 = { level_basic = {} }"), 0);
    CurrentProfile.chapter = 1;
    EXPECT_THROW(ChooseLevel(), tern_engine::Lua::Error);
    EXPECT_EQ(tern_engine::Lua::LastErrorContext(), "levels_levels.chapter_2 of the game data (tern_game.lua) lists no level");
    CurrentProfile.chapter = 0;
    // reserve_a is listed in the chapter but has no mode. A missing mode is not replaced by
    // another level; it throws.
    CurrentProfile.level_type = "level_reserve";
    CurrentProfile.level_num = 0;
    EXPECT_THROW(ChooseLevel(), tern_engine::Lua::Error);
    EXPECT_EQ(tern_engine::Lua::LastErrorContext(), "levels_mode.reserve_a is missing from the game data (tern_game.lua)");
}

TEST_F(LevelFlowTest, WinsMoveTheProgressOn) {
    struct Case { int chapter; const char* type; int common; int chapter_after; int common_after; const char* type_after; bool ending; };
    // After the reserve level at 2 comes 3, which the counts 2, 1, 1 make the first extra level. A
    // final win opens the next chapter at position 0, except in chapter 7, the last of eight,
    // where the chapter stays and is_game_ending is set.
    const Case cases[] = {
        {0, "level_basic", 0, 0, 1, "level_basic", false},
        {0, "level_reserve", 2, 0, 3, "level_extra", false},
        {3, "level_final", 4, 4, 0, "level_basic", false},
        {7, "level_final", 4, 7, 0, "level_basic", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CurrentProfile.chapter = c.chapter;
        CurrentProfile.level_type = c.type;
        CurrentProfile.level_common = c.common;
        // Cleared for each case, so that the flag can only come from the win being checked.
        CurrentProfile.is_game_ending = false;
        LevelStarted = true;
        WinLevel();
        EXPECT_FALSE(LevelStarted);
        EXPECT_EQ(CurrentProfile.chapter, c.chapter_after);
        EXPECT_EQ(CurrentProfile.level_common, c.common_after);
        EXPECT_EQ(CurrentProfile.level_type, c.type_after);
        EXPECT_EQ(CurrentProfile.is_game_ending, c.ending);
    }
}

TEST_F(LevelFlowTest, CastleWinsKeepTheProgressAndCountCoinsOnce) {
    CastleFlag = true;
    CastleLevelIndex = 4;
    CurrentProfile.level_common = 3;
    // The value 1 is the state before the first win, which turns it into 2. The second win finds 2
    // and pays no coins, so castle_coins stays at 7 and not 14, while extra_num is expected at 2
    // after both wins.
    CurrentProfile.extra_levels[4] = 1;
    TimerPanel.hero_coins = 7;
    WinLevel();
    WinLevel();
    EXPECT_EQ(CurrentProfile.level_common, 3);
    EXPECT_EQ(CurrentProfile.extra_num, 2);
    EXPECT_EQ(CurrentProfile.castle_coins, 7) << "only the first win of a castle level pays";
    EXPECT_EQ(CurrentProfile.extra_levels[4], 2);
    // The first index past the valid range 0..29. The win must report it and not use it as an
    // index into extra_levels.
    CastleLevelIndex = 30;
    WinLevel();
    EXPECT_EQ(CountLogLines("castle level index 30 is outside 0..29"), 1);
}

TEST_F(LevelFlowTest, RestoringGivesBackTheStartTotalsOnce) {
    // LevelStarted decides whether there is anything to restore. The first call brings back the
    // score and gold saved at the start and drops the pending gold; the later change to 80 shows
    // that the second call copies nothing.
    LevelStarted = true;
    LevelStartProfile.score = 100;
    LevelStartProfile.gold = 50;
    CurrentProfile.score = 900;
    CurrentProfile.gold = 70;
    TimerPanel.pending_gold = 5;
    RestoreLevelStartTotals();
    EXPECT_EQ(CurrentProfile.score, 100);
    EXPECT_EQ(CurrentProfile.gold, 50);
    EXPECT_EQ(TimerPanel.pending_gold, 0);
    CurrentProfile.gold = 80;
    RestoreLevelStartTotals();
    EXPECT_EQ(CurrentProfile.gold, 80) << "a second restore does nothing";

    // WinLevel ends the started level, so a restore that follows must not take back what the
    // player has won.
    LevelStarted = true;
    CurrentProfile.level_type = "level_basic";
    WinLevel();
    CurrentProfile.gold = 99;
    RestoreLevelStartTotals();
    EXPECT_EQ(CurrentProfile.gold, 99) << "nothing to restore after a win";
}

TEST_F(LevelFlowTest, BonusChestPrizesInOrderThenTheLast) {
    // A list whose only prize is 0 still counts as a list, and its last entry is handed out again
    // and again.
    BonusChestPrizeCount = 1;
    BonusChestPrizes[0] = 0;
    BonusChestNext = 0;
    EXPECT_EQ(NextBonusChestPrize(), 0);
    EXPECT_EQ(NextBonusChestPrize(), 0);
    BonusChestPrizeCount = 2;
    BonusChestPrizes[0] = 50;
    BonusChestPrizes[1] = 100;
    BonusChestNext = 0;
    std::vector<int> got;
    for (int i = 0; i < 4; ++i) got.push_back(NextBonusChestPrize());
    // The position moves on to the last prize and stays there, so calls beyond the end of the list
    // never read past it.
    EXPECT_EQ(got, (std::vector<int>{50, 100, 100, 100}));

    // With 150 prizes listed, only 101 are kept, at indexes 0 to 100. As prize i has the value i,
    // the last one kept must be 101.
    ASSERT_EQ(GameScript.DoString("levels_bonus_chest.many = {} for i = 1, 150 do levels_bonus_chest.many[i] = i end"), 0);
    CurrentLevelName = "many";
    LoadBonusChestPrizes();
    EXPECT_EQ(BonusChestPrizeCount, 101);
    EXPECT_EQ(BonusChestPrizes[100], 101);
    EXPECT_EQ(CountLogLines("level [many] lists 150 chest prizes; the first 101 are used"), 1);
}

TEST_F(LevelFlowTest, CastleMusicDucksToHalfItsVolume) {
    // At 50 the result is a plain half, 25, and 0 stays 0. At 1 the expected value is 3, so
    // replacing the rule with a simple division by 2 fails here.
    EXPECT_EQ(CastleMusicDuckPercent(1), 3);
    EXPECT_EQ(CastleMusicDuckPercent(50), 25);
    EXPECT_EQ(CastleMusicDuckPercent(0), 0);
}

TEST_F(LevelFlowTest, PlayLogLines) {
    CurrentLevelName = "lv";
    CurrentProfile.chapter = 2;
    CurrentProfile.level_type = "level_basic";
    CurrentProfile.level_common = 4;
    CurrentProfile.gold = 1234;
    // Chosen so that rounding shows: 83500 ms prints as 01:23, and 83500 * 100 / 180000 = 46.4
    // prints as 46. The 96500 ms left print as 96 seconds.
    TimerPanel.time_used_ms = 83500;
    TimerPanel.time_limit_ms = 180000;
    TimerPanel.gold_collected = 12;
    TimerPanel.level_score = 3400;
    TimerPanel.score_gold = 34;
    TimerPanel.remaining_ms = 96500;
    TimerPanel.time_gold = 9;
    TimerPanel.level_gold_total = 55;
    TimerPanel.chests_opened = 3;
    TimerPanel.puzzle_moves_left = 2;
    TimerPanel.puzzle_move_limit = 10;
    struct Case { bool castle; const char* mode; bool timed; const char* start; const char* win; };
    // An untimed normal win adds NOTIME and leaves out the gold for time. Bonus has no time but
    // counts chests, and castle wins name no gold. An empty string means that no line is written:
    // for a med win, for puzzle outside the castle and for bonus inside it.
    const Case cases[] = {
        {false, "normal", true,
         "\n========== LEVEL START - NORMAL - lv (chapter=2, type=level_basic, common_num=4) ==========",
         "\n========== LEVEL WIN - NORMAL - lv, TIME = 01:23 / 03:00 (46), "
         "GOLD ( g = 12, s = 3400(34), t = 96(9) ) = 55, TOTAL = 1234 =========="},
        {false, "normal", false,
         "\n========== LEVEL START - NORMAL - lv (chapter=2, type=level_basic, common_num=4) ==========",
         "\n========== LEVEL WIN - NORMAL - lv, TIME = NOTIME 01:23 / 03:00 (46), "
         "GOLD ( g = 12, s = 3400(34) ) = 55, TOTAL = 1234 =========="},
        {false, "bonus", true,
         "\n========== LEVEL START - BONUS - lv (chapter=2, type=level_basic, common_num=4) ==========",
         "\n========== LEVEL WIN - BONUS - lv, GOLD ( g = 12, s = 3400(34) ) = 55, TOTAL = 1234, CHESTS = 3 =========="},
        {false, "crash", true,
         "\n========== LEVEL START - CRASH - lv (chapter=2, type=level_basic, common_num=4) ==========",
         "\n========== LEVEL WIN - CRASH - lv, TIME = 01:23 / 03:00 (46) =========="},
        {false, "med", true,
         "\n========== LEVEL START - ISPY - lv (chapter=2, type=level_basic, common_num=4) ==========", ""},
        {false, "puzzle", true, "", ""},
        {true, "normal", true, "\n========== LEVEL START - CASTLE NORMAL - lv ==========",
         "\n========== LEVEL WIN - CASTLE NORMAL - lv, TIME = 01:23 / 03:00 (46) =========="},
        {true, "puzzle", true, "\n========== LEVEL START - CASTLE PUZZLE - lv ==========",
         "\n========== LEVEL WIN - CASTLE PUZZLE - lv, TURNS REMAIN = 2/10 =========="},
        {true, "bonus", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.castle ? " castle" : "") << (c.timed ? "" : " untimed"));
        CastleFlag = c.castle;
        CurrentLevelMode = c.mode;
        LevelTimed = c.timed;
        EXPECT_EQ(LevelStartLogLine(), c.start);
        EXPECT_EQ(LevelWinLogLine(), c.win);
    }
    // The limit is the divisor of the percentage. Taken as 1 it gives 83500 * 100 / 1 = 8350000,
    // while the printed limit remains 00:00.
    TimerPanel.time_limit_ms = 0;
    CastleFlag = false;
    CurrentLevelMode = "crash";
    EXPECT_EQ(LevelWinLogLine(), "\n========== LEVEL WIN - CRASH - lv, TIME = 01:23 / 00:00 (8350000) ==========")
        << "a limit of 0 counts as 1";
}

}  // namespace
