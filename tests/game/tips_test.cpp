// The tip scheduler and the tips window.
#include <gtest/gtest.h>

#include <functional>

#include "engine/tern_config.h"
#include "game/interface/hero_panel.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/tip_queue.h"
#include "game/level/board.h"
#include "game/screens/a8_tips.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Builds the engine-side effects, nodes and OK button that the window needs. The lifetimes are
// short round numbers because the tests count frames against them: six frames of 20 ms outlast the
// 100 ms appear effect, and the decoration turns once in 200 ms. The eight a8_arrow2_ nodes cover
// one suffix per arrow region, so a missing one would leave a region without its node.
const char* TipsEngineScript() {
    return R"lua(
local function nd(x, y) return { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { 0, 0, 0, 0 } } end
FX.a8_win_app = timed(100)
FX.win_tip_dis = timed(100)
FX.a8_arrow_app = timed(100)
FX.a8_arrow_dis = timed(100)
FX.a8_deco_turn = timed(200)
NODES.a8_win_plain = { fx = "a8_win_app", node_data = nd() }
for _, n in ipairs({ "a8_mentor", "a8_data", "a8_deco", "a8_arrow_point" }) do NODES[n] = { node_data = nd() } end
for _, n in ipairs({ "lu", "l", "ld", "ru", "r", "rd", "u", "d" }) do NODES["a8_arrow2_" .. n] = { node_data = nd() } end
GUI.a8_ok = { type = 1, name = "a8_ok", width = 100, height = 40, node_data = nd(500, 600) }
)lua";
}

// Gives each listed tip the same plain record (1000 ms show_pause, no arrow, window at 300, 200,
// closed by its button) and then overrides the few tips whose special behaviour is tested. The
// arrow_dpos pairs run from 1, 1 to 8, 8 so that the window's offset alone tells which region was
// chosen: region 6 shifts it by 6. Changing a default here moves the frame counts and positions
// expected below.
const char* TipsGameScript() {
    return R"lua(
a8_tips = { common = { is_close_by_click = true, close_by_click_time = 500, win = {
    plain = { win_node = "a8_win_plain", button_ok = "a8_ok", mentor_pos = { 10, 20 },
              arrow_dpos = { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 }, { 7, 7 }, { 8, 8 } } } } } }
local names = { "TIP_G_CHAIN", "TIP_G_GOLD_TILES", "TIP_G_TILES_LITTLE1", "TIP_G_TILES_LITTLE2", "TIP_G_PUZZLE_INFO",
    "TIP_G_PUZZLE_TURNS", "TIP_G_TIMER", "TIP_G_TRIGGER_REMINDER", "TIP_G_TASKS_REMINDER", "TIP_G_GEM_1",
    "TIP_G_COIN", "TIP_G_MONOLITH", "TIP_G_2TASK", "TIP_G_ZEUS_INFO", "TIP_G_ZEUS_RANK_1", "TIP_G_LIGHTNING",
    "TIP_G_TASK_CHEST", "TIP_G_LOCK", "TIP_G_CRASH", "TIP_G_TRIGGER_COMMON_2", "TIP_G_TRIGGER_APP_ACTION",
    "TIP_G_VIEW", "TIP_G_BONUS_BOMB", "TIP_G_TRIGGER_ADD_ACTION", "TIP_G_MONOLITH_GEM", "TIP_G_TASK_MONOLITH",
    "TIP_G_PERSEUS_INFO", "TIP_G_PERSEUS_RANK1", "TIP_G_TASK_HERO", "TIP_G_BONUSLEVEL_1", "TIP_G_BONUSLEVEL_2",
    "TIP_G_BLACKCHIP", "TIP_G_PHOENIX", "TIP_G_TASK_PHOENIX", "TIP_G_MEGAMONOLITH",
    "TIP_G_TRIGGER_DESTROY_ACTION", "TIP_G_MEGABOMB", "TIP_G_TASK_CHIP", "TIP_G_APOLLO_INFO",
    "TIP_G_APOLLO_RANK1", "TIP_G_DOOR", "TIP_G_KEY", "TIP_G_TELEPORT", "TIP_G_MAGNET", "TIP_G_POSEIDON_INFO",
    "TIP_G_STONE", "TIP_G_POSEIDON_RANK1", "TIP_G_STONE_DOWN", "TIP_G_TASK_STONE", "TIP_G_TASK_COIN",
    "TIP_G_HERACLES_INFO", "TIP_G_HERACLES_RANK1", "TIP_G_HERACLES_LOCK", "TIP_G_BOREAS_INFO",
    "TIP_G_BOREAS_RANK1", "TIP_G_ARTEMIS_INFO", "TIP_G_ARTEMIS_RANK1", "TIP_G_ATHENA_INFO",
    "TIP_G_ATHENA_RANK1", "TIP_W_ISPY_COMMON", "TIP_W_ISPY_PART_1", "TIP_W_ISPY_PART_2", "TIP_W_ISPY_OBJECT",
    "TIP_W_ISPY_USE", "TIP_W_ISPY_NEWPART", "TIP_W_ISPY_GO", "TIP_W_ISPY_TIP" }
