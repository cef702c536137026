/*
 * Checks the state that Open() leaves behind and the order in which Render() draws. The start
 * tests set a level, call Open() and read the board's fields, in one case after filling them with
 * wrong values first. The render tests replace the pictures with plain squares of different
 * widths, so the recorded quads show which picture was drawn when. There the cells stay invisible
 * until the appearance has run, so a level has to be opened and shown before anything is drawn.
 */
#include <gtest/gtest.h>

#include "tests/game/board_fixture.h"

using namespace game;

namespace {

class BoardStartTest : public testing_support::BoardTest {};

TEST_F(BoardStartTest, OpenOnADirtyBoardGivesEveryStartValue) {
    SetLevel("predefined_element = { { element = 2, pos = { 0, 0 } } }");
    // Every field checked after Open() for a reset is given a value here that differs from its
    // start value, so a field that Open() forgets shows up. Lists are sampled at one slot each,
    // such as hit_time[50].
    for (int i = 0; i < kBoardCells; ++i) {
        b.cells[i].marked = b.cells[i].struck = b.cells[i].scatter_pending = true;
        b.cells[i].resolved = false;
        b.cells[i].lock_hits = 4;
        b.cells[i].hit_from_bonus[9] = true;
        b.elements[i].hit_time[50] = 77;
        b.elements[i].hit_fired[3] = true;
        b.elements[i].fired = b.elements[i].rest_hold = true;
        b.elements[i].action_timer = 9;
        b.chain[i] = ChainEntry{true, 1, 1};
        b.spawn_blocked[i] = true;
    }
    b.chain_length = 5;
    b.board_state = 0;
    b.hero_running = b.lightning_running = b.chain_started = true;
    b.combo = 4;
    b.magnet_x = 3;
    b.monolith_sound_count = 2;
    b.collapse_mode = true;
    b.follow_slots[4].active = true;
    b.Open();
    for (int i = 0; i < kBoardCells; ++i) {
        // The trace adds the cell index to a failure, and the ASSERT checks stop at the first bad
        // cell instead of reporting up to 176 of them.
        SCOPED_TRACE(i);
        const FieldCell& c = b.cells[i];
        const FieldElement& e = b.elements[i];
        ASSERT_FALSE(c.marked || c.struck || c.scatter_pending);
        ASSERT_TRUE(c.resolved);
        ASSERT_EQ(c.lock_hits, 0);
        ASSERT_FALSE(c.hit_from_bonus[9]);
        ASSERT_EQ(e.hit_time[50], -1);
        ASSERT_FALSE(e.hit_fired[3] || e.fired || e.rest_hold);
        ASSERT_EQ(e.action_timer, 0);
        ASSERT_FALSE(b.chain[i].used);
        ASSERT_FALSE(b.spawn_blocked[i]);
        ASSERT_TRUE(c.exists);
        ASSERT_TRUE(e.present) << "the start fill leaves no cell empty";
        ASSERT_GE(e.kind, 0);
        ASSERT_LT(e.kind, 3);
        ASSERT_FALSE(c.visible) << "cells show with the level's start";
    }
    EXPECT_EQ(b.Element(0, 0).skin, 2) << "the predefined chip stays";
    EXPECT_EQ(b.chain_length, 0);
    EXPECT_EQ(b.board_state, 3);
    EXPECT_FALSE(b.hero_running || b.lightning_running || b.chain_started);
    EXPECT_EQ(b.combo, 0);
    EXPECT_EQ(b.magnet_x, -1);
    EXPECT_EQ(b.monolith_sound_count, 0);
    EXPECT_FALSE(b.collapse_mode);
    EXPECT_FALSE(b.follow_slots[4].active);
    EXPECT_EQ(b.chip_flash_interval, 3000);
    EXPECT_EQ(b.tile_tip_interval, 4000);
    // These flags start as true, so the work they stand for is still due when the level begins.
    EXPECT_TRUE(b.refill_pending && b.chain_score_pending && b.bottom_check_pending && b.chip_wave_pending);
    EXPECT_EQ(b.last_chain_colour, -1);
    EXPECT_EQ(b.pool_effects.GetLayer(), 10);
    EXPECT_EQ(b.pool_triggers.GetLayer(), 5);
    EXPECT_EQ(b.pool_hero.GetLayer(), 18);
}

TEST_F(BoardStartTest, CollapseModeOnlyInBonusLevelsWithTheSwitch) {
    struct Case { const char* mode; bool sw; bool on; };
    const Case cases[] = {{"bonus", true, true}, {"bonus", false, false}, {"normal", true, false}};
    SetLevel("");
    // Open() runs again on the same board for each case, so the mode must also be switched off
    // after the first case turned it on.
    for (const Case& c : cases) {
        CurrentLevelMode = c.mode;
        DebugSwitches.is_bonus_level_collapse = c.sw;
        b.Open();
        EXPECT_EQ(b.collapse_mode, c.on) << c.mode << " " << c.sw;
    }
    // The switch and the level mode live outside the board, so they are put back by hand.
    DebugSwitches.is_bonus_level_collapse = false;
    CurrentLevelMode = "normal";
}

TEST_F(BoardStartTest, StartFillSkipsBlockedCellsAndFillsHiddenTriggerTargets) {
    // Three ways a cell can differ in the start fill: (2, 2) is blocked and stays empty, (5, 5) is
    // the trigger's target and gets a chip although the cell does not exist yet, and (6, 6) is a
    // monolith cell without a chip.
    SetLevel("predefined_element = { { element = 100, pos = { 2, 2 } },"
             "{ element = 46, pos = { 0, 0 }, effect = 1, kol_el = 1, cell = { { 5, 5 } } },"
             "{ element = 84, pos = { 6, 6 } } }");
    b.Open();
    EXPECT_FALSE(b.Cell(2, 2).has_element);
    EXPECT_TRUE(b.Cell(5, 5).has_element) << "a hidden target gets its chip";
    EXPECT_FALSE(b.Cell(5, 5).exists);
    EXPECT_FALSE(b.Cell(6, 6).has_element) << "a monolith cell stays empty";
    EXPECT_EQ(b.Element(0, 0).kind, ElementKind::kTrigger);
}

// Which picture each drawn quad belongs to, told apart by their widths (an
// element's effect sets its colour and scale, not its picture).
class BoardRenderTest : public testing_support::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Each picture has its own width from 1 to 8, which serves as its identity in the order
        // lists below.
        RunEngine(R"lua(
TEXTURES = { none = { file = "none.png" } }
IMAGES = {}
local function square(name, width)
    IMAGES[name] = { tex = "none", hot_spot = { 0, 0 }, x = 0, y = 0, w = width, h = 4 }
    NODES[name] = { id = name, type = 1, image = name,
                    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
rawset(NODES, "tile_0", nil)
square("tile_0", 1) square("element_0_2", 2) square("gem_0", 3) square("zamok_0", 4)
square("monolit_mega", 5) square("pero", 6) square("videlenniy", 7) square("element_0_7", 8)
)lua");
    }
    void TearDown() override {
        RunEngine("TEXTURES = nil IMAGES = nil");
        BoardTest::TearDown();
    }
    std::vector<int> DrawnOrder() {
        fake->quads.clear();
        b.Render();
        std::vector<int> order;
        for (const hgeQuad& q : fake->quads) {
            // The width is the distance between the quad's two upper corners; adding 0.5 before
            // the cast rounds it to the nearest whole number.
            const int width = static_cast<int>(q.v[1].x - q.v[0].x + 0.5f);
            // Repeats in a row are merged, so a width appears twice in the list only when another
            // picture was drawn in between.
            if (order.empty() || order.back() != width) order.push_back(width);
        }
        return order;
    }
};

