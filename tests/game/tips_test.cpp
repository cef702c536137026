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

class TipsTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(TipsEngineScript()), 0);
        ASSERT_EQ(GameScript.DoString(TipsGameScript()), 0);
        TipQueue.LoadSettings();
        CurrentProfile.is_show_tips = true;
        CurrentProfile.is_tip.fill(true);
        ResetLevel();
        CurrentLevelName = "level_1_02_normal";
    }
    void TearDown() override {
        ResetLevel();
        ScreenOff(8);
        ScreenOff(1);
        FrontTest::TearDown();
    }
    static void ResetLevel() {
        TipQueue.Clear();
        CurrentLevelName.clear();
        CurrentLevelMode = "normal";
        LevelInPlay = true;
        LevelStats.field_ready = true;
        LevelStats.chains = 0;
        LevelInterface.won = LevelInterface.lost = false;
        TimerPanel.level_time = 60000;
        TimerPanel.time_left = 60000;
        TimerPanel.paused = false;
        for (HeroSlot& s : HeroPanel.slots) s.built = false, s.rank = 0, s.hero_name.clear();
        for (FieldCell& c : Board.cells) c.exists = false, c.has_element = false, c.tile_layers = -1;
        for (int i = 0; i < kTaskSlots; ++i) TaskPanel.active[i] = false;
        TaskPanel.slots[0].target = TaskPanel.slots[0].current = 0;
    }
    // The level's frame: the window's own calls come with the frame.
    void LevelFrame(int ms = 20) {
        Frame(ms);
        TipQueue.Update(0);
    }
    void Offer(int tip) { TipQueue.Add(tip, 0, -1000, -1000); }
    void PutElement(int col, int row, int kind) {
        FieldCell& c = Board.Cell(col, row);
        c.exists = c.has_element = true;
        c.x = 100 + col * 50;
        c.y = 100 + row * 50;
        Board.Element(col, row).kind = kind;
    }
};

TEST_F(TipsTest, AddRefusals) {
    struct Case {
        const char* what;
        int tip;
        std::function<void()> setup;
        bool queued;
    };
    const Case cases[] = {
        {"a plain offer on its level", 9, [] {}, true},
        {"second lap: other tips", 9, [] { CurrentProfile.play_lap = 1; }, false},
        {"second lap: the magnet with extra 1", 43,
         [] {
             CurrentProfile.play_lap = 1, CurrentProfile.extra_num = 1;
             CurrentLevelName = "level_castle_normal_01";
         },
         true},
        {"second lap: the magnet with extra 2", 43,
         [] {
             CurrentProfile.play_lap = 1, CurrentProfile.extra_num = 2;
             CurrentLevelName = "level_castle_normal_01";
         },
         false},
        {"second lap: puzzle info with extra 2", 4,
         [] { CurrentProfile.play_lap = 1, CurrentProfile.extra_num = 2, CurrentLevelMode = "puzzle"; }, true},
        {"tips off", 9, [] { CurrentProfile.is_show_tips = false; }, false},
        {"tips off, a tip that is never off", 6,
         [] { CurrentProfile.is_show_tips = false, CurrentProfile.level_common = 1, TimerPanel.time_left = 1000; },
         true},
        {"already seen", 9, [] { CurrentProfile.is_tip[9] = false; }, false},
        {"on screen now", 9, [] { A8_Show(9); }, false},
        {"the queue is full", 9, [] { TipQueue.count = 10; }, false},
    };
    for (const Case& c : cases) {
        ResetLevel();
        ScreenOff(8);
        CurrentProfile.is_show_tips = true;
        CurrentProfile.is_tip.fill(true);
        CurrentProfile.play_lap = CurrentProfile.extra_num = 0;
        CurrentProfile.level_common = 0;
        CurrentLevelName = "level_1_02_normal";
        c.setup();
        const int before = TipQueue.count;
        Offer(c.tip);
        EXPECT_EQ(TipQueue.Contains(c.tip) && TipQueue.count == before + 1, c.queued) << c.what;
        Offer(c.tip);
        EXPECT_LE(TipQueue.count, std::max(before, c.queued ? before + 1 : before)) << c.what << ": never twice";
    }
}