for _, n in ipairs(names) do
    a8_tips[n] = { is_show_always = false, is_not_off = false, show_pause = 1000, win_name = "plain",
                   mentor_node = "a8_mentor", close_mode = 0, data_node = "a8_data", add_node = { "a8_deco", "" },
                   arrow_mode = 0, pos_win = { 300, 200 } }
end
a8_tips.TIP_G_TIMER.is_not_off = true
a8_tips.TIP_G_GEM_1.arrow_mode = 1
a8_tips.TIP_G_GEM_1.pos_arrows = { { 100, 100 } }
a8_tips.TIP_G_COIN.arrow_mode = 1
a8_tips.TIP_G_TILES_LITTLE2.arrow_mode = 1
a8_tips.TIP_G_MONOLITH.close_mode = 1
a8_tips.TIP_G_MONOLITH.add_node = { "a8_deco", "a8_deco_turn" }
a8_tips.TIP_G_2TASK.is_show_always = true
local many = {}
local arrow_names = {}
for i = 1, 12 do many[i] = { 10 * i, 20 }; arrow_names[i] = "a8_arrow_point" end
a8_tips.TIP_G_LOCK.arrow_mode = 2
a8_tips.TIP_G_LOCK.pos_arrows = many
a8_tips.TIP_G_LOCK.arrow_node = arrow_names
a8_tips.TIP_G_CRASH.arrow_mode = 5
)lua";
}

// Fixture for the scheduler and the window. The queue, board, timer panel, hero slots and profile
// are globals, so a test starts from ResetLevel with unseen tips and leaves nothing behind. Tests
// offer tips through Offer, let time pass with LevelFrame, and read the outcome from TipQueue, the
// A8_ calls and the profile's is_tip flags.
class TipsTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        // The engine and game scripts run in separate Lua states, and both must be in place before
        // LoadSettings reads the tip settings.
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(TipsEngineScript()), 0);
        ASSERT_EQ(GameScript.DoString(TipsGameScript()), 0);
        TipQueue.LoadSettings();
        CurrentProfile.is_show_tips = true;
        // A true flag means the tip has not been seen yet; closing an ordinary tip turns it to
        // false.
        CurrentProfile.is_tip.fill(true);
        ResetLevel();
        // Set after ResetLevel, which clears the name. This is the level on which the gem tip may
        // be offered.
        CurrentLevelName = "level_1_02_normal";
    }
    // The queue is emptied and the tips and level screens go off before the base fixture tears
    // down, so no open window or waiting tip reaches the next test.
    void TearDown() override {
        ResetLevel();
        ScreenOff(Screen::kTips);
        ScreenOff(Screen::kLevel);
        FrontTest::TearDown();
    }
    // Puts the level in a neutral state: in play, board ready, full time, no chains, heroes or
    // tasks. It touches neither the profile nor an open tips window, so the table-driven tests
    // reset what they need of those themselves.
    static void ResetLevel() {
        TipQueue.Clear();
        CurrentLevelName.clear();
        CurrentLevelMode = "normal";
        LevelInPlay = true;
        LevelStats.field_ready = true;
        LevelStats.chains = 0;
        LevelInterface.won = LevelInterface.lost = false;
        // A full minute is left, above the limits of the time-bound tips (24000 for the timer tip,
        // 35000 for the view tip), so those conditions hold only when a test lowers time_left.
        TimerPanel.level_time = 60000;
        TimerPanel.time_left = 60000;
        TimerPanel.paused = false;
        for (HeroSlot& s : HeroPanel.slots) s.built = false, s.rank = 0, s.hero_name.clear();
        for (FieldCell& c : Board.cells) {
            // For tile_layers and monolith_level the empty value is -1, because 0 is already a
            // monolith; for lock_level the empty value is 0.
            c.exists = false, c.has_element = false, c.tile_layers = -1, c.monolith_level = -1, c.lock_level = 0;
        }
        for (int i = 0; i < kTaskSlots; ++i) TaskPanel.active[i] = false;
        TaskPanel.slots[0].target = TaskPanel.slots[0].current = 0;
        // What the board's tips speak of, in the lowest row: a gem, a bomb,
        // a monolith and a locked chip.
        PutElement(12, 10, ElementKind::kGem);
        PutElement(13, 10, ElementKind::kBomb);
        PutElement(14, 10, 0);
        Board.Cell(14, 10).monolith_level = 0;
        PutElement(15, 10, 0);
        Board.Cell(15, 10).lock_level = 1;
    }
    // The level's frame: the window's own calls come with the frame.
    void LevelFrame(int ms = 20) {
        // The frame comes first, then the queue is updated for context 0, the level's. Tips queued
        // for another context neither count down nor show through this helper.
        Frame(ms);
        TipQueue.Update(0);
    }
    // Offers a tip for the level with -1000, -1000 in place of a point. Tips that speak of
    // something on the board then take their point from the board search, as the coin tip does in
    // BoardSearchesGiveThePoint.
    void Offer(Tip tip) { TipQueue.Add(tip, 0, -1000, -1000); }
    // Fills a cell and gives it a position derived from its indices, so expected points can be
    // worked out: column 5, row 3 lies at 100 + 5 * 50 = 350 and 100 + 3 * 50 = 250.
    static void PutElement(int col, int row, int kind) {
        FieldCell& c = Board.Cell(col, row);
        c.exists = c.has_element = true;
        c.x = 100 + col * 50;
        c.y = 100 + row * 50;
        Board.Element(col, row).kind = kind;
    }
};