TEST_F(BoardRenderTest, PassesDrawInTheirOrder) {
    // One row of four cells: a locked chip, a gem, a megamonolith, a falling
    // chip with a feather; chip skins 2 and 7.
    SetLevel("for r = 0, 10 do tiles['yy_' .. r] = {} end tiles.yy_0 = { 1, 1, 1, 1 }\n"
             "predefined_element = { { element = 2, pos = { 0, 0 } }, { element = 91, pos = { 0, 0 } },"
             "{ element = 18, pos = { 1, 0 } }, { element = 84, pos = { 2, 0 } },"
             "{ element = 7, pos = { 3, 0 } }, { element = 99, pos = { 3, 0 } } }");
    b.Open();
    EXPECT_EQ(DrawnOrder(), std::vector<int>{}) << "nothing shows before the cells are visible";
    RunGame("levels_fieldappear = { time_do_poyavlenie_tile = 0, test = { { 1, 0, 0 } } }");
    b.StartAppearance();
    b.StepAppearance();  // a step time of 0 shows every cell in the first frame
    // A falling chip is drawn in a later pass than a resting one, so width 8 comes after the
    // megamonolith and the gem, while the resting chip, width 2, comes before them.
    b.Element(3, 0).falling = true;
    b.Cell(1, 0).marked = true;
    // The selection, width 7, splits the run of tiles in two, so it belongs to the tile pass and
    // is drawn cell by cell. Then come the resting chip, megamonolith, gem, falling chip, lock and
    // feather.
    EXPECT_EQ(DrawnOrder(), (std::vector<int>{1, 7, 1, 2, 5, 3, 8, 4, 6}));
    b.board_state = 2;
    // Without the selection the two runs of tiles merge into a single 1.
    EXPECT_EQ(DrawnOrder(), (std::vector<int>{1, 2, 5, 3, 8, 4, 6})) << "no selection while the board resolves";
}

}  // namespace
