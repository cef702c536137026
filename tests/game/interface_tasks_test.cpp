// The tasks panel and its slots, the level statistics and the payout.
#include <gtest/gtest.h>

#include <climits>

#include "game/level/board.h"
#include "tests/game/interface_fixture.h"

using namespace game;

namespace {

// Checks the tasks from script table to reward, along with the profile statistics and the gold
// paid at the end. Tests define levels_task, load or play the level, report happenings through
// tasks.OnEvent and step frames. The slots take over the new totals only in their update, so a
// frame belongs between an event and a look at a slot. Finished tasks lead on to root.won and to
// prizes that flow through the timer. The payout tests skip the play and call PayOut on values set
// by hand.
class InterfaceTasksTest : public testing_support::InterfaceTest {};

TEST_F(InterfaceTasksTest, SixEntriesFillFourSlotsWithDefaultTargets) {
    RunGame(R"lua(levels_task.test = {
        { type = 1, prize = { 0, 10 } }, { type = 13, prize = { 0, 10 } }, { type = 8, param = 3, prize = { 0, 1 } },
        { type = 10, num = 3, param = 0, optional = true, prize = { 1, 5 } },
        { type = 2, prize = { 0, 1 } }, { type = 3, prize = { 0, 1 } } })lua");
    // Set before Load, because a tile task without num takes its target from the board when it is
    // loaded.
    Board.count_tiles = 17;
    Load();
    // Counts the script's entries, including the two that find no slot.
    EXPECT_EQ(tasks.task_count, 6);
    EXPECT_EQ(tasks.slots[0].target, 17);
    EXPECT_TRUE(tasks.slots[0].all);
    EXPECT_EQ(tasks.slots[1].target, 100);
    // A chip task without num has no default to fall back on, so its target stays 0; type 13 gets
    // 100 above.
    EXPECT_EQ(tasks.slots[2].target, 0);
    EXPECT_EQ(tasks.slots[3].target, 3);
    EXPECT_TRUE(tasks.slots[3].optional);
    EXPECT_EQ(tasks.slots[0].description, "Clear all tiles");
    EXPECT_EQ(tasks.slots[1].description, "Score 100") << "a wording of both forms names the default target";
    // The board is global, so the count is put back for the tests that follow.
    Board.count_tiles = 0;
}

TEST_F(InterfaceTasksTest, EventsMoveTotalsAndStatisticsByKind) {
    struct Case {
        const char* mode;
        bool castle;
        TaskKind kind;
        int extra;
        // A pointer to member lets a row name the profile field it watches, so one loop can check
        // them all.
        int PlayerProfile::*stat;
        // How far the field moves for an amount of 2. Most kinds add the amount, but a hero's
        // power adds 1, being one use. Gems count neither in crash mode nor in the castle, chips
        // up to extra 15 but not 16, and a hero's power with extra 8 not at all.
        int stat_grows;
    } cases[] = {
        {"normal", false, TaskKind::kTile, 0, &PlayerProfile::stat_tiles, 2},
        {"normal", false, TaskKind::kGem, 0, &PlayerProfile::stat_gems, 2},
        {"crash", false, TaskKind::kGem, 0, &PlayerProfile::stat_gems, 0},
        {"normal", true, TaskKind::kGem, 0, &PlayerProfile::stat_gems, 0},
        {"normal", false, TaskKind::kMonolith, 0, &PlayerProfile::stat_monoliths, 2},
        {"normal", false, TaskKind::kChest, 0, &PlayerProfile::stat_chests, 2},
        {"normal", false, TaskKind::kPhoenix, 0, &PlayerProfile::stat_phoenix, 2},
        {"normal", false, TaskKind::kCoin, 0, &PlayerProfile::stat_coins, 2},
        {"normal", false, TaskKind::kChip, 15, &PlayerProfile::stat_chips, 2},
        {"normal", false, TaskKind::kChip, 16, &PlayerProfile::stat_chips, 0},
        {"normal", false, TaskKind::kHeroPower, 0, &PlayerProfile::stat_zeus_help, 1},
        {"normal", false, TaskKind::kHeroPower, 4, &PlayerProfile::stat_heroes, 1},
        {"normal", false, TaskKind::kHeroPower, 8, &PlayerProfile::stat_heroes, 0},
        {"normal", false, TaskKind::kStone, 0, &PlayerProfile::stat_chains, 0},
    };
    for (const Case& c : cases) {
        CurrentLevelMode = c.mode;
        CastleFlag = c.castle;
        // Several rows share a field and the profile is not reset between them, so only the
        // difference is compared.
        const int before = CurrentProfile.*c.stat;
        tasks.OnEvent(c.kind, 2, c.extra);
        EXPECT_EQ(CurrentProfile.*c.stat - before, c.stat_grows) << "kind " << static_cast<int>(c.kind) << " extra " << c.extra;
    }
    CurrentLevelMode = "bonus";
    CastleFlag = false;
    LevelStats.Reset();
    tasks.OnEvent(TaskKind::kChest, 2, 0);
    // Chests of a bonus level go to a statistic of their own, kept both for the level and for the
    // profile.
    EXPECT_EQ(LevelStats.bonuslevel_chests, 2);
    EXPECT_EQ(CurrentProfile.stat_bonuslevel_chests, 2);
}