// Checks the refusals that come before a tip's own condition: the lap, the tips switch, the seen
// flag, the tip on screen and a full queue.
TEST_F(TipsTest, AddRefusals) {
    struct Case {
        const char* what;
        Tip tip;
        std::function<void()> setup;
        bool queued;
    };
    const Case cases[] = {
        {"a plain offer on its level", Tip::kGem1, [] {}, true},
        {"second lap: other tips", Tip::kGem1, [] { CurrentProfile.play_lap = 1; }, false},
        {"second lap: the magnet with extra 1", Tip::kMagnet,
         [] {
             // The castle level satisfies the magnet tip's own condition, so this case and the
             // next differ only in extra_num, and that alone decides.
             CurrentProfile.play_lap = 1, CurrentProfile.extra_num = 1;
             CurrentLevelName = "level_castle_normal_01";
         },
         true},
        {"second lap: the magnet with extra 2", Tip::kMagnet,
         [] {
             CurrentProfile.play_lap = 1, CurrentProfile.extra_num = 2;
             CurrentLevelName = "level_castle_normal_01";
         },
         false},
        {"second lap: puzzle info with extra 2", Tip::kPuzzleInfo,
         [] { CurrentProfile.play_lap = 1, CurrentProfile.extra_num = 2, CurrentLevelMode = "puzzle"; }, true},
        {"tips off", Tip::kGem1, [] { CurrentProfile.is_show_tips = false; }, false},
        {"tips off, a tip that is never off", Tip::kTimer,
         [] { CurrentProfile.is_show_tips = false, CurrentProfile.level_common = 1, TimerPanel.time_left = 1000; },
         true},
        {"already seen", Tip::kGem1, [] { CurrentProfile.is_tip[TipIndex(Tip::kGem1)] = false; }, false},
        {"on screen now", Tip::kGem1, [] { A8_Show(Tip::kGem1); }, false},
        {"the queue is full", Tip::kGem1, [] { TipQueue.count = 10; }, false},
    };
    for (const Case& c : cases) {
        // Cases must not depend on their order, so the level, the window and the profile fields
        // that earlier setups changed are put back before this case's setup runs.
        ResetLevel();
        ScreenOff(Screen::kTips);
        CurrentProfile.is_show_tips = true;
        CurrentProfile.is_tip.fill(true);
        CurrentProfile.play_lap = CurrentProfile.extra_num = 0;
        CurrentProfile.level_common = 0;
        CurrentLevelName = "level_1_02_normal";
        c.setup();
        // Read after the setup, because the full-queue case sets the count to 10 by hand.
        const int before = TipQueue.count;
        Offer(c.tip);
        // Accepted means both that the tip is found and that the queue grew by exactly one.
        EXPECT_EQ(TipQueue.Contains(c.tip) && TipQueue.count == before + 1, c.queued) << c.what;
        Offer(c.tip);
        // A second offer may not lengthen the queue: an accepted tip stays at before + 1, a
        // refused one at before, which is 10 for the full queue.
        EXPECT_LE(TipQueue.count, std::max(before, c.queued ? before + 1 : before)) << c.what << ": never twice";
    }
}