TEST_F(TipsTest, EarlyConditionsHoldOutOfPlayOwnConditionsDoNot) {
    CurrentLevelName = "level_1_01_normal";
    LevelInPlay = false;
    Offer(0);
    Offer(1);
    Offer(11);
    EXPECT_TRUE(TipQueue.Contains(0));
    EXPECT_FALSE(TipQueue.Contains(1)) << "fewer than 3 chains";
    LevelStats.chains = 3;
    Offer(1);
    EXPECT_TRUE(TipQueue.Contains(1));
    CurrentLevelName = "level_1_03_normal";
    Offer(11);
    EXPECT_FALSE(TipQueue.Contains(11)) << "an own condition waits for play";
    LevelInPlay = true;
    LevelInterface.won = true;
    Offer(11);
    EXPECT_FALSE(TipQueue.Contains(11)) << "nor after the level is won";
    HeroPanel.slots[0].built = true;
    HeroPanel.slots[0].rank = 1;
    Offer(14);
    EXPECT_FALSE(TipQueue.Contains(14)) << "the rank tip is refused at the level end";
    LevelInterface.won = false;
    Offer(14);
    EXPECT_TRUE(TipQueue.Contains(14));
    Offer(61);
    Offer(60);
    EXPECT_TRUE(TipQueue.Contains(61));
    EXPECT_FALSE(TipQueue.Contains(60)) << "waits for the common one to be seen";
}

TEST_F(TipsTest, OwnConditions) {
    struct Case {
        int tip;
        const char* level;
        const char* mode;
        std::function<void()> setup;
        bool queued;
    };
    const Case cases[] = {
        {4, "x", "puzzle", [] {}, true},
        {5, "x", "puzzle", [] {}, false},
        {5, "x", "puzzle", [] { CurrentProfile.is_tip[4] = false; }, true},
        {6, "x", "normal", [] { CurrentProfile.level_common = 1, TimerPanel.time_left = 23999; }, true},
        {6, "x", "normal", [] { CurrentProfile.level_common = 1, TimerPanel.time_left = 24000; }, false},
        {6, "x", "bonus", [] { CurrentProfile.level_common = 1, TimerPanel.time_left = 0; }, false},
        {6, "x", "normal", [] { CurrentProfile.level_common = 1, TimerPanel.level_time = 0; }, false},
        {8, "x", "normal", [] { CurrentProfile.chapter = 1, TimerPanel.time_left = 17000; }, true},
        {8, "x", "normal", [] { TimerPanel.time_left = 17000; }, false},
        {7, "level_1_final", "normal", [] {}, true},
        {12, "level_1_03_normal", "normal", [] { LevelStats.chains = 7; }, false},
        {12, "level_1_03_normal", "normal", [] { LevelStats.chains = 8; }, true},
        {17, "level_1_05_normal", "normal", [] {}, false},
        {17, "level_1_05_normal", "normal", [] { CurrentProfile.is_tip[16] = false; }, true},
        {21, "level_1_final", "normal", [] { TimerPanel.time_left = 35000; }, false},
        {21, "level_1_final", "normal", [] { TimerPanel.time_left = 34999; }, true},
        {22, "level_2_01_normal", "normal", [] {}, true},
        {27, "x", "normal", [] { HeroPanel.slots[1].built = true, HeroPanel.slots[1].rank = 1; }, false},
        {27, "x", "normal",
         [] { HeroPanel.slots[1].built = true, HeroPanel.slots[1].rank = 1, HeroPanel.slots[1].hero_name = "perseus"; },
         true},
        {43, "level_castle_normal_01", "normal", [] {}, true},
        {3, "level_1_01_normal", "normal", [] {}, false},
    };
    for (const Case& c : cases) {
        ResetLevel();
        CurrentProfile.is_tip.fill(true);
        CurrentProfile.level_common = CurrentProfile.chapter = 0;
        CurrentLevelName = c.level;
        CurrentLevelMode = c.mode;
        c.setup();
        Offer(c.tip);
        EXPECT_EQ(TipQueue.Contains(c.tip), c.queued) << "tip " << c.tip << " on " << c.level;
    }
}