TEST_F(InterfaceTasksTest, AChipTaskCountsOnlyItsColourAndQueriesUseTheLastUpdate) {
    RunGame("levels_task.test = { { type = 8, num = 3, param = 2, prize = { 0, 1 } } }");
    Play();
    // Enough chips to finish the task, but of colour 1 while it asks for colour 2.
    tasks.OnEvent(TaskKind::kChip, 5, 1);
    Frame();
    EXPECT_EQ(tasks.slots[0].current, 0);
    EXPECT_TRUE(tasks.HasOpenTask(TaskKind::kChip, 2));
    EXPECT_FALSE(tasks.HasOpenTask(TaskKind::kChip, 1));
    tasks.OnEvent(TaskKind::kChip, 1, 2);
    // The answer comes from the slot's current count, still 0 here, so 3 - 0 = 3 remain. The frame
    // below brings it to 1 and the answer to 2.
    EXPECT_EQ(tasks.GetRemaining(TaskKind::kChip, 2), 3) << "before the slot's update";
    Frame();
    EXPECT_EQ(tasks.GetRemaining(TaskKind::kChip, 2), 2);
}

TEST_F(InterfaceTasksTest, TheRequiredTaskWinsWhileTheOptionalOneIsOpen) {
    RunGame(R"lua(levels_task.test = { { type = 1, num = 2, prize = { 0, 1 } },
                                       { type = 9, num = 5, optional = true, prize = { 0, 1 } } })lua");
    Play();
    // One tile more than the task needs, to show that the slot's count stops at 2.
    tasks.OnEvent(TaskKind::kTile, 3, 0);
    Frame();
    // The win looks at the required task alone, whereas AreRequiredDone below also waits for the
    // optional one. The two are not interchangeable.
    EXPECT_TRUE(root.won);
    EXPECT_EQ(tasks.slots[0].current, 2) << "never above the target";
    EXPECT_FALSE(tasks.AreRequiredDone()) << "the optional task counts here";
}

TEST_F(InterfaceTasksTest, CompletionTakesItsTimeAndPaysItsPrize) {
    struct Case {
        bool prizes;
        PrizeKind kind;
        // Time from the event until the slot reports finished. Paying a prize makes it 1500 ms
        // longer, 5000 instead of 3500.
        int finish_ms;
        int gold, score;
    } cases[] = {{false, PrizeKind::kGold, 3500, 0, 0},
                 {true, PrizeKind::kGold, 5000, 100, 0},
                 {true, PrizeKind::kScore, 5000, 0, 100}};
    for (const Case& c : cases) {
        DebugSwitches.is_task_prize = c.prizes;
        // The script names a prize kind by its number, so the enum value is written into the
        // table.
        const std::string kind = std::to_string(static_cast<int>(c.kind));
        RunGame("levels_task.test = { { type = 1, num = 1, prize = { " + kind + ", 100 } } }");
        Play();
        CurrentProfile.gold = CurrentProfile.score = 0;
        tasks.OnEvent(TaskKind::kTile, 1, 0);
        int t = 0;
        // The 10000 ms limit ends the loop if the task never finishes; the comparison after it
        // then fails.
        while (!tasks.slots[0].finished && t < 10000) {
            Frame(10);
            t += 10;
        }
        EXPECT_NEAR(t, c.finish_ms, 30) << "prizes " << c.prizes << " kind " << kind;
        // The prize flows into the shown totals bit by bit, so some frames pass before they are
        // read.
        Frames(50);
        EXPECT_EQ(timer.gold_shown, c.gold);
        EXPECT_EQ(timer.score_shown, c.score);
        EXPECT_EQ(tasks.slots[0].completion_effect != nullptr, c.prizes);
    }
}