// Separates two kinds of conditions. The chain and gold-tiles tips are accepted while the level is
// out of play, but the monolith tip needs a level that is in play and not yet won. A hero's rank
// tip is refused once the level is won and accepted again when that flag is cleared.
TEST_F(TipsTest, EarlyConditionsHoldOutOfPlayOwnConditionsDoNot) {
    CurrentLevelName = "level_1_01_normal";
    LevelInPlay = false;
    Offer(Tip::kChain);
    Offer(Tip::kGoldTiles);
    Offer(Tip::kMonolith);
    EXPECT_TRUE(TipQueue.Contains(Tip::kChain));
    EXPECT_FALSE(TipQueue.Contains(Tip::kGoldTiles)) << "fewer than 3 chains";
    // Three chains are enough for the gold-tiles tip; with none it was refused above.
    LevelStats.chains = 3;
    Offer(Tip::kGoldTiles);
    EXPECT_TRUE(TipQueue.Contains(Tip::kGoldTiles));
    CurrentLevelName = "level_1_03_normal";
    Offer(Tip::kMonolith);
    EXPECT_FALSE(TipQueue.Contains(Tip::kMonolith)) << "an own condition waits for play";
    LevelInPlay = true;
    LevelInterface.won = true;
    Offer(Tip::kMonolith);
    EXPECT_FALSE(TipQueue.Contains(Tip::kMonolith)) << "nor after the level is won";
    // The slot's hero_name stays empty here: the Zeus rank tip is accepted without it, while
    // OwnConditions shows that the Perseus one needs the name.
    HeroPanel.slots[0].built = true;
    HeroPanel.slots[0].rank = 1;
    Offer(Tip::kZeusRank1);
    EXPECT_FALSE(TipQueue.Contains(Tip::kZeusRank1)) << "the rank tip is refused at the level end";
    LevelInterface.won = false;
    Offer(Tip::kZeusRank1);
    EXPECT_TRUE(TipQueue.Contains(Tip::kZeusRank1));
    // Part 2 is taken without regard to the common tip, whereas part 1 is refused as long as the
    // common tip's flag is still true.
    Offer(Tip::kIspyPart2);
    Offer(Tip::kIspyPart1);
    EXPECT_TRUE(TipQueue.Contains(Tip::kIspyPart2));
    EXPECT_FALSE(TipQueue.Contains(Tip::kIspyPart1)) << "waits for the common one to be seen";
}

