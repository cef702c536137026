/*
 * Loads small levels written as Lua text and checks what the board holds afterwards: cell
 * positions and tiles, the element that each code makes, the counts, triggers, spawn blocks and
 * portals. Most tests go through Load, which sets the level, resets the marks and the monolith
 * count and only then calls LoadLevel. Entries are applied in list order, so several tests put two
 * entries on one cell to show which of them survives. Scene nodes are compared by their id, which
 * shows that the picture follows the data.
 */
#include <gtest/gtest.h>

#include "tests/game/board_fixture.h"

using namespace game;

namespace {

class BoardLoadTest : public testing_support::BoardTest {
protected:
    // Loads the level with the predefined entries given as Lua list items.
    void Load(const std::string& entries, int tile_value = 1, const std::string& extra = "") {
        // The extra text goes first, so that a Lua table it defines, such as many, already exists
        // when the entry list refers to it.
        SetLevel(extra + "\npredefined_element = { " + entries + " }\n", tile_value);
        b.ResetCellMarks();
        // LoadLevel runs several times within one test, so the running monolith count starts from
        // 0 for each load.
        b.monoliths_on_board = 0;
        b.LoadLevel();
    }
};

TEST_F(BoardLoadTest, GeometryAndTiles) {
    // A tile value is one more than the layers of its cell: 4 gives 3 layers and 1 gives a bare
    // cell with 0. Values 0 and -1 make holes, with layers -1 and -2. Rows not given here are
    // filled with 0.
    SetLevel("tiles.yy_0 = { 1, 4, 0, -1 }\ntiles.yy_3 = { 2, 2 }\n", 0);
    b.ResetCellMarks();
    b.LoadLevel();
    EXPECT_EQ(b.origin_x, 100);
    struct Case { int c, r, x, y; bool exists; int layers; const char* tile; };
    // Columns are 54 apart and rows 62, and odd columns sit 31 lower. Cell (15, 10) is thus at x =
    // 100 + 15 * 54 = 910 and y = 50 + 10 * 62 + 31 = 701.
    const Case cases[] = {
        {0, 0, 100, 50, true, 0, "tile_0"},
        {1, 0, 154, 81, true, 3, "tile_3"},
        {2, 0, 208, 50, false, -1, "<none>"},
        {3, 0, 262, 81, false, -2, "<none>"},
        {4, 0, 316, 50, false, -1, "<none>"},  // past the row's end: a hole
        {15, 10, 910, 701, false, -1, "<none>"},
        {14, 10, 856, 670, false, -1, "<none>"},
        {1, 3, 154, 267, true, 1, "tile_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c << "," << c.r);
        const FieldCell& cell = b.Cell(c.c, c.r);
        EXPECT_EQ(cell.x, c.x);
        EXPECT_EQ(cell.y, c.y);
        EXPECT_EQ(cell.exists, c.exists);
        EXPECT_EQ(cell.tile_layers, c.layers);
        if (c.exists) {
            EXPECT_EQ(Id(cell.tile_node), c.tile);
            EXPECT_EQ(Id(cell.selection_node), "videlenniy");
            EXPECT_EQ(Id(cell.preview_node), "videlen_bomboyy");
        }
    }
    // The cells are (1, 0), (0, 3) and (1, 3) with 3, 1 and 1 layers; adding up the layers would
    // give 5.
    EXPECT_EQ(b.count_tiles, 3) << "one per cell with layers, whatever their number";
}

TEST_F(BoardLoadTest, ASecondLevelOverwritesTheFirst) {
    Load("{ element = 2, pos = { 4, 4 } }, { element = 91, pos = { 4, 4 } }");
    EXPECT_TRUE(b.Element(4, 4).present);
    // Tile value 2 puts one layer on each of the 16 * 11 = 176 cells, and the empty entry list
    // must clear both the chip and the lock of the first load.
    Load("", 2);
    EXPECT_FALSE(b.Element(4, 4).present);
    EXPECT_EQ(b.Cell(4, 4).lock_level, 0);
    EXPECT_EQ(b.Cell(4, 4).tile_layers, 1);
    EXPECT_EQ(b.count_tiles, 176);
}

TEST_F(BoardLoadTest, PredefinedCodes) {
    struct Case {
        const char* entry;
        int kind;
        int skin;
        bool present;
        const char* node;
    };
    // The kind of a chip is the position of its skin among the level's skins: 2, 7 and 9 give
    // kinds 0, 1 and 2. Codes from 200 up are black chips, so 209 is skin 9. A skin the level
    // lacks gives kind -1 and no element, but the skin number is still stored.
    const Case cases[] = {
        {"element = 2", 0, 2, true, "element_0_2"},
        {"element = 7", 1, 7, true, "element_0_7"},  // a chip of skin 7, not a gem
        {"element = 4", -1, 4, false, "<none>"},       // a skin the level lacks
        {"element = 18, nom = 3", 7, -1, true, "gem_3"},
        {"element = 15", 15, -1, true, "time"},
        {"element = 20", 20, -1, true, "bon_magnit"},
        {"element = 28", 28, -1, true, "bon_2"},
        {"element = 31", 31, -1, true, "bomba"},
        {"element = 32", 32, -1, true, "bomba_mega"},
        {"element = 35", 35, -1, true, "moneta"},
        {"element = 36", 36, -1, true, "moneta_sv"},
        {"element = 41", 41, -1, true, "kombo"},
        {"element = 43, tip_dver = 2", 43, -1, true, "klyuch_2"},
        {"element = 44, tip_dver = 3", 44, -1, true, "dver_3"},
        {"element = 97, tip = 2", 97, -1, true, "port_vihod_2"},
        {"element = 209", 2, 9, true, "element_bl_0_9"},
        {"element = 205", -1, 5, false, "<none>"},
        {"element = 90", 0, -1, false, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Each load overwrites the one before, so every code can be tried on the same cell.
        Load(std::string("{ ") + c.entry + ", pos = { 6, 2 } }");
        const FieldElement& e = b.Element(6, 2);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.skin, c.skin);
        EXPECT_EQ(e.present, c.present);
        EXPECT_EQ(b.Cell(6, 2).has_element, c.present);
        if (c.present) {
            EXPECT_EQ(Id(e.node), c.node);
            EXPECT_EQ(e.pos_x, b.Cell(6, 2).x);
            EXPECT_EQ(e.home_y, b.Cell(6, 2).y);
        }
    }
    Load("{ element = 209, pos = { 1, 1 } }");
    EXPECT_TRUE(b.Element(1, 1).black);
    EXPECT_EQ(b.pool_effects.Find(0), -1) << "a loaded black chip shows no appearance effect";
}

TEST_F(BoardLoadTest, StonesChestsFeathersAndCounts) {
    Load("{ element = 19, pos = { 0, 0 } }, { element = 40, pos = { 1, 0 }, score = { 1, 2, 3 }, gold = { 4, 5, 6 },"
         "  spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 7, 8, 9 } },"
         "{ element = 31, pos = { 2, 0 } }, { element = 26, pos = { 3, 0 } }, { element = 35, pos = { 4, 0 } },"
         "{ element = 99, pos = { 5, 0 } }, { element = 99, pos = { 6, 0 } }, { element = 2, pos = { 6, 0 } }");
    EXPECT_EQ(b.Element(0, 0).kind, ElementKind::kStone);
    // The stone's picture is picked at load time, so the test accepts variants 0 to 4 and then
    // requires the node to match the variant that was stored.
    EXPECT_GE(b.Element(0, 0).stone_variant, 0);
    EXPECT_LE(b.Element(0, 0).stone_variant, 4);
    EXPECT_EQ(Id(b.Element(0, 0).node), "kamen_" + std::to_string(b.Element(0, 0).stone_variant));
    EXPECT_EQ(b.count_stones, 1);
    EXPECT_EQ(b.count_chests, 1);
    // Prizes are stored in the order score, gold, spec, time, coin, and each triple reads weight,
    // lo, hi. Gold { 4, 5, 6 } therefore has hi 6 at index 1, and coin { 7, 8, 9 } has weight 7 at
    // index 4.
    EXPECT_EQ(b.Element(1, 0).prizes[1].hi, 6);
    EXPECT_EQ(b.Element(1, 0).prizes[4].weight, 7);
    EXPECT_EQ(b.count_bombs, 2) << "the bomb and the bonus, not the coin";
    EXPECT_TRUE(b.Element(5, 0).feather) << "a feather on an empty cell";
    EXPECT_EQ(Id(b.Element(5, 0).feather_node), "pero");
    // The feather at (6, 0) counts as well, although a chip is placed on that cell after it.
    EXPECT_EQ(b.count_feathers, 2);
    EXPECT_EQ(b.count_combos, 0);
}

TEST_F(BoardLoadTest, MonolithsMegamonolithsAndLocks) {
    const std::string prizes =
        "ver_priza = { 0, 0 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, "
        "coin = { 0, 0, 0 }";
    Load("{ element = 83, pos = { 0, 0 }, drag_kam = 4, " + prizes + " },"
         "{ element = 81, pos = { 1, 0 }, drag_kam = 0, " + prizes + " },"
         "{ element = 82, pos = { 2, 0 }, drag_kam = 27, " + prizes + " },"
         "{ element = 84, pos = { 3, 0 } },"
         "{ element = 2, pos = { 4, 0 } }, { element = 81, pos = { 4, 0 }, drag_kam = 1, " + prizes + " },"
         "{ element = 93, pos = { 5, 0 } }, { element = 2, pos = { 5, 0 } },"
         "{ element = 81, pos = { 6, 0 }, drag_kam = 0, " + prizes + " }, { element = 92, pos = { 6, 0 } }");
    // Codes 81 to 83 give monolith levels 0 to 2, and -1 means no monolith. The node name joins
    // level and picture: level 2 with picture 6 is monolit_2_6. The map code keeps drag_kam as
    // written, here 4, while the picture is a separate number.
    EXPECT_EQ(b.Cell(0, 0).monolith_level, 2);
    EXPECT_EQ(b.Cell(0, 0).map_code, 4);
    EXPECT_EQ(b.Element(0, 0).monolith_picture, 6);
    EXPECT_EQ(Id(b.Cell(0, 0).monolith_node), "monolit_2_6");
    EXPECT_LE(b.Element(1, 0).monolith_picture, 2);
    EXPECT_EQ(b.Element(2, 0).monolith_picture, 27);
    EXPECT_EQ(Id(b.Cell(3, 0).monolith_node), "monolit_mega");
    EXPECT_EQ(b.Cell(4, 0).monolith_level, -1) << "a monolith after an element is ignored";
    // The five are at columns 0, 1, 2, 3 and 6; the megamonolith counts as one and the ignored
    // entry at column 4 as none.
    EXPECT_EQ(b.count_monoliths, 5) << "the one a lock cleared counts too";
    EXPECT_EQ(b.monoliths_on_board, 5);
    EXPECT_EQ(b.count_gems, 1);
    // Codes 91 to 93 give lock levels 1 to 3, and 0 means no lock. The node number is one lower
    // than the level.
    EXPECT_EQ(b.Cell(5, 0).lock_level, 3);
    EXPECT_EQ(Id(b.Cell(5, 0).lock_node), "zamok_2");
    EXPECT_TRUE(b.Element(5, 0).present) << "a lock holds an element";
    EXPECT_EQ(b.Cell(6, 0).monolith_level, -1) << "a lock after a monolith clears it";
    EXPECT_EQ(b.Cell(6, 0).lock_level, 2);
}

TEST_F(BoardLoadTest, TriggersAndTheirTargets) {
    Load("{ element = 46, pos = { 0, 0 }, effect = 1, cvet = 4, kol_el = 2, cell = { { 3, 3 }, { 4, 4 } } },"
         "{ element = 46, pos = { 1, 0 }, effect = 3, cvet = 2, kol_el = 2, cell = { { 5, 5, 92, 7 }, { 6, 6, 27, 8 } } }");
    const FieldElement& hide = b.Element(0, 0);
    EXPECT_EQ(Id(hide.node), "triger_4");
    EXPECT_EQ(hide.trigger_count, 2);
    EXPECT_EQ(hide.trigger_cols[1], 4);
    // A target given as a bare position has no replacement code, which is stored as -1.
    EXPECT_EQ(hide.trigger_codes[0], -1);
    // A hiding trigger takes its target out of play at load time, but the cell stays visible; the
    // replacing trigger below leaves its target in existence.
    EXPECT_FALSE(b.Cell(3, 3).exists);
    EXPECT_TRUE(b.Cell(3, 3).visible);
    const FieldElement& replace = b.Element(1, 0);
    EXPECT_EQ(replace.trigger_codes[0], 92);
    EXPECT_EQ(replace.trigger_values[0], 7);
    EXPECT_EQ(replace.trigger_codes[1], 27);
    // The fourth number is kept for code 92 but not for code 27: the 8 written in the level
    // becomes -1.
    EXPECT_EQ(replace.trigger_values[1], -1);
    EXPECT_TRUE(b.Cell(5, 5).exists);
}

TEST_F(BoardLoadTest, EntriesOffTheBoardAreSkipped) {
    // Columns run from 0 to 15 and rows from 0 to 10, so 16, -1 and 11 each fall just outside. A
    // skipped entry must not stop the ones after it.
    Load("{ element = 2, pos = { 16, 0 } }, { element = 2, pos = { 0, -1 } }, { element = 2, pos = { 3, 3 } },"
         "{ element = 46, pos = { 0, 0 }, effect = 1, kol_el = 3, cell = { { 20, 1 }, { 2, 11 }, { 1, 1 } } },"
         "{ element = 46, pos = { 1, 0 }, effect = 2, kol_el = 500, cell = many }", 1,
         "many = {} for i = 1, 500 do many[i] = { i % 16, 5 } end");
    EXPECT_TRUE(b.Element(3, 3).present);
    EXPECT_EQ(CountLogLines("cell (16, 0) is off the board; skipped"), 1);
    EXPECT_EQ(CountLogLines("cell (0, -1) is off the board; skipped"), 1);
    EXPECT_EQ(b.Element(0, 0).trigger_count, 1) << "only the target on the board";
    // Targets are packed: the two skipped ones leave no gap, and the third in the list lands at
    // index 0.
    EXPECT_EQ(b.Element(0, 0).trigger_cols[0], 1);
    EXPECT_EQ(CountLogLines("trigger target (20, 1) is off the board; skipped"), 1);
    EXPECT_EQ(CountLogLines("a trigger with 500 targets; 176 are read"), 1);
    // The 500 targets name just 16 different cells, so repeated targets are not merged; the limit
    // is the cell count, 16 * 11.
    EXPECT_EQ(b.Element(1, 0).trigger_count, 176);
}

TEST_F(BoardLoadTest, PuzzleSpawnBlocks) {
    CurrentLevelMode = "puzzle";
    Load("{ element = 100, pos = { 2, 2 } }, { element = 100, pos = { 3, 3 } }, { element = 2, pos = { 3, 3 } },"
         "{ element = 91, pos = { 2, 2 } }");
    // No entry names (0, 0), yet puzzle mode blocks it, while a chip placed after code 100 lifts
    // the block at (3, 3).
    EXPECT_TRUE(b.spawn_blocked[CellIndex(0, 0)]);
    EXPECT_TRUE(b.spawn_blocked[CellIndex(2, 2)]) << "a lock keeps the block";
    EXPECT_FALSE(b.spawn_blocked[CellIndex(3, 3)]);
    CurrentLevelMode = "normal";
    Load("{ element = 100, pos = { 2, 2 } }");
    EXPECT_TRUE(b.spawn_blocked[CellIndex(2, 2)]);
    // The block that the puzzle load left here must be gone after a load in normal mode.
    EXPECT_FALSE(b.spawn_blocked[CellIndex(0, 0)]);
}

TEST_F(BoardLoadTest, PortalsOpenWhileTheirExitHasRoomBelow) {
    Load("{ element = 96, tip = 1, pos = { 0, 0 } }, { element = 97, tip = 1, pos = { 5, 3 } },"
         "{ element = 96, tip = 2, pos = { 1, 0 } }, { element = 97, tip = 2, pos = { 7, 10 } }");
    // An entrance (96) is tied to the exit (97) with the same tip. Exit 1 at (5, 3) has the empty
    // cell (5, 4) below it, so its entrance opens.
    EXPECT_EQ(Id(b.Element(0, 0).node), "port_otkrit_1");
    EXPECT_FALSE(b.Element(0, 0).portal_closed);
    EXPECT_EQ(Id(b.Element(1, 0).node), "port_zakrit_2") << "an exit on the bottom row has no cell below";
    b.Cell(5, 4).has_element = true;
    b.Element(5, 4).present = true;
    b.UpdatePortalNodes(false);
    EXPECT_EQ(Id(b.Element(0, 0).node), "port_zakrit_1");
    // A falling element is about to leave the cell, so it does not count as blocking the exit.
    b.Element(5, 4).falling = true;
    b.UpdatePortalNodes(false);
    EXPECT_EQ(Id(b.Element(0, 0).node), "port_otkrit_1");
}

}  // namespace
