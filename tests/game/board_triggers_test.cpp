/*
 * Sets up board situations by hand and checks what two board calls make of them. A trigger test
 * writes an effect and a target list into an element and calls RunTriggers, which marks and delays
 * the targets; frames then carry the work out until triggers_active drops. A bottom test puts an
 * item in the lowest row or above a hole and calls ShowBottomItems, which takes it off the board.
 * Each test starts from an opened, filled board, and loops over cases undo by hand what one case
 * could pass to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tern_fx.h"
#include "tests/game/board_play_fixture.h"

using namespace game;
namespace K = ElementKind;

namespace {

// Triggers and their targets, and the items that leave at the bottom:
// stones, gems, chests, keys and their doors.
class BoardTriggersTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        OpenLevel();
        FillAndShow();
        b.board_state = 3;
    }

    // A trigger at (x, y) with an effect and targets {column, row, code, value}.
    void PutTrigger(int x, int y, int effect, const std::vector<std::vector<int>>& targets) {
        // A target needs at least its column and row, which are read unchecked; a code or value
        // left out becomes -1. So {5, 3} is stored as (5, 3, -1, -1).
        Put(x, y, K::kTrigger);
        FieldElement& t = b.Element(x, y);
        t.trigger_effect = effect;
        // The replace test finds this 7 again as the skin made by codes 27 and 47 and as the
        // monolith picture of code 92.
        t.trigger_colour = 7;
        t.trigger_count = static_cast<int>(targets.size());
        for (size_t i = 0; i < targets.size(); ++i) {
            t.trigger_cols[i] = targets[i][0];
            t.trigger_rows[i] = targets[i][1];
            t.trigger_codes[i] = targets[i].size() > 2 ? targets[i][2] : -1;
            t.trigger_values[i] = targets[i].size() > 3 ? targets[i][3] : -1;
        }
    }
    // Frames until the trigger work is over (or the limit).
    int RunActions(int limit = 600) {
        // The result counts the last frame too, so it is at least 1 when the work ends. Callers
        // assert that it is above 0, which makes work that never ends fail the test instead of
        // hanging it.
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (!b.triggers_active) return i + 1;
        }
        return -1;
    }
};

TEST_F(BoardTriggersTest, TargetsWaitByTheirDistanceAndTheTriggerLeaves) {
    // The first target is the trigger's own cell, at distance 0, so it shows the bare delay of
    // 2700. (5, 3) is two rows away and adds 124 * 1.95 = 241.8, cut to 241, for 2941 in all.
    PutTrigger(5, 5, 2, {{5, 5}, {5, 3}, {9, 2}});
    b.RunTriggers(5, 5);
    EXPECT_TRUE(b.triggers_active);
    EXPECT_EQ(b.trigger_mode, 2);
    EXPECT_EQ(b.Element(5, 5).action_delay, 2700);
    EXPECT_EQ(b.Element(5, 3).action_delay, 2700 + static_cast<int>(124 * 1.95));
    EXPECT_TRUE(b.Element(9, 2).trigger_reserved);
    EXPECT_EQ(b.Element(5, 5).kind, -1);
    EXPECT_EQ(b.Element(5, 5).trigger_cols[0], -1);
    EXPECT_EQ(Sounds("g_trigger_activate"), 1);
    // An effect 0 trigger charges and leaves, touching nothing.
    PutTrigger(1, 1, 0, {{2, 2}});
    b.RunTriggers(1, 1);
    EXPECT_EQ(b.trigger_mode, 2);
    EXPECT_FALSE(b.Element(2, 2).trigger_reserved);
}

TEST_F(BoardTriggersTest, ReplaceCodesBecomeTheirElements) {
    struct Case {
        int code, value;
        int kind, skin;  // kind -2: no element
        int monolith, number;
    } cases[] = {
        {27, -1, 1, 7, -1, 0},         {23, -1, -2, -1, -1, 0},   {3, -1, K::kGem, -1, -1, 0},
        {47, -1, 1, 7, -1, 0},         {61, -1, 27, -1, -1, 0},   {71, -1, K::kKey, -1, -1, 2},
        {76, -1, K::kDoor, -1, -1, 2}, {80, -1, K::kCoin, -1, -1, 0}, {84, -1, K::kStone, -1, -1, 0},
        {92, 5, -2, -1, 1, 0},         {94, -1, -2, -1, 0, 0},    {95, -1, -2, -1, -1, 0},
    };
    for (const Case& c : cases) {
        FillAndShow();
        // Only code 95 starts from a locked monolith, because clearing both is its expected
        // effect: the lock goes from 2 to 0 and the monolith level from 1 to -1.
        b.Cell(7, 4).lock_level = c.code == 95 ? 2 : 0;
        b.Cell(7, 4).monolith_level = c.code == 95 ? 1 : -1;
        b.Cell(7, 4).megamonolith = false;
        const int gems = b.count_gems;
        PutTrigger(3, 3, 3, {{7, 4, c.code, c.value}});
        b.RunTriggers(3, 3);
        // Cancels the wait of 2700 or more that RunTriggers has just set, so it has to come after
        // that call.
        b.Element(7, 4).action_delay = 0;
        ASSERT_GT(RunActions(), 0) << c.code;
        const FieldCell& cell = b.Cell(7, 4);
        const FieldElement& e = b.Element(7, 4);
        if (c.kind == -2) {
            EXPECT_FALSE(cell.has_element) << c.code;
        } else {
            EXPECT_TRUE(cell.has_element) << c.code;
            EXPECT_EQ(e.kind, c.kind) << c.code;
            EXPECT_EQ(e.skin, c.skin) << c.code;
        }
        EXPECT_EQ(e.black, c.code == 47) << c.code;
        EXPECT_EQ(cell.monolith_level, c.monolith) << c.code;
        EXPECT_EQ(cell.megamonolith, c.code == 94) << c.code;
        EXPECT_EQ(cell.lock_level, 0) << c.code;
        EXPECT_EQ(e.number, c.number) << c.code;
        if (c.code == 92) {
            EXPECT_EQ(cell.map_code, 5);
            EXPECT_EQ(e.monolith_picture, 7);
            EXPECT_EQ(b.count_gems, gems + 1);
        }
        // Keys and doors leave number 2 here. Clearing it keeps the next case's check, such as the
        // 0 expected of code 80, from depending on whether the refill resets it.
        b.Element(7, 4).number = 0;
    }
}

TEST_F(BoardTriggersTest, DestroyedTargetsScoreBlockersAndSendTheirEvents) {
    b.Cell(4, 4).monolith_level = 2;
    b.Cell(4, 4).map_code = 81;
    b.Element(6, 6).present = false;
    b.Element(6, 6).kind = K::kCoin;
    b.Cell(8, 8).lock_level = 1;
    b.combo = 2;
    const int score = Score(), coins = TaskPanel.Total(TaskKind::kCoin);
    PutTrigger(2, 2, 2, {{4, 4}, {6, 6}, {8, 8}});
    b.RunTriggers(2, 2);
    ASSERT_GT(RunActions(), 0);
    EXPECT_EQ(Score() - score, 13 * 2 * 3);
    EXPECT_EQ(b.Cell(4, 4).monolith_level, -1);
    EXPECT_EQ(b.Element(4, 4).kind, K::kTimeBonus);  // the monolith's contents
    EXPECT_EQ(TaskPanel.Total(TaskKind::kCoin), coins + 1);        // a coin counts even when not present
    EXPECT_EQ(b.Cell(8, 8).lock_level, 0);
    EXPECT_FALSE(b.Cell(8, 8).has_element);
}

TEST_F(BoardTriggersTest, TriggersOfDifferentEffectsEachActByTheirOwn) {
    PutTrigger(2, 2, 2, {{4, 4}});
    PutTrigger(9, 2, 3, {{10, 6, 84}});
    // Both calls come before any frame, so trigger_mode keeps just the second effect. If the
    // targets did not remember their own, (4, 4) would be replaced instead of destroyed.
    b.RunTriggers(2, 2);
    b.RunTriggers(9, 2);
    EXPECT_EQ(b.trigger_mode, 3);  // the last one
    b.destroyer_state = 1;         // a destroyer of the same chain waits
    Frame();
    EXPECT_EQ(b.destroyer_state, 1);
    ASSERT_GT(RunActions(), 0);
    EXPECT_FALSE(b.Cell(4, 4).has_element);  // destroyed, not replaced
    EXPECT_EQ(b.Element(10, 6).kind, K::kStone);
    EXPECT_EQ(b.destroyer_state, 2);
    EXPECT_EQ(b.board_state, -1);
    EXPECT_TRUE(b.bottom_check_pending);
}

TEST_F(BoardTriggersTest, HiddenCellsAppearAndTheBorderFadesAround) {
    // The hole has to be there before BuildBorder runs, or the neighbours would have no pieces
    // facing it that could fade.
    b.Cell(5, 4).exists = false;
    b.BuildBorder(0, 0);
    EXPECT_TRUE(b.Element(5, 5).border_shown[0]);  // (5, 5) faces the hole upwards
    PutTrigger(5, 5, 1, {{5, 4}});
    b.RunTriggers(5, 5);
    EXPECT_TRUE(b.Cell(5, 4).exists);
    EXPECT_FALSE(b.Element(5, 5).border_shown[0]);
    int fading = 0;
    for (int id = 0; id < 3000; ++id) fading += b.pool_border.IsDone(id) ? 0 : 1;
    EXPECT_GE(fading, 6);  // every neighbour's piece that faced the hole
    EXPECT_GT(RunActions(), 0);
    EXPECT_FALSE(b.Element(5, 4).trigger_reserved);
}

TEST_F(BoardTriggersTest, TargetListsStopAfterTheirLastEntry) {
    Put(5, 5, K::kTrigger);
    FieldElement& t = b.Element(5, 5);
    t.trigger_effect = 2;
    t.trigger_count = kBoardCells;
    // Entries run down each column in turn, so the last one names the corner (15, 10). A loop that
    // stopped only at -1 would read past it.
    for (int i = 0; i < kBoardCells; ++i) {
        t.trigger_cols[i] = i / kBoardRows;
        t.trigger_rows[i] = i % kBoardRows;
    }
    b.RunTriggers(5, 5);  // a full list has no -1 to end it
    EXPECT_TRUE(b.Element(15, 10).trigger_reserved);
    EXPECT_EQ(t.trigger_cols[kBoardCells - 1], -1);
}

TEST_F(BoardTriggersTest, BottomItemsLeaveByKind) {
    struct Case {
        int kind, column, row;
        bool hole_below;
        bool leaves;
        TaskKind task;
        int task_total;
    } cases[] = {
        {K::kStone, 3, 10, false, true, TaskKind::kStone, 1}, {K::kGem, 4, 6, true, true, TaskKind::kGem, 1},
        {K::kGem, 4, 6, false, false, TaskKind::kGem, 0},   {K::kChest, 6, 10, false, true, TaskKind::kChest, 1},
        {K::kReservedGem, 7, 10, false, true, TaskKind::kStone, 0}, {0, 8, 10, false, false, TaskKind::kStone, 0},
    };
    for (const Case& c : cases) {
        FillAndShow();
        // In the lowest row the index falls back to the item's own cell, which must exist. Higher
        // up it is the cell below that changes: the gem at (4, 6) leaves when (4, 7) is a hole and
        // stays when it is not.
        b.Cell(c.column, c.row + 1 < kBoardRows ? c.row + 1 : c.row).exists = !c.hole_below || c.row == 10;
        Put(c.column, c.row, c.kind);
        const int before = TaskPanel.Total(c.task);
        b.ShowBottomItems(c.column, c.row);
        // What leaves is replaced by the refill's next element, falling in.
        const FieldElement& e = b.Element(c.column, c.row);
        EXPECT_EQ(!e.present || e.falling || e.kind != c.kind, c.leaves) << c.kind;
        EXPECT_EQ(TaskPanel.Total(c.task) - before, c.task_total) << c.kind;
        if (c.row + 1 < kBoardRows) b.Cell(c.column, c.row + 1).exists = true;
        for (ChestPrizeSlot& s : b.chest_prize_slots) s.used = false;
    }
    struct Fx {
        int x, y;
        const char* name;
    } fxs[] = {{400, 226, "sunduk_show_left_short"}, {399, 227, "sunduk_show_right"}, {100, 100, "sunduk_show_right_short"}};
    // The points lie on both sides of the limits: x 400 gives left and 399 right, while y 226
    // gives the short form and 227 the long one.
    for (const Fx& f : fxs) EXPECT_EQ(ShowFxName("sunduk", f.x, f.y), f.name);
}

TEST_F(BoardTriggersTest, AChestWithEveryPrizeSlotTakenStillCounts) {
    for (ChestPrizeSlot& s : b.chest_prize_slots) s.used = true;
    Put(6, 10, K::kChest);
    const int chests = TaskPanel.Total(TaskKind::kChest);
    b.ShowBottomItems(6, 10);
    EXPECT_EQ(TaskPanel.Total(TaskKind::kChest), chests + 1);
    EXPECT_FALSE(b.Cell(6, 10).has_element);
    for (ChestPrizeSlot& s : b.chest_prize_slots) s.used = false;
}

TEST_F(BoardTriggersTest, AKeyOpensEveryElementOfItsNumberAndTheRefillWaits) {
    Put(2, 10, K::kKey);
    b.Element(2, 10).number = 2;
    Put(6, 3, K::kDoor);
    b.Element(6, 3).number = 2;
    Put(9, 4, K::kDoor);
    b.Element(9, 4).number = 2;
    Put(11, 2, K::kKey);
    b.Element(11, 2).number = 2;  // a second key of that number goes too
    Put(12, 5, K::kDoor);
    b.Element(12, 5).number = 1;
    // The call itself only takes the key's number and sets door_pending. The other elements
    // numbered 2 lose theirs in a later frame, once the key has arrived, and one sound serves them
    // all.
    b.ShowBottomItems(2, 10);
    EXPECT_TRUE(b.door_pending);
    EXPECT_EQ(b.Element(2, 10).number, 0);
    // The key's node leaves the pool before any frame reads its speed: it
    // has arrived.
    b.pool_top.Clear();
    Frame();
    EXPECT_FALSE(b.door_pending);
    EXPECT_TRUE(b.refill_wait);
    for (auto xy : {std::make_pair(6, 3), std::make_pair(9, 4), std::make_pair(11, 2)}) {
        EXPECT_EQ(b.Element(xy.first, xy.second).number, 0);
    }
    EXPECT_EQ(b.Element(12, 5).kind, K::kDoor);
    EXPECT_EQ(Sounds("g_door_open"), 1);
    for (int i = 0; i < 100 && b.refill_wait; ++i) Frame();
    EXPECT_FALSE(b.refill_wait);
    EXPECT_TRUE(b.Cell(6, 3).has_element);  // refilled after the doors opened
}

}  // namespace