// Walks through the conditions of single tips. The level name "x" stands where the tip does not
// depend on a particular level.
TEST_F(TipsTest, OwnConditions) {
    struct Case {
        Tip tip;
        const char* level;
        const char* mode;
        std::function<void()> setup;
        bool queued;
    };
    // Pairs of cases pin the limits from both sides: the timer tip is accepted at 23999 ms and
    // refused at 24000, the view tip at 34999 and 35000, and the two-tasks tip needs 8 chains, not
    // 7. Other pairs show a tip waiting until another has been seen.
    const Case cases[] = {
        {Tip::kPuzzleInfo, "x", "puzzle", [] {}, true},
        {Tip::kPuzzleTurns, "x", "puzzle", [] {}, false},
        {Tip::kPuzzleTurns, "x", "puzzle", [] { CurrentProfile.is_tip[TipIndex(Tip::kPuzzleInfo)] = false; }, true},
        {Tip::kTimer, "x", "normal", [] { CurrentProfile.level_common = 1, TimerPanel.time_left = 23999; }, true},
        {Tip::kTimer, "x", "normal", [] { CurrentProfile.level_common = 1, TimerPanel.time_left = 24000; }, false},
        {Tip::kTimer, "x", "bonus", [] { CurrentProfile.level_common = 1, TimerPanel.time_left = 0; }, false},
        {Tip::kTimer, "x", "normal", [] { CurrentProfile.level_common = 1, TimerPanel.level_time = 0; }, false},
        {Tip::kTasksReminder, "x", "normal", [] { CurrentProfile.chapter = 1, TimerPanel.time_left = 17000; }, true},
        {Tip::kTasksReminder, "x", "normal", [] { TimerPanel.time_left = 17000; }, false},
        {Tip::kTriggerReminder, "level_1_final", "normal", [] {}, true},
        {Tip::kTwoTasks, "level_1_03_normal", "normal", [] { LevelStats.chains = 7; }, false},
        {Tip::kTwoTasks, "level_1_03_normal", "normal", [] { LevelStats.chains = 8; }, true},
        {Tip::kLock, "level_1_05_normal", "normal", [] {}, false},
        {Tip::kLock, "level_1_05_normal", "normal", [] { CurrentProfile.is_tip[TipIndex(Tip::kTaskChest)] = false; }, true},
        {Tip::kView, "level_1_final", "normal", [] { TimerPanel.time_left = 35000; }, false},
        {Tip::kView, "level_1_final", "normal", [] { TimerPanel.time_left = 34999; }, true},
        {Tip::kBonusBomb, "level_2_01_normal", "normal", [] {}, true},
        {Tip::kPerseusRank1, "x", "normal", [] { HeroPanel.slots[1].built = true, HeroPanel.slots[1].rank = 1; }, false},
        {Tip::kPerseusRank1, "x", "normal",
         [] { HeroPanel.slots[1].built = true, HeroPanel.slots[1].rank = 1, HeroPanel.slots[1].hero_name = "perseus"; },
         true},
        {Tip::kMagnet, "level_castle_normal_01", "normal", [] {}, true},
        {Tip::kTilesLittle2, "level_1_01_normal", "normal", [] {}, false},
    };
    for (const Case& c : cases) {
        ResetLevel();
        // Some setups mark a tip as seen, so the flags are raised again before the next case.
        CurrentProfile.is_tip.fill(true);
        CurrentProfile.level_common = CurrentProfile.chapter = 0;
        CurrentLevelName = c.level;
        CurrentLevelMode = c.mode;
        c.setup();
        Offer(c.tip);
        EXPECT_EQ(TipQueue.Contains(c.tip), c.queued) << TipName(c.tip) << " on " << c.level;
    }
}

TEST_F(TipsTest, BoardSearchesGiveThePoint) {
    PutElement(5, 3, 35);
    PutElement(2, 4, 35);
    PutElement(7, 1, 46);
    float x = 0, y = 0;
    // The search goes by rows, so column 5 in row 3 is found before column 2 in row 4, giving x =
    // 100 + 5 * 50 = 350.
    ASSERT_TRUE(TipQueue.FindElement(35, x, y));
    EXPECT_EQ(x, 350) << "row by row from the top";
    // Counting goes on to the end and leaves the point at the last match, column 2 in row 4: x =
    // 200.
    EXPECT_EQ(TipQueue.CountElements(35, x, y), 2);
    EXPECT_EQ(x, 200) << "the last one found";
    Offer(Tip::kCoin);
    EXPECT_EQ(TipQueue.x[0], 350);
    EXPECT_EQ(TipQueue.y[0], 250);
    CurrentLevelName = "level_2_01_normal";
    Offer(Tip::kTriggerAddAction);
    EXPECT_TRUE(TipQueue.Contains(Tip::kTriggerAddAction)) << "one trigger";
    // Only this cell is counted, although the fixture's cell at 14, 10 also has monolith_level 0:
    // the megamonolith flag makes the difference.
    Board.Cell(5, 3).megamonolith = true;
    Board.Cell(5, 3).monolith_level = 0;
    EXPECT_EQ(TipQueue.CountMegamonolithCells(), 1);
}

