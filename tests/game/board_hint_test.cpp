#include <gtest/gtest.h>

#include <vector>

#include "tests/game/board_play_fixture.h"

using namespace game;

namespace {

// The move hint's search on an empty full board with chips put by hand,
// the no-moves decision, the pauses and the reshuffle.
class BoardHintTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        RunGame("g_interface.nomoves_pause_1 = 100 g_interface.nomoves_pause_2 = 200");
        OpenLevel();
        Empty();
        for (FieldCell& c : b.cells) c.visible = c.exists;
        b.board_shown = true;
        b.appear_running = false;
        b.refill_pending = false;
        b.chip_wave_pending = false;
    }

    void Empty() {
        for (int i = 0; i < kBoardCells; ++i) {
            b.cells[i].has_element = false;
            b.cells[i].visited = b.cells[i].marked = b.cells[i].hint_playing = false;
            b.elements[i].kind = -1;
            b.elements[i].present = false;
        }
        for (auto& group : b.hint_groups) {
            for (HintRecord& r : group) r = HintRecord();
        }
    }

    // A column of chips of `kind` from (x, y) down.
    void Column(int x, int y, int n, int kind) {
        for (int i = 0; i < n; ++i) Put(x, y + i, kind);
    }

    int Records(int group) {
        int n = 0;
        while (n < kHintGroupSize && b.hint_groups[group][n].used) ++n;
        return n;
    }

    // Searches as a bonus level does, so that every group stays to be read.
    int KeptGroups() {
        CurrentLevelMode = "bonus";
        b.ShowMoveHint(1);
        CurrentLevelMode = "normal";
        b.no_moves_state = 0;
        return b.hint_search_done;
    }
    void Pause() {
        fake->StepFrame();
        b.StepNoMoves();
    }
};