TEST_F(TipsTest, BoardSearchesGiveThePoint) {
    PutElement(5, 3, 35);
    PutElement(2, 4, 35);
    PutElement(7, 1, 46);
    float x = 0, y = 0;
    ASSERT_TRUE(TipQueue.FindElement(35, x, y));
    EXPECT_EQ(x, 350) << "row by row from the top";
    EXPECT_EQ(TipQueue.CountElements(35, x, y), 2);
    EXPECT_EQ(x, 200) << "the last one found";
    Offer(10);
    EXPECT_EQ(TipQueue.x[0], 350);
    EXPECT_EQ(TipQueue.y[0], 250);
    CurrentLevelName = "level_2_01_normal";
    Offer(23);
    EXPECT_TRUE(TipQueue.Contains(23)) << "one trigger";
    Board.Cell(5, 3).megamonolith = true;
    Board.Cell(5, 3).monolith_level = 0;
    EXPECT_EQ(TipQueue.CountMegamonolithCells(), 1);
}

TEST_F(TipsTest, TheFrontWaitsForItsDelayItsContextAndAReadyBoard) {
    Offer(9);
    CurrentLevelName = "level_1_03_normal";
    TipQueue.Add(11, 2, -1000, -1000);
    EXPECT_TRUE(TipQueue.HasPendingFor(0));
    EXPECT_TRUE(TipQueue.HasPendingFor(2));
    for (int i = 0; i < 60; ++i) {
        Frame(20);
        TipQueue.Update(2);
    }
    EXPECT_FALSE(A8_IsOpen()) << "another context neither shows nor counts";
    LevelStats.field_ready = false;
    for (int i = 0; i < 60; ++i) LevelFrame();
    EXPECT_FALSE(A8_IsOpen()) << "the board is not ready";
    LevelInterface.won = true;
    LevelFrame();
    EXPECT_TRUE(A8_IsShowing(9)) << "a won level no longer holds the tip back";
    EXPECT_TRUE(TimerPanel.paused);
    LevelInterface.won = false;
    LevelStats.field_ready = true;
    EXPECT_EQ(TipQueue.count, 1);
    EXPECT_EQ(TipQueue.context[0], 2);
}

TEST_F(TipsTest, AQuietTimeKeepsLevelTipsApartByPlay) {
    ASSERT_EQ(GameScript.DoString("a8_tips.common.quiet_time = 1000"), 0);
    TipQueue.LoadSettings();
    EXPECT_EQ(TipQueue.quiet_ms, 1000) << "the first tip of a start need not wait";
    CurrentLevelName = "level_1_03_normal";
    LevelStats.chains = 8;
    Offer(11);
    Offer(12);
    EXPECT_TRUE(TipQueue.Contains(11));
    EXPECT_FALSE(TipQueue.Contains(12)) << "one level tip waits at a time";
    TipQueue.Add(59, 2, -1000, -1000);
    EXPECT_TRUE(TipQueue.Contains(59)) << "the hidden-object game's tips are its own";
    TipQueue.Clear();
    Offer(11);
    for (int i = 0; i < 200 && !A8_IsOpen(); ++i) LevelFrame();
    ASSERT_TRUE(A8_IsShowing(11));
    EXPECT_EQ(TipQueue.quiet_ms, 0);
    ScreenOff(8);
    LevelInPlay = false;
    for (int i = 0; i < 60; ++i) LevelFrame();
    Offer(12);
    EXPECT_FALSE(TipQueue.Contains(12)) << "a level out of play counts no quiet";
    LevelInPlay = true;
    for (int i = 0; i < 40; ++i) LevelFrame();
    Offer(12);
    EXPECT_FALSE(TipQueue.Contains(12)) << "0.8 s of play";
    for (int i = 0; i < 20; ++i) LevelFrame();
    Offer(12);
    EXPECT_TRUE(TipQueue.Contains(12)) << "more than a second of play";
}

TEST_F(TipsTest, LittleTilesTipIsChosenAnewAndPointsAtAThinTile) {
    CurrentLevelName = "level_1_01_normal";
    TimerPanel.time_left = 30000;
    TaskPanel.slots[0].target = 10;
    TaskPanel.slots[0].current = 6;
    Offer(2);
    ASSERT_TRUE(TipQueue.Contains(2));
    Board.Cell(3, 2).exists = true;
    Board.Cell(3, 2).tile_layers = 1;
    Board.Cell(3, 2).x = 77;
    Board.Cell(3, 2).y = 88;
    TaskPanel.slots[0].current = 9;
    for (int i = 0; i < 60 && !A8_IsOpen(); ++i) LevelFrame();
    EXPECT_TRUE(A8_IsShowing(3));
    EXPECT_FALSE(CurrentProfile.is_tip[2]);
    EXPECT_EQ(A8_State().arrow_x[0], 77);
    EXPECT_EQ(A8_State().arrow_y[0], 88);
}