// A tip that speaks of something on the board is offered only while the
// board holds it and points at it; gone while the tip waited, the tip is
// dropped unseen and comes with the next one.
TEST_F(TipsTest, ABoardTipWaitsForItsThingAndPointsAtIt) {
    // The default arrow_mode is 0, which shows no arrow; mode 1 lets the test read the point from
    // the window.
    ASSERT_EQ(GameScript.DoString("a8_tips.TIP_G_BONUS_BOMB.arrow_mode = 1"), 0);
    CurrentLevelName = "level_2_01_normal";
    // Takes away the fixture's own bomb, which would otherwise satisfy the condition.
    Board.Cell(13, 10).has_element = false;
    Offer(Tip::kBonusBomb);
    EXPECT_FALSE(TipQueue.Contains(Tip::kBonusBomb)) << "no bomb on the board";
    // A megabomb serves the tip as well as a plain bomb does.
    PutElement(5, 3, ElementKind::kMegabomb);
    Offer(Tip::kBonusBomb);
    ASSERT_TRUE(TipQueue.Contains(Tip::kBonusBomb));
    EXPECT_EQ(TipQueue.x[0], 350);
    EXPECT_EQ(TipQueue.y[0], 250);
    Board.Cell(5, 3).has_element = false;
    // 60 frames of 20 ms make 1200 ms, longer than the tip's 1000 ms pause, so it would have
    // opened by now if its bomb were still there.
    for (int i = 0; i < 60; ++i) LevelFrame();
    EXPECT_FALSE(A8_IsOpen()) << "its bomb has gone";
    EXPECT_EQ(TipQueue.count, 0);
    EXPECT_TRUE(CurrentProfile.is_tip[TipIndex(Tip::kBonusBomb)]) << "not seen";
    // Column 7, row 2 lies at 450, 200, the point the arrow must take. The tip can be offered
    // again because being dropped did not mark it as seen.
    PutElement(7, 2, ElementKind::kBomb);
    Offer(Tip::kBonusBomb);
    for (int i = 0; i < 60 && !A8_IsOpen(); ++i) LevelFrame();
    ASSERT_TRUE(A8_IsShowing(Tip::kBonusBomb));
    EXPECT_EQ(A8_State().arrow_x[0], 450);
    EXPECT_EQ(A8_State().arrow_y[0], 200);
}

TEST_F(TipsTest, TheFrontWaitsForItsDelayItsContextAndAReadyBoard) {
    Offer(Tip::kGem1);
    CurrentLevelName = "level_1_03_normal";
    TipQueue.Add(Tip::kMonolith, 2, -1000, -1000);
    EXPECT_TRUE(TipQueue.HasPendingFor(0));
    EXPECT_TRUE(TipQueue.HasPendingFor(2));
    // The gem tip is in front and belongs to context 0, so 1200 ms of updates for context 2 run
    // nothing down, and the monolith tip behind it has to wait too.
    for (int i = 0; i < 60; ++i) {
        Frame(20);
        TipQueue.Update(2);
    }
    EXPECT_FALSE(A8_IsOpen()) << "another context neither shows nor counts";
    LevelStats.field_ready = false;
    // The pause does run down while the board is not ready; only the showing is held back. That is
    // why a single frame is enough once the level is won.
    for (int i = 0; i < 60; ++i) LevelFrame();
    EXPECT_FALSE(A8_IsOpen()) << "the board is not ready";
    LevelInterface.won = true;
    LevelFrame();
    EXPECT_TRUE(A8_IsShowing(Tip::kGem1)) << "a won level no longer holds the tip back";
    EXPECT_TRUE(TimerPanel.paused);
    LevelInterface.won = false;
    LevelStats.field_ready = true;
    // The tip on screen has left the queue, and the one from context 2 has moved to the front.
    EXPECT_EQ(TipQueue.count, 1);
    EXPECT_EQ(TipQueue.context[0], 2);
}

TEST_F(TipsTest, AQuietTimeKeepsLevelTipsApartByPlay) {
    ASSERT_EQ(GameScript.DoString("a8_tips.common.quiet_time = 1000"), 0);
    // The quiet time is picked up by LoadSettings, and the fixture's call ran before this value
    // was set.
    TipQueue.LoadSettings();
    EXPECT_EQ(TipQueue.quiet_ms, 1000) << "the first tip of a start need not wait";
    CurrentLevelName = "level_1_03_normal";
    // With 8 chains the two-tasks tip meets its own condition, so the refusal below comes from the
    // tip already waiting.
    LevelStats.chains = 8;
    Offer(Tip::kMonolith);
    Offer(Tip::kTwoTasks);
    EXPECT_TRUE(TipQueue.Contains(Tip::kMonolith));
    EXPECT_FALSE(TipQueue.Contains(Tip::kTwoTasks)) << "one level tip waits at a time";
    TipQueue.Add(Tip::kIspyCommon, 2, -1000, -1000);
    EXPECT_TRUE(TipQueue.Contains(Tip::kIspyCommon)) << "the hidden-object game's tips are its own";
    TipQueue.Clear();
    Offer(Tip::kMonolith);
    for (int i = 0; i < 200 && !A8_IsOpen(); ++i) LevelFrame();
    ASSERT_TRUE(A8_IsShowing(Tip::kMonolith));
    EXPECT_EQ(TipQueue.quiet_ms, 0);
    // Switches the window off directly, without its closing effect, so that the frames below
    // measure only the quiet time.
    ScreenOff(Screen::kTips);
    LevelInPlay = false;
    for (int i = 0; i < 60; ++i) LevelFrame();
    Offer(Tip::kTwoTasks);
    EXPECT_FALSE(TipQueue.Contains(Tip::kTwoTasks)) << "a level out of play counts no quiet";
    LevelInPlay = true;
    // 40 frames make 800 ms, short of the 1000. If the 1200 ms out of play had counted, the tip
    // would be accepted here.
    for (int i = 0; i < 40; ++i) LevelFrame();
    Offer(Tip::kTwoTasks);
    EXPECT_FALSE(TipQueue.Contains(Tip::kTwoTasks)) << "0.8 s of play";
    for (int i = 0; i < 20; ++i) LevelFrame();
    Offer(Tip::kTwoTasks);
    EXPECT_TRUE(TipQueue.Contains(Tip::kTwoTasks)) << "more than a second of play";
}