// A prize of inhabitants is the city's in the story's basic levels; every
// other level pays 1000 score for it, and the castle nothing.
TEST_F(InterfaceTasksTest, InhabitantsArePaidInBasicLevelsAndScoreElsewhere) {
    // Fixed wordings replace the loaded texts, so that the expected strings do not depend on a
    // language file. It is an assertion because the later comparisons mean nothing if the script
    // fails.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(
                  "texts.g_int_task_desc.task_prize_man_num_3 = '%1% citizens' "
                  "texts.g_int_task_desc.task_prize_score_num = '%1% score' texts.g_int_common.man_task = '+%1% citizens'"),
              0);
    struct Case {
        const char* level_type;
        bool castle;
        PrizeKind kind;
        int amount;
        const char* words;  // the prize as the slot shows it; nullptr: not shown
        int score;          // what completing the task adds to the score
    } cases[] = {
        {"level_basic", false, PrizeKind::kMan, 2, "2 citizens", 0},
        {"level_extra", false, PrizeKind::kScore, 1000, "1000 score", 1000},
        {"level_final", false, PrizeKind::kScore, 1000, "1000 score", 1000},
        {"level_basic", true, PrizeKind::kScore, 1000, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level_type) + (c.castle ? " in the castle" : ""));
        DebugSwitches.is_task_prize = true;
        RunGame("levels_task.test = { { type = 1, num = 1, prize = { 5, 2 } } }");
        // Level type and castle flag decide what the prize turns into while the level loads, so
        // both are set before Play.
        CurrentProfile.level_type = c.level_type;
        CastleFlag = c.castle;
        Play();
        // A reference, not a copy: the loop below waits for this slot's finished flag to change.
        const TaskSlot& slot = tasks.slots[0];
        EXPECT_EQ(slot.prize_kind, c.kind);
        EXPECT_EQ(slot.prize_amount, c.amount);
        EXPECT_EQ(slot.prize_shown, c.words != nullptr);
        if (c.words) EXPECT_EQ(tern_engine::ToUtf8(slot.prize_text->GetText()), c.words);
        // Shown and pending score are added together, so the result does not depend on how much
        // has poured in by the time of the check.
        const int score = timer.score_shown + timer.score_pending;
        tasks.OnEvent(TaskKind::kTile, 1, 0);
        for (int t = 0; t < 10000 && !slot.finished; t += 10) Frame(10);
        Frames(50);
        // In the castle the slot still carries a prize of 1000 score, but nothing is paid and no
        // prize is shown.
        EXPECT_EQ(timer.score_shown + timer.score_pending - score, c.score);
        root.Clear();
    }
}

TEST_F(InterfaceTasksTest, ACoinPrizeWaitsForTheBoard) {
    DebugSwitches.is_task_prize = true;
    RunGame("levels_task.test = { { type = 1, num = 1, prize = { 4, 3 } } }");
    Play();
    tasks.OnEvent(TaskKind::kTile, 1, 0);
    // 295 frames of 10 ms are 2950 ms, shortly before the completion moves to its next stage.
    Frames(295, 10);
    EXPECT_EQ(tasks.slots[0].stage, 1);
    // The false argument keeps the board busy. Stage 2 is reached in these 500 ms but cannot be
    // left until the board is ready.
    Frames(50, 10, false);
    EXPECT_EQ(tasks.slots[0].stage, 2) << "the board is busy";
    Frames(250, 10);
    EXPECT_TRUE(tasks.slots[0].finished);
}

