/*
 * Checks the board's hit scheduling, hit-mark layers, chip wave and hint animation by calling the
 * board's methods directly, without running frames. The fixture first wipes cells, elements and
 * hit marks to a bare state. Each test then sets a few fields by hand, so every expected number
 * can be traced to values written just above it. Hit times are absolute milliseconds, and -1 marks
 * a free slot.
 */
#include <gtest/gtest.h>

#include "tests/game/board_fixture.h"

using namespace game;

namespace {

class BoardPoolsTest : public testing_support::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        for (int i = 0; i < kBoardCells; ++i) {
            b.cells[i] = FieldCell();
            for (int& t : b.elements[i].hit_time) t = -1;
            b.elements[i].kind = 0;
        }
        for (auto& layer : b.hit_marks) {
            for (HitMark& m : layer) m.used = false;
        }
    }
};

TEST_F(BoardPoolsTest, ScheduledHitsChainOrStartFromTheCause) {
    b.Element(0, 0).hit_time[0] = 500;
    b.last_hit_time = 500;
    // With true, a hit is due 100 ms after last_hit_time and moves that time on, so two calls in a
    // row give 500 + 100 = 600 and then 700.
    b.ScheduleCellHit(true, 100, 0, 0, 1, 0);
    b.ScheduleCellHit(true, 100, 0, 0, 2, 0);
    EXPECT_EQ(b.Element(1, 0).hit_time[0], 600);
    EXPECT_EQ(b.Element(2, 0).hit_time[0], 700);
    // With false, the time counts from the causing element's own hit_time[0], still 500, so both
    // hits land together at 600.
    b.ScheduleCellHit(false, 100, 0, 0, 3, 0);
    b.ScheduleCellHit(false, 100, 0, 0, 4, 0);
    EXPECT_EQ(b.Element(3, 0).hit_time[0], 600);
    EXPECT_EQ(b.Element(4, 0).hit_time[0], 600);
}

TEST_F(BoardPoolsTest, AHitTakesTheFirstFreeSlotAndMarksBonusCauses) {
    FieldElement& target = b.Element(5, 5);
    // Slots 0 to 2 are taken, so the next hit goes to slot 3. hit_from_bonus uses the same slot
    // index as hit_time.
    target.hit_time[0] = target.hit_time[1] = target.hit_time[2] = 10;
    b.Element(0, 0).kind = ElementKind::kBomb;
    b.Element(0, 0).hit_time[0] = 0;
    b.ScheduleCellHit(false, 50, 0, 0, 5, 5);
    EXPECT_EQ(target.hit_time[3], 50);
    EXPECT_TRUE(b.Cell(5, 5).hit_from_bonus[3]);
    b.Element(0, 0).kind = 3;  // a colour chip
    b.ScheduleCellHit(false, 50, 0, 0, 5, 5);
    EXPECT_EQ(target.hit_time[4], 50);
    EXPECT_FALSE(b.Cell(5, 5).hit_from_bonus[4]);

    // With no slot free, last_hit_time must stay at 77 and not move on to 77 + 5 = 82.
    for (int& t : target.hit_time) t = 1;
    b.last_hit_time = 77;
    b.ScheduleCellHit(true, 5, 0, 0, 5, 5);
    EXPECT_EQ(b.last_hit_time, 77) << "a full element drops the hit";
}

TEST_F(BoardPoolsTest, FreeHitLayerAndClearing) {
    b.hit_marks[0][3].used = true;
    // One used mark is enough to make a layer busy. 175 is the last of the 16 x 11 = 176 marks, so
    // the search has to look at the whole layer.
    b.hit_marks[1][175].used = true;
    b.FindFreeHitLayer();
    EXPECT_EQ(b.hit_layer, 2);
    for (int l = 0; l < kHitLayers; ++l) b.hit_marks[l][0].used = true;
    b.FindFreeHitLayer();
    EXPECT_EQ(b.hit_layer, 0) << "all in use: layer 0 again";
    b.hit_layers_dirty = true;
    b.ClearHitLayers();
    EXPECT_FALSE(b.hit_layers_dirty);
    b.FindFreeHitLayer();
    EXPECT_EQ(b.hit_layer, 0);
    EXPECT_FALSE(b.hit_marks[1][175].used);
}

TEST_F(BoardPoolsTest, ChipWaveReachesChipsFiveMsPerPixel) {
    b.cells[0].x = 100;
    b.cells[0].y = 50;
    for (int x : {0, 1, 2, 3}) {
        b.Cell(x, 0).exists = true;
        b.Cell(x, 0).has_element = true;
        // Neighbours stand 54 pixels apart, so column 1 gets a delay of 54 * 5 = 270 ms.
        b.Cell(x, 0).x = 100 + 54 * x;
        b.Cell(x, 0).y = 50;
        b.Element(x, 0).wave_on = false;
    }
    b.Element(2, 0).black = true;
    b.Element(3, 0).kind = ElementKind::kGem;
    b.StartChipWave();
    EXPECT_TRUE(b.Element(0, 0).wave_on);
    EXPECT_EQ(b.Element(0, 0).wave_delay, 0);
    EXPECT_EQ(b.Element(1, 0).wave_delay, 270);
    EXPECT_FALSE(b.Element(2, 0).wave_on) << "black chips get no wave";
    EXPECT_FALSE(b.Element(3, 0).wave_on) << "nor gems";
    b.StopChipFlashes();
    EXPECT_FALSE(b.Element(0, 0).wave_on);
    EXPECT_TRUE(b.flashes_held);
}

TEST_F(BoardPoolsTest, HintAnimationEndsWithItsLastElement) {
    b.hint_group = 4;
    b.hint_shown = true;
    for (int k = 0; k < 2; ++k) {
        b.hint_groups[4][k] = HintRecord{true, k, 0, 0, false};
        b.Cell(k, 0).exists = b.Cell(k, 0).has_element = b.Cell(k, 0).hint_playing = true;
        b.Element(k, 0).node = tern_engine::NodeFactory::Instance().CreateNode("element_0_2");
        b.Element(k, 0).node->StartFX("g_hint");
    }
    b.Element(0, 0).node->GetFX()->Update(0.2f);  // finished; the other still runs
    b.EndHintAnimations();
    EXPECT_FALSE(b.Cell(0, 0).hint_playing);
    EXPECT_FALSE(b.hint_groups[4][0].used);
    EXPECT_TRUE(b.hint_groups[4][1].used);
    EXPECT_TRUE(b.hint_shown);
    b.Element(1, 0).node->GetFX()->Update(0.2f);
    b.EndHintAnimations();
    EXPECT_FALSE(b.hint_shown);
}

}  // namespace