TEST_F(TipsTest, LittleTilesTipIsChosenAnewAndPointsAtAThinTile) {
    CurrentLevelName = "level_1_01_normal";
    TimerPanel.time_left = 30000;
    // Four tiles remain at the offer (10 - 6), which selects the first variant. When current rises
    // to 9 while the tip waits, one remains and the second variant is shown instead.
    TaskPanel.slots[0].target = 10;
    TaskPanel.slots[0].current = 6;
    Offer(Tip::kTilesLittle1);
    ASSERT_TRUE(TipQueue.Contains(Tip::kTilesLittle1));
    // The thin tile appears only after the offer, when no cell had tile layers, so the point must
    // be found at showing time. The odd position 77, 88 cannot come from the usual cell spacing.
    Board.Cell(3, 2).exists = true;
    Board.Cell(3, 2).tile_layers = 1;
    Board.Cell(3, 2).x = 77;
    Board.Cell(3, 2).y = 88;
    TaskPanel.slots[0].current = 9;
    for (int i = 0; i < 60 && !A8_IsOpen(); ++i) LevelFrame();
    EXPECT_TRUE(A8_IsShowing(Tip::kTilesLittle2));
    // The tip that was queued is already marked as seen, although its other variant is on screen.
    EXPECT_FALSE(CurrentProfile.is_tip[TipIndex(Tip::kTilesLittle1)]);
    EXPECT_EQ(A8_State().arrow_x[0], 77);
    EXPECT_EQ(A8_State().arrow_y[0], 88);
}

TEST_F(TipsTest, ArrowRegions) {
    struct Case {
        float x, y;
        int region;
    };
    // At the sides, x 339 still belongs to the left column and 684 to the right. Near the middle
    // of the screen a point goes to the corner region of its quarter around the centre 512, 384,
    // so 511.9, 383.9 gives region 1 and 600, 390 gives region 6.
    const Case cases[] = {
        {100, 100, 1}, {100, 300, 2}, {100, 700, 3}, {900, 100, 4}, {900, 400, 5}, {900, 700, 6},
        {500, 100, 7}, {500, 333, 7}, {500, 334, 8}, {341, 255, 7}, {400, 370, 1}, {600, 370, 4},
        {400, 390, 3}, {600, 390, 6}, {339, 370, 2}, {684, 390, 5}, {511.9f, 383.9f, 1},
    };
    // The engine's configuration is global, so it is put back at the end. The checks are EXPECT
    // rather than ASSERT, which lets the loop finish and the restore run after a failed case.
    const tern_engine::EngineConfigData saved = tern_engine::EngineConfig;
    tern_engine::EngineConfig.screen_width = 1024;
    tern_engine::EngineConfig.screen_heigth = 768;
    for (const Case& c : cases) EXPECT_EQ(A8_ArrowRegion(c.x, c.y), c.region) << c.x << ", " << c.y;
    tern_engine::EngineConfig = saved;
}