TEST_F(InterfaceTasksTest, ProgressBarAndNumberForms) {
    RunGame("levels_task.test = { { type = 1, num = 10, prize = { 0, 1 } }, { type = 7, prize = { 0, 1 } } }");
    Play();
    tasks.slots[0].Render();
    float x, y, w, h;
    tasks.slots[0].progress->GetSprite().GetTextureRect(&x, &y, &w, &h);
    EXPECT_FLOAT_EQ(w, 1) << "an empty task shows one texel";
    // The second task has a target of 0. It counts as complete, so its bar has the full width
    // instead of the one texel of an empty task.
    tasks.slots[1].Render();
    const float full = tasks.slots[1].progress_rect[2] - tasks.slots[1].progress_rect[0];
    tasks.slots[1].progress->GetSprite().GetTextureRect(&x, &y, &w, &h);
    // A progress rectangle without width still gives one texel, the least a bar can have.
    EXPECT_FLOAT_EQ(w, full > 0 ? full : 1) << "a target of 0 is full";

    // With these rules 1 takes the first form, 2 to 4 the second and 5 upwards the third. 0 has no
    // suffix at all.
    TextsFormat.nums_rule_1[0] = 2;
    TextsFormat.nums_rule_1[1] = 4;
    TextsFormat.nums_rule_2 = 5;
    const std::pair<int, const char*> forms[] = {{0, ""}, {1, "_1"}, {3, "_2"}, {4, "_2"}, {5, "_3"}, {40, "_3"}};
    for (const auto& f : forms) EXPECT_EQ(NumberFormSuffix(f.first), f.second) << f.first;
}

TEST_F(InterfaceTasksTest, ABrokenDescriptionShowsAsWritten) {
    RunGame("levels_task.test = { { type = 1, num = 4, prize = { 0, 1 } } }");
    // The percent sign after 50 is no valid placeholder. The text must then come out whole, with
    // %1% unfilled, rather than stop the load. It is changed before Load, which builds the
    // description.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString("texts.g_int_task_desc.task_tile_num_desc2 = '50% of %1%'"), 0);
    Load();
    EXPECT_EQ(tasks.slots[0].description, "50% of %1%");
}

TEST_F(InterfaceTasksTest, StatisticsRecordsContractsAndSaturation) {
    CurrentProfile.stat_max_chain = 7;
    LevelStats.Reset();
    // A chain of 5 is below the record of 7 and leaves it alone; the 9 that follows replaces it.
    LevelStats.SetMaxChain(5);
    EXPECT_EQ(CurrentProfile.stat_max_chain, 7);
    LevelStats.SetMaxChain(9);
    EXPECT_EQ(CurrentProfile.stat_max_chain, 9);

    CurrentLevelMode = "bonus";
    DebugSwitches.is_bonus_level_collapse = true;
    LevelStats.Reset();
    LevelStats.CountChain();
    // With the collapse switch on, a bonus level does not count its chains, yet the call still has
    // its effect on the clock.
    EXPECT_EQ(LevelStats.chains, 0);
    EXPECT_TRUE(timer.clock_running) << "the first chain still starts the clock";
    DebugSwitches.is_bonus_level_collapse = false;

    struct Win {
        const char* mode;
        bool castle;
        int zeus_help;
        // Running values after each row, not the gain of the row. Two ordinary wins bring both to
        // 2. The bonus level won with help then sets the zeus count back to 0 and leaves the other
        // at 2, and the castle and puzzle wins add to neither.
        int rank_contract, zeus_contract;
    } wins[] = {{"normal", false, 0, 1, 1}, {"normal", false, 0, 2, 2}, {"bonus", false, 1, 2, 0},
                {"normal", true, 0, 2, 0},  {"puzzle", false, 0, 2, 0}};
    // Cleared once before the loop, since the rows build on one another.
    CurrentProfile.stat_rank_hero_contract = CurrentProfile.stat_zeus_nohelplevel_contract = 0;
    for (const Win& w : wins) {
        CurrentLevelMode = w.mode;
        CastleFlag = w.castle;
        Play();
        timer.time_left = 1000;
        LevelStats.zeus_help = w.zeus_help;
        root.BeginWin();
        LevelStats.AddToTotals();
        EXPECT_EQ(CurrentProfile.stat_rank_hero_contract, w.rank_contract) << w.mode << " castle " << w.castle;
        EXPECT_EQ(CurrentProfile.stat_zeus_nohelplevel_contract, w.zeus_contract) << w.mode;
    }
    // A frame of 0.02 s is 20 ms while only 5 are left below INT_MAX. The sum has to stop at the
    // limit, as signed overflow is undefined in C++.
    CurrentProfile.stat_playtime = INT_MAX - 5;
    fake->frame_delta = 0.02f;
    fake->StepFrame();
    LevelStats.AddPlayTime();
    EXPECT_EQ(CurrentProfile.stat_playtime, INT_MAX);
}