TEST_F(TipsTest, ArrowRegions) {
    struct Case {
        float x, y;
        int region;
    };
    const Case cases[] = {
        {100, 100, 1}, {100, 300, 2}, {100, 700, 3}, {900, 100, 4}, {900, 400, 5}, {900, 700, 6},
        {500, 100, 7}, {500, 333, 7}, {500, 334, 8}, {341, 255, 7}, {400, 370, 1}, {600, 370, 4},
        {400, 390, 3}, {600, 390, 6}, {339, 370, 2}, {684, 390, 5}, {511.9f, 383.9f, 1},
    };
    const tern_engine::EngineConfigData saved = tern_engine::EngineConfig;
    tern_engine::EngineConfig.screen_width = 1024;
    tern_engine::EngineConfig.screen_heigth = 768;
    for (const Case& c : cases) EXPECT_EQ(A8_ArrowRegion(c.x, c.y), c.region) << c.x << ", " << c.y;
    tern_engine::EngineConfig = saved;
}

TEST_F(TipsTest, ArrowModesPlaceTheWindow) {
    A8_Show(9);
    EXPECT_EQ(A8_State().arrow_count, 1);
    EXPECT_EQ(A8_State().arrow_names[0], "a8_arrow2_lu");
    EXPECT_EQ(A8_State().win_x, 101);
    ScreenOff(8);
    A8_ShowAt(10, 900, 700);
    EXPECT_EQ(A8_State().arrow_names[0], "a8_arrow2_rd");
    EXPECT_EQ(A8_State().win_y, 706);
    ScreenOff(8);
    A8_Show(17);
    EXPECT_EQ(A8_State().arrow_count, 10) << "the first ten";
    EXPECT_EQ(CountLogLines("12 arrows, only 10 are shown"), 1);
    ScreenOff(8);
    A8_Show(18);
    EXPECT_EQ(A8_State().arrow_count, 0) << "an unknown mode keeps no arrow of the tip before";
    EXPECT_EQ(A8_State().win_x, 300);
    EXPECT_EQ(CountLogLines("arrow_mode 5 is not 0, 1 or 2"), 1);
}

TEST_F(TipsTest, ClosingMarksTheTipSeenUnlessShownAlways) {
    for (int tip : {9, 12}) {
        A8_Show(tip);
        EXPECT_TRUE(A8_State().has_button);
        EXPECT_FALSE(CityMap.IsInteractionOn());
        Tap(HGEK_ESCAPE);
        EXPECT_FALSE(A8_State().closing) << "Escape waits for the appear effect";
        RunFrames(6);
        Tap(HGEK_ESCAPE);
        EXPECT_TRUE(A8_State().closing);
        RunUntil([] { return !A8_IsOpen(); });
        EXPECT_FALSE(A8_IsOpen());
        EXPECT_FALSE(TimerPanel.paused);
        EXPECT_EQ(CurrentProfile.is_tip[tip], tip == 12) << tip;
        CityMap.EnableInteraction();
    }
}

TEST_F(TipsTest, AClickClosesOnlyWhenPressedAfterItsTime) {
    A8_Show(9);
    RunFrames(10);  // 200 ms: shown, but not long enough
    fake->SetMousePos(50, 50);
    fake->SetKeyDown(HGEK_LBUTTON, true);
    Frame();
    EXPECT_FALSE(A8_State().armed);
    RunFrames(20);
    fake->SetKeyDown(HGEK_LBUTTON, false);
    Frame();
    EXPECT_FALSE(A8_State().closing) << "a press before the time does not arm";
    Tap(HGEK_LBUTTON);
    EXPECT_TRUE(A8_State().closing);
}

TEST_F(TipsTest, AnOwnerClosedTipTakesNoInputAndItsDecorationLoops) {
    A8_Show(11);
    EXPECT_FALSE(A8_State().has_button);
    RunFrames(30);
    Tap(HGEK_ESCAPE);
    Tap(HGEK_LBUTTON);
    EXPECT_FALSE(A8_State().closing);
    EXPECT_GE(A8_State().decoration_loops, 2) << "200 ms decoration over 600 ms";
    A8_CloseAnimation();
    RunUntil([] { return !A8_IsOpen(); });
    EXPECT_FALSE(CurrentProfile.is_tip[11]);
}

}  // namespace
