/*
 * Checks how the board turns map codes and element fields into pictures, prizes, debris and
 * sounds. Most tests write the fields of one cell by hand, call a single board method and read
 * back the node id, so a wrong choice shows up as a wrong name. Tables of cases reuse the same
 * cell, which is why state is wiped or set again before each call. Sounds are counted through the
 * log lines written when a name is not found.
 */
#include <gtest/gtest.h>

#include "game/interface/timer_panel.h"
#include "tests/game/board_fixture.h"

using namespace game;

namespace {

class BoardElementsTest : public testing_support::BoardTest {
protected:
    // SetLevel has to come before LoadLevel, because it writes the Lua tables the level is loaded
    // from. The empty text keeps the default value of 1 in every column of rows 0 to 10.
    void SetUp() override {
        BoardTest::SetUp();
        SetLevel("");
        b.ResetCellMarks();
        b.LoadLevel();
    }
    // Wipes one element so that a case inherits nothing from the one before. Map code, lock,
    // monolith and the gem and stone variants are left alone, so a test that depends on them sets
    // them itself. The reference points into the board and shows later changes.
    FieldElement& Fresh(int x, int y) {
        FieldElement& e = b.Element(x, y);
        e.kind = 0;
        e.skin = -1;
        e.black = false;
        e.present = false;
        e.node.reset();
        e.prize_range = e.prize_chance = 0;
        b.Cell(x, y).has_element = false;
        return e;
    }
};

TEST_F(BoardElementsTest, CellsFromMapCodes) {
    struct Case {
        int code;
        int kind;
        int skin;
        bool present;
        const char* node;
    };
    // Code 27 gives kind 1, and the fixture lists the skins 2, 7, 9, so kind 1 gets skin 7 and the
    // node element_0_7. Code 47 gives the same kind and skin with the black picture. Gem pictures
    // are numbered one below their code: 5 gives gem_4.
    const Case cases[] = {
        {5, 7, -1, true, "gem_4"},           {10, 7, -1, true, "gem_9"},
        {27, 1, 7, true, "element_0_7"},     {23, -1, -1, false, "<none>"},
        {47, 1, 7, true, "element_bl_0_7"},  {62, 28, -1, true, "bon_2"},
        {71, 43, -1, true, "klyuch_2"},      {80, 35, -1, true, "moneta"},
        {81, 15, -1, true, "time"},          {82, 31, -1, true, "bomba"},
        {83, 32, -1, true, "bomba_mega"},    {90, 20, -1, true, "bon_magnit"},
        {91, 21, -1, true, "bon_unichtoj"},  {101, 96, -1, true, "port_zakrit_2"},
        {106, 97, -1, true, "port_vihod_2"}, {0, 0, -1, false, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FieldElement& e = Fresh(3, 3);
        b.Cell(3, 3).map_code = c.code;
        b.SetCellFromCode(3, 3);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.skin, c.skin);
        EXPECT_EQ(e.present, c.present);
        EXPECT_EQ(b.Cell(3, 3).has_element, c.present);
        EXPECT_EQ(Id(e.node), c.node);
        if (c.present) EXPECT_EQ(e.home_x, b.Cell(3, 3).x);
    }
    FieldElement& e = Fresh(3, 3);
    // The kind is set by hand to show that an unlisted code leaves it as it was, yet still marks
    // the element as present.
    e.kind = 41;
    b.Cell(3, 3).map_code = 11;
    b.SetCellFromCode(3, 3);
    EXPECT_EQ(e.kind, 41) << "a code in no row keeps kind and skin";
    EXPECT_TRUE(e.present);
    Fresh(3, 3);
    b.Cell(3, 3).map_code = 84;
    b.SetCellFromCode(3, 3);
    // The stone picture is drawn at random, so only its range of 0 to 4 can be checked.
    EXPECT_GE(b.Element(3, 3).stone_variant, 0);
    EXPECT_LE(b.Element(3, 3).stone_variant, 4);
}

TEST_F(BoardElementsTest, BottomItemsRaiseTheBottomCheck) {
    struct Case { int code; int row; bool hole_below; bool raised; };
    // Row 10 is the last row, so an item there is at the bottom at once; in row 4 it counts only
    // when cell (2, 5) below does not exist. Code 80 raises nothing even in row 10.
    const Case cases[] = {{1, 10, false, true}, {1, 4, true, true}, {1, 4, false, false}, {80, 10, false, false},
                          {84, 10, false, true}, {70, 10, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " row " << c.row);
        Fresh(2, c.row);
        // Set in both directions for each case, otherwise the hole of the second case would still
        // be there in the third.
        b.Cell(2, 5).exists = !c.hole_below;
        // Cleared first, so a flag raised by an earlier case cannot pass for this one.
        b.bottom_check_pending = false;
        b.Cell(2, c.row).map_code = c.code;
        b.SetCellFromCode(2, c.row);
        EXPECT_EQ(b.bottom_check_pending, c.raised);
    }
}

TEST_F(BoardElementsTest, PrizeRollPaysTheDrawnKind) {
    TimerPanel.BeginLevel();
    FieldElement& e = Fresh(1, 1);
    e.prize_range = 100;
    // The roll gives 0 to 99 and pays when it is below the chance, so 100 pays on every call.
    e.prize_chance = 100;
    e.prizes[1] = PrizeEntry{10, 5, 6};  // gold 5
    e.prizes[4] = PrizeEntry{10, 3, 4};  // coins 3
    int gold = 0, coins = 0;
    b.coin_fly_count = 0;
    for (int i = 0; i < 40; ++i) {
        // The counters keep growing, so each call is judged by whether they rose. The sums below
        // therefore count payouts, not amounts: 40 calls must give 40.
        const int before_gold = TimerPanel.gold_collected, before_coins = b.coin_fly_count;
        b.SetCellFromCode(1, 1);  // code 0: nothing placed, the prize still rolls
        gold += TimerPanel.gold_collected > before_gold;
        coins += b.coin_fly_count > before_coins;
    }
    EXPECT_EQ(gold + coins, 40);
    // The fixture seeds the random generator with a fixed number, so these checks for at least one
    // of each kind do not depend on luck.
    EXPECT_GT(gold, 0);
    EXPECT_GT(coins, 0);
    EXPECT_TRUE(b.coin_fly_pending);
    EXPECT_FALSE(e.present);
    e.prize_chance = 0;
    b.coin_fly_count = 0;
    b.SetCellFromCode(1, 1);
    EXPECT_EQ(b.coin_fly_count, 0) << "a roll of 0..99 is never below 0";
}

TEST_F(BoardElementsTest, NodeNamesByKindModeChapterAndCastle) {
    // The Lua list starts at 1 and gem_variant at 0, so variant 0 picks part_a, and variant 5 runs
    // past the two entries.
    RunGame("levels_crash = { test = { gamefield_part_node = { 'part_a', 'part_b' } } }");
    struct Case {
        int kind, skin, variant;
        const char* mode;
        int chapter, common;
        bool castle;
        const char* node;
    };
    // For gems the castle flag wins over the mode: crash with variant 1 would otherwise give
    // part_b. Chapter 0 with level_common 1 switches to the gem_a pictures.
    const Case cases[] = {
        {3, 12, 0, "normal", 2, 0, false, "element_0_12"},
        {7, -1, 2, "normal", 2, 0, false, "gem_2"},
        {7, -1, 2, "normal", 0, 1, false, "gem_a_2"},
        {7, -1, 2, "normal", 2, 0, true, "g_laureal_gf"},
        {7, -1, 0, "crash", 2, 0, false, "part_a"},
        {7, -1, 1, "crash", 2, 0, true, "g_laureal_gf"},
        {7, -1, 5, "crash", 2, 0, false, ""},  // beyond the list: an empty name
        {11, -1, 0, "normal", 2, 0, false, "izumrud_1"},
        {28, -1, 0, "normal", 2, 0, false, "bon_2"},
        {16, -1, 0, "normal", 2, 0, false, "ochki"},
        {40, -1, 0, "normal", 2, 0, false, "sunduk"},
        {46, -1, 0, "normal", 2, 0, false, "triger_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        CurrentLevelMode = c.mode;
        CurrentProfile.chapter = c.chapter;
        CurrentProfile.level_common = c.common;
        CastleFlag = c.castle;
        FieldElement& e = Fresh(0, 0);
        e.kind = c.kind;
        e.skin = c.skin;
        e.gem_variant = c.variant;
        // Set for every case, but among these kinds only 46 shows it in its name.
        e.trigger_colour = 4;
        b.CreateElementNode(0, 0);
        EXPECT_EQ(Id(e.node), c.node);
    }
    CastleFlag = false;
    FieldElement& stone = Fresh(0, 0);
    stone.kind = ElementKind::kStone;
    // With -1 the first call draws a picture and stores it; the second call must find the stored
    // number and not draw again.
    stone.stone_variant = -1;
    b.CreateElementNode(0, 0);
    const std::string first = Id(stone.node);
    b.CreateElementNode(0, 0);
    EXPECT_EQ(Id(stone.node), first) << "a stone keeps its random picture";
    FieldElement& reserved = Fresh(0, 0);
    reserved.node = tern_engine::NodeFactory::Instance().CreateNode("kept");
    reserved.kind = ElementKind::kReservedGem;
    b.CreateElementNode(0, 0);
    EXPECT_EQ(Id(reserved.node), "kept");
}

TEST_F(BoardElementsTest, BlockerNodes) {
    struct Case { bool mega; int level; const char* node; };
    // A monolith name holds the level and then the picture, so level 2 with picture 82 gives
    // monolit_2_82. A megamonolith has one picture whatever monolith_picture says, and level -1
    // empties both.
    const Case cases[] = {{false, -1, "empty"}, {false, 0, "monolit_0_82"}, {false, 2, "monolit_2_82"},
                          {true, 0, "monolit_mega"}, {true, -1, "empty"}};
    b.Element(4, 4).monolith_picture = 82;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        b.Cell(4, 4).megamonolith = c.mega;
        b.Cell(4, 4).monolith_level = c.level;
        b.SetMonolithNode(4, 4);
        EXPECT_EQ(Id(b.Cell(4, 4).monolith_node), c.node);
    }
    // The last case left megamonolith true and the node empty. Both checks below rely on that, so
    // adding or reordering cases above can change what they prove.
    b.Cell(4, 4).monolith_level = -1;
    b.SetMonolithLevelNode(4, 4);
    EXPECT_EQ(Id(b.Cell(4, 4).monolith_node), "empty") << "nothing changes at level -1";
    b.Cell(4, 4).monolith_level = 1;
    b.SetMonolithLevelNode(4, 4);
    EXPECT_EQ(Id(b.Cell(4, 4).monolith_node), "monolit_1_82") << "megamonolith not looked at";

    b.Cell(4, 4).lock_level = 3;
    b.SetLockNode(4, 4);
    // As with the chain's selected locks, the picture is one below the level: 3 gives zamok_2.
    EXPECT_EQ(Id(b.Cell(4, 4).lock_node), "zamok_2");
    b.SetTileNodes(4, 4, 2);
    EXPECT_EQ(Id(b.Cell(4, 4).tile_node), "tile_2");
    // hit_layer picks the first index of hit_marks and the second argument picks the slot, so the
    // node is found at [3][7].
    b.hit_layer = 3;
    b.SetTileFadeNode(2, 7);
    EXPECT_EQ(Id(b.hit_marks[3][7].node), "tile_3");
}

TEST_F(BoardElementsTest, BlackChipsNeedASkinFromZeroToFourteen) {
    // These are the values just outside the range on either side; both must clear the black flag
    // and create no node.
    for (int skin : {15, -1}) {
        FieldElement& e = Fresh(2, 2);
        e.skin = skin;
        e.black = true;
        b.ShowBlackChip(2, 2, false);
        EXPECT_FALSE(e.black);
        EXPECT_EQ(Id(e.node), "<none>");
    }
    // Emptied so that the effect of the next call lands in slot 0, which is read below.
    b.pool_effects.Reset(10);
    FieldElement& e = Fresh(2, 2);
    e.skin = 7;
    e.black = true;
    b.ShowBlackChip(2, 2, false);
    EXPECT_EQ(Id(e.node), "element_bl_0_7");
    // The count covers the log of the whole test, so 1 also shows that the two refused skins asked
    // for no sound.
    EXPECT_EQ(CountLogLines("sound not found [g_black_chip_app]"), 1) << "the appearance sound";
    EXPECT_EQ(Id(b.pool_effects.NodeInSlot(0)), "ch_f_poyavl_rom_7");
}

// Counts the ids that have not finished. The loop includes kCapacity itself.
int PoolCount(const KeyedNodePool& pool) {
    int n = 0;
    for (int id = 0; id <= KeyedNodePool::kCapacity; ++id) n += !pool.IsDone(id);
    return n;
}

TEST_F(BoardElementsTest, DebrisPiecesBreakNodesAndSounds) {
    struct Case {
        void (BoardModule::*spawn)(int, int);
        int level;
        int nodes;
        const char* sound;
    };
    const Case cases[] = {
        {&BoardModule::SpawnStoneDebris, -1, 40, "g_stone_destroy"},
        {&BoardModule::SpawnLockDebris, -1, 20, "g_lock_destroy"},
        {&BoardModule::SpawnMonolithDebris, 0, 28, "g_monolith_1_destroy"},
        {&BoardModule::SpawnMonolithDebris, 2, 36, "g_monolith_2_destroy"},
        {&BoardModule::SpawnMegamonolithDebris, -1, 28, "g_megamonolith_destroy"},
        {&BoardModule::SpawnBlackChipDebris, -1, 61, "g_black_chip_destroy"},
        {&BoardModule::SpawnMonolithDebris, -1, 0, "g_monolith_2_destroy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        b.pool_effects.Clear();
        // Direct monolith breaks fall silent after three, so the count is reset to keep one case
        // from muting a later one.
        b.monolith_sound_count = 0;
        b.Cell(5, 5).monolith_level = c.level;
        // The log is never emptied between cases and g_monolith_2_destroy appears in two of them.
        // By the last case it already has one line, so only the difference shows that level -1
        // stays silent.
        const int before = CountLogLines(std::string("sound not found [") + c.sound + "]");
        (b.*c.spawn)(5, 5);
        EXPECT_EQ(PoolCount(b.pool_effects), c.nodes);
        EXPECT_EQ(CountLogLines(std::string("sound not found [") + c.sound + "]") - before, c.nodes ? 1 : 0);
    }
}

TEST_F(BoardElementsTest, DirectMonolithBreaksSoundThreeTimesPerChain) {
    b.monolith_sound_count = 0;
    b.hero_running = false;
    b.Cell(5, 5).monolith_level = 1;
    // With -1 no blast is scheduled, so the breaks count as direct and only the first three of
    // five are heard.
    b.Element(5, 5).hit_time[0] = -1;
    for (int i = 0; i < 5; ++i) b.SpawnMonolithDebris(5, 5);
    EXPECT_EQ(CountLogLines("sound not found [g_monolith_2_destroy]"), 3);
    // The limit is already used up here, so a fourth line can only come from the scheduled hit
    // time.
    b.Element(5, 5).hit_time[0] = 300;  // a scheduled blast always sounds
    b.SpawnMonolithDebris(5, 5);
    EXPECT_EQ(CountLogLines("sound not found [g_monolith_2_destroy]"), 4);
}

}  // namespace