// Pays out prepared totals directly, without a level being played or won.
class PayoutTest : public testing_support::InterfaceTest {
protected:
    void Pay(int score, int gold, float time_left) {
        // Load comes first, so that the values set after it are the ones PayOut sees.
        timer.Load();
        timer.score_shown = score;
        timer.gold_shown = gold;
        timer.time_left = time_left;
        PayOut();
    }
};

TEST_F(PayoutTest, ScoreBandsNamedLevelsTimeAndChests) {
    struct Case {
        const char* level;
        const char* mode;
        bool timed;
        int score, gold;
        float time_left;
        // Gold expected for score, time left and chests. 5000 ms left pay 10 in a timed level, but
        // negative time pays nothing, nor does any time in a relaxed one. In level_1_02_normal the
        // prizes fill up to a total: 600 + 50 = 650, 690 + 10 = 700, and 600 + 16 + 34 = 650.
        int score_prize, time_prize, chest_prize;
    } cases[] = {
        {"test", "normal", true, 2500, 0, 0, 175, 0, 0},
        {"test", "normal", true, 0, 0, 0, 0, 0, 0},
        {"test", "normal", false, 2500, 0, 9000, 175, 0, 0},
        {"test", "normal", true, 0, 0, 5000, 0, 10, 0},
        {"test", "normal", true, 0, 0, -3000, 0, 0, 0},
        {"level_1_01_normal", "normal", false, 300, 0, 0, 75, 0, 0},
        {"level_1_02_normal", "normal", false, 100, 600, 0, 50, 0, 0},
        {"level_1_02_normal", "normal", false, 400, 690, 0, 10, 0, 0},
        {"level_1_01_normal", "normal", true, 0, 0, 0, 15, 0, 0},
        // A fast win: the prize worth more than its bound pays the bound,
        // and an aimed total is paid in full.
        {"level_1_01_normal", "normal", true, 0, 0, 110000, 15, 100, 0},
        {"level_1_02_normal", "normal", true, 0, 600, 5000, 16, 34, 0},
        {"test", "bonus", true, 0, 0, 0, 0, 0, 150},
    };
    for (const Case& c : cases) {
        CurrentLevelName = c.level;
        RunGame(std::string("levels_timer['") + c.level + "'] = { ttime = 60, rank_prize_gold = { 1, 2, 3 } }");
        CurrentLevelMode = c.mode;
        LevelTimed = c.timed;
        LevelStats.Reset();
        // Set for all rows, although only the bonus row is paid for it: 3 chests at 50 make 150.
        LevelStats.bonuslevel_chests = 3;
        CurrentProfile.gold = 0;
        Pay(c.score, c.gold, c.time_left);
        const std::string what = std::string(c.level) + " " + c.mode + (c.timed ? " timed " : " relaxed ") +
                                 std::to_string(c.score) + "/" + std::to_string(c.gold);
        EXPECT_EQ(timer.result_score_gold, c.score_prize) << what;
        EXPECT_EQ(timer.result_time_gold, c.time_prize) << what;
        EXPECT_EQ(timer.result_chest_gold, c.chest_prize) << what;
        EXPECT_EQ(timer.result_total, c.gold + c.score_prize + c.time_prize + c.chest_prize) << what;
        // The profile gets only the prizes. The level's own gold is part of result_total above but
        // is not added to the profile by PayOut.
        EXPECT_EQ(CurrentProfile.gold, c.score_prize + c.time_prize + c.chest_prize) << what;
    }
}

TEST_F(PayoutTest, AMissingRowEndsTheBandsAndACheatPaysTheStandardGold) {
    // A single band: the first 1000 score at 0.1 make 100 gold, and the remaining 4000 find no row
    // and pay nothing.
    RunGame("g_interface.score_prize_timed_k = { { 1000, 0.1 } }");
    Pay(5000, 0, 0);
    EXPECT_EQ(timer.result_score_gold, 100);
    LevelCheated = true;
    LevelGold = 300;
    LevelStartProfile.gold = 1000;
    Pay(5000, 20, 0);
    // The start gold of 1000 plus the standard 300. Neither the 5000 score nor the 20 gold
    // collected has any part in it.
    EXPECT_EQ(CurrentProfile.gold, 1300);
    EXPECT_EQ(timer.result_total, 300);
}

}  // namespace