TEST_F(TipsTest, ArrowModesPlaceTheWindow) {
    // The tip's own arrow at 100, 100 falls in region 1, so the node is "lu" and the window stands
    // at 100 + 1 = 101.
    A8_Show(Tip::kGem1);
    EXPECT_EQ(A8_State().arrow_count, 1);
    EXPECT_EQ(A8_State().arrow_names[0], "a8_arrow2_lu");
    EXPECT_EQ(A8_State().win_x, 101);
    ScreenOff(Screen::kTips);
    // The coin tip lists no arrow positions, so the point comes from the call: 900, 700 is region
    // 6, which gives "rd" and a window y of 700 + 6 = 706.
    A8_ShowAt(Tip::kCoin, 900, 700);
    EXPECT_EQ(A8_State().arrow_names[0], "a8_arrow2_rd");
    EXPECT_EQ(A8_State().win_y, 706);
    ScreenOff(Screen::kTips);
    A8_Show(Tip::kLock);
    EXPECT_EQ(A8_State().arrow_count, 10) << "the first ten";
    EXPECT_EQ(CountLogLines("12 arrows, only 10 are shown"), 1);
    ScreenOff(Screen::kTips);
    // Shown right after a tip with ten arrows, so leftovers would be noticed. The window falls
    // back to its configured position, 300, 200.
    A8_Show(Tip::kCrash);
    EXPECT_EQ(A8_State().arrow_count, 0) << "an unknown mode keeps no arrow of the tip before";
    EXPECT_EQ(A8_State().win_x, 300);
    EXPECT_EQ(CountLogLines("arrow_mode 5 is not 0, 1 or 2"), 1);
}

// Runs the same closing for an ordinary tip and for one with is_show_always, whose flag must stay
// true so that it can come again.
TEST_F(TipsTest, ClosingMarksTheTipSeenUnlessShownAlways) {
    for (Tip tip : {Tip::kGem1, Tip::kTwoTasks}) {
        A8_Show(tip);
        EXPECT_TRUE(A8_State().has_button);
        EXPECT_FALSE(CityMap.IsInteractionOn());
        Tap(HGEK_ESCAPE);
        EXPECT_FALSE(A8_State().closing) << "Escape waits for the appear effect";
        // Six frames are 120 ms, just past the 100 ms appear effect that blocks Escape.
        RunFrames(6);
        Tap(HGEK_ESCAPE);
        EXPECT_TRUE(A8_State().closing);
        RunUntil([] { return !A8_IsOpen(); });
        EXPECT_FALSE(A8_IsOpen());
        EXPECT_FALSE(TimerPanel.paused);
        EXPECT_EQ(CurrentProfile.is_tip[TipIndex(tip)], tip == Tip::kTwoTasks) << TipName(tip);
        // Turned on by hand so that the next pass can again see the window switch it off.
        CityMap.EnableInteraction();
    }
}

// A click closes a tip only if the button went down after close_by_click_time, 500 ms here; how
// late it is released does not matter.
TEST_F(TipsTest, AClickClosesOnlyWhenPressedAfterItsTime) {
    A8_Show(Tip::kGem1);
    RunFrames(10);  // 200 ms: shown, but not long enough
    fake->SetMousePos(50, 50);
    fake->SetKeyDown(HGEK_LBUTTON, true);
    Frame();
    EXPECT_FALSE(A8_State().armed);
    // The button is held while the time passes 500 ms (200 + 400 plus the frame of the press), so
    // the release comes late but its press came early.
    RunFrames(20);
    fake->SetKeyDown(HGEK_LBUTTON, false);
    Frame();
    EXPECT_FALSE(A8_State().closing) << "a press before the time does not arm";
    Tap(HGEK_LBUTTON);
    EXPECT_TRUE(A8_State().closing);
}

TEST_F(TipsTest, AnOwnerClosedTipTakesNoInputAndItsDecorationLoops) {
    A8_Show(Tip::kMonolith);
    EXPECT_FALSE(A8_State().has_button);
    // 600 ms is past both the appear effect and the click time, so an ordinary tip would react to
    // the Escape and the click that follow.
    RunFrames(30);
    Tap(HGEK_ESCAPE);
    Tap(HGEK_LBUTTON);
    EXPECT_FALSE(A8_State().closing);
    // Three turns of 200 ms fit into 600 ms; asking for two leaves room for frame rounding.
    EXPECT_GE(A8_State().decoration_loops, 2) << "200 ms decoration over 600 ms";
    // With close_mode 1 the tip is closed by its owner through this call, and it ends up marked as
    // seen just as with the button.
    A8_CloseAnimation();
    RunUntil([] { return !A8_IsOpen(); });
    EXPECT_FALSE(CurrentProfile.is_tip[TipIndex(Tip::kMonolith)]);
}

}  // namespace