TEST_F(BoardHintTest, RegionsFromThreeCellsOnAndBonusItemsJoinThem) {
    struct Case {
        const char* name;
        std::vector<int> kinds;  // down column 4 from row 2
        int groups, records;
    } cases[] = {
        {"three red chips", {0, 0, 0}, 1, 3},
        {"two red chips", {0, 0}, 0, 0},
        {"a bonus item between two red chips", {0, ElementKind::kBomb, 0}, 1, 3},
        {"two colours", {0, 1, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        Empty();
        for (size_t i = 0; i < c.kinds.size(); ++i) Put(4, 2 + static_cast<int>(i), c.kinds[i]);
        b.ShowMoveHint(0);
        EXPECT_EQ(b.hint_search_done, c.groups) << c.name;
        if (c.groups > 0) EXPECT_EQ(Records(b.hint_group), c.records) << c.name;
        EXPECT_GE(b.hint_group, 0);
        EXPECT_LT(b.hint_group, kHintGroups);
    }
}

TEST_F(BoardHintTest, ABonusItemBelongsToTheGroupsOnBothSides) {
    Column(4, 0, 2, 0);
    Put(4, 2, ElementKind::kBomb);
    Column(4, 3, 2, 1);
    EXPECT_EQ(KeptGroups(), 2);
    EXPECT_EQ(Records(0), 3);
    EXPECT_EQ(Records(1), 3);
}

TEST_F(BoardHintTest, AGroupHoldsAtMostItsRecordsAndTheRestSeedsAnother) {
    for (int x = 0; x < kBoardColumns; ++x) Column(x, 0, kBoardRows, 0);
    EXPECT_EQ(KeptGroups(), 3);  // 176 chips: 85 + 85 + 6
    EXPECT_EQ(Records(0), kHintGroupSize);
    EXPECT_EQ(Records(1), kHintGroupSize);
    EXPECT_EQ(Records(2), 6);
}

TEST_F(BoardHintTest, ATriggerGroupIsShownBeforeAnyOther) {
    Column(1, 0, 3, 1);
    Column(6, 0, 3, 2);
    Column(12, 4, 2, 0);
    Put(12, 6, ElementKind::kTrigger);
    b.Element(12, 6).trigger_colour = 2;  // the skin of colour 0
    for (int i = 0; i < 5; ++i) {
        b.ShowMoveHint(0);
        ASSERT_TRUE(b.hint_shown);
        EXPECT_EQ(b.hint_groups[b.hint_group][0].column, 12);
        EXPECT_TRUE(b.Cell(12, 6).hint_playing);
        EXPECT_FALSE(b.Cell(1, 0).hint_playing);
        b.ClearShownHint();
    }
}

TEST_F(BoardHintTest, AHintWithAChipInTheChainIsWithdrawn) {
    Column(3, 3, 4, 0);
    b.Cell(3, 5).marked = true;
    b.ShowMoveHint(0);
    EXPECT_FALSE(b.hint_shown);
    for (int y = 3; y < 7; ++y) {
        EXPECT_FALSE(b.Cell(3, y).hint_playing);
        EXPECT_FALSE(b.Cell(3, y).visited);
    }
    EXPECT_FALSE(b.hint_groups[0][0].used);
}

TEST_F(BoardHintTest, BonusLevelsKeepEveryGroupAndTheComboSearchWantsOneColour) {
    CurrentLevelMode = "bonus";
    Column(2, 0, 3, 0);
    Column(8, 0, 3, 1);
    b.ShowMoveHint(1);
    EXPECT_EQ(b.hint_search_done, 2);
    EXPECT_TRUE(b.hint_groups[1][0].used);
    CurrentLevelMode = "normal";

    Empty();
    Column(4, 0, 2, 0);
    Put(4, 2, ElementKind::kBomb);
    EXPECT_EQ(KeptGroups(), 1);  // the bomb joins the chips while hinting
    Empty();
    Column(4, 0, 2, 0);
    Put(4, 2, ElementKind::kBomb);
    b.combo_search = true;
    b.ShowMoveHint(1);
    b.combo_search = false;
    // The combo search takes regions of one colour only; the bomb breaks it.
    EXPECT_EQ(b.hint_search_done, 0);
}

TEST_F(BoardHintTest, NoMoveLeftDecidesByModeTasksAndChestPrizes) {
    struct Case {
        const char* name;
        const char* mode;
        bool chest_due;
        int moves_left;
        int state;
    } cases[] = {
        {"a normal level", "normal", false, 0, 1},
        {"a chest prize pending", "normal", true, 0, 0},
        {"a puzzle level with turns left", "puzzle", false, 3, 1},
        {"a puzzle level without turns", "puzzle", false, 0, 0},
    };
    TaskPanel.active[0] = true;  // an open required task
    TaskPanel.slots[0].kind = TaskKind::kChip;
    for (const Case& c : cases) {
        Empty();
        Column(5, 5, 2, 0);
        CurrentLevelMode = c.mode;
        b.chest_prize_due = c.chest_due;
        TimerPanel.puzzle_moves_left = c.moves_left;
        b.no_moves_state = 0;
        b.ShowMoveHint(1);
        EXPECT_EQ(b.no_moves_state, c.state) << c.name;
        EXPECT_EQ(b.hint_search_done, 1) << c.name;
        // A search that only searches leaves no group behind.
        EXPECT_FALSE(b.hint_groups[0][0].used) << c.name;
    }
    b.chest_prize_due = false;
    CurrentLevelMode = "normal";
}

TEST_F(BoardHintTest, ThePausesShowTheMessageAndReshuffleTheFreeChips) {
    for (int x = 0; x < kBoardColumns; ++x) {
        for (int y = 0; y < kBoardRows; ++y) Put(x, y, (x + 2 * y) % 3);  // no two alike touch
    }
    Put(0, 0, ElementKind::kStone);
    b.Cell(1, 0).lock_level = 1;
    b.Element(2, 0).black = true;
    b.Element(3, 0).feather = true;
    const int kept[4] = {ElementKind::kStone, b.Element(1, 0).kind, b.Element(2, 0).kind, b.Element(3, 0).kind};
    b.reshuffle_knock = true;
    b.ShowMoveHint(1);
    ASSERT_EQ(b.no_moves_state, 1);
    int frames = 0;
    while (b.no_moves_state == 1 && frames < 100) {
        Pause();
        ++frames;
    }
    EXPECT_EQ(frames, 7);  // 7 x 15 ms reach the first pause of 100 ms
    EXPECT_EQ(b.no_moves_state, 2);
    EXPECT_EQ(Sounds("g_no_moves"), 1);
    frames = 0;
    while (b.no_moves_state == 2 && frames < 100) {
        Pause();
        ++frames;
    }
    EXPECT_EQ(frames, 13);  // the second pause of 200 ms counts from the frame the first ended
    EXPECT_FALSE(b.reshuffle_knock);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Element(x, 0).kind, kept[x]) << x;
    EXPECT_TRUE(b.Element(2, 0).black);
    int changed = 0;
    for (int x = 4; x < kBoardColumns; ++x) {
        for (int y = 1; y < kBoardRows; ++y) {
            const int kind = b.Element(x, y).kind;
            EXPECT_TRUE(kind >= 0 && kind < 3);
            changed += kind != (x + 2 * y) % 3 ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 0);
}

TEST_F(BoardHintTest, APuzzleLevelLosesItsTurnsInsteadOfAReshuffle) {
    CurrentLevelMode = "puzzle";
    TaskPanel.active[0] = true;
    TaskPanel.slots[0].kind = TaskKind::kChip;
    TimerPanel.puzzle_moves_left = 4;
    Column(5, 5, 2, 0);
    b.ShowMoveHint(1);
    ASSERT_EQ(b.no_moves_state, 1);
    for (int i = 0; i < 40 && b.no_moves_state != 0; ++i) Pause();
    EXPECT_EQ(b.no_moves_state, 0);
    EXPECT_EQ(TimerPanel.puzzle_moves_left, 0);
    EXPECT_EQ(b.Element(5, 5).kind, 0);  // nothing dealt anew
    CurrentLevelMode = "normal";
}

TEST_F(BoardHintTest, TheComboKnocksDownTheRegionsOfOneColourItTouches) {
    Column(6, 2, 3, 1);
    Put(6, 5, ElementKind::kCombo);
    Column(10, 2, 3, 0);  // far from the combo
    b.KnockDownCombo();
    EXPECT_TRUE(b.Cell(6, 4).combo_knocked);
    EXPECT_TRUE(b.Cell(6, 2).marked);
    EXPECT_FALSE(b.Cell(10, 2).marked);
    EXPECT_FALSE(b.combo_search);
}

}  // namespace

namespace {

// A full board of the play fixture holds no two touching chips of one
// colour: the turn's idle refill finds no move, and the board deals anew.
class BoardNoMovesPlayTest : public testing_support::BoardPlayTest {};

TEST_F(BoardNoMovesPlayTest, ABoardWithoutAMoveIsDealtAnewAndComesToRest) {
    RunGame("g_interface.nomoves_pause_1 = 100 g_interface.nomoves_pause_2 = 200");
    OpenLevel();
    FillAndShow();
    b.refill_pending = true;
    Frame();
    EXPECT_EQ(b.no_moves_state, 1);
    int frames = 0;
    while ((b.no_moves_state != 0 || b.AnyFalling()) && frames < 400) {
        Frame();
        ++frames;
    }
    ASSERT_LT(frames, 400);
    for (int i = 0; i < kBoardCells; ++i) {
        EXPECT_TRUE(b.cells[i].has_element && b.elements[i].present) << i;
    }
    b.ShowMoveHint(1);
    EXPECT_GT(b.hint_search_done, 0);
    EXPECT_EQ(b.no_moves_state, 0);
}

// A level that starts without a move finds it while its banner plays: the
// message and the new deal wait for the board to be shown, and chips still
// falling when the appearance wave passes them (its look never ends) keep
// their fall and land.
TEST_F(BoardNoMovesPlayTest, TheNewDealWaitsForTheBoardAndItsChipsLand) {
    RunGame("g_interface.nomoves_pause_1 = 100 g_interface.nomoves_pause_2 = 200");
    RunEngine("FX.Poyavlenie = { stopflags = 0, lifetime = 0, pos = { 0, 0, 0, 0 } }");
    OpenLevel();
    FillAndShow();
    for (game::FieldCell& c : b.cells) c.visible = false;
    b.board_shown = false;
    b.refill_pending = true;
    for (int i = 0; i < 60; ++i) Frame();  // past both pauses
    EXPECT_EQ(b.no_moves_state, 1);
    EXPECT_FALSE(b.AnyFalling());
    b.DropNewElement(3, 4, 1, true);  // a chip still on its way down
    b.StartAppearance();
    int frames = 0;
    while ((!b.board_shown || b.no_moves_state != 0 || b.AnyFalling()) && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_LT(frames, 600);
    for (int i = 0; i < kBoardCells; ++i) {
        EXPECT_TRUE(b.cells[i].has_element && b.elements[i].present && !b.elements[i].falling) << i;
    }
}

}  // namespace
