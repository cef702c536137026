#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/tern_fx.h"
#include "tests/game/board_play_fixture.h"

using namespace game;
namespace K = ElementKind;
namespace fs = std::filesystem;

namespace {

// The board's border, the chip flashes and tile tips, and the collapse
// input of bonus levels.
class BoardBorderTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        WriteBackground("test_back", "border_color = { 255, 0, 0, 255 }\n");
        CurrentBackgroundName = "test_back";
        OpenLevel();
        FillAndShow();
        b.board_state = 3;
        ClearBorder();
    }
    void ClearBorder() {
        for (FieldElement& e : b.elements) {
            for (bool& s : e.border_shown) s = false;
        }
    }
    static void WriteBackground(const std::string& name, const std::string& text) {
        fs::create_directories("config_gamedata/g_back");
        std::ofstream("config_gamedata/g_back/" + name + ".lua") << text;
    }
    int Shown(int x, int y) {
        int n = 0;
        for (bool s : b.Element(x, y).border_shown) n += s ? 1 : 0;
        return n;
    }
    // The nodes a pool holds (its ids count up from 1 after a clear).
    static int PoolCount(const KeyedNodePool& pool) {
        int n = 0;
        for (int id = 0; id < 3000; ++id) n += pool.IsDone(id) ? 0 : 1;
        return n;
    }
};

TEST_F(BoardBorderTest, PiecesOutlineTheGridEdgesAndHoles) {
    b.Cell(8, 5).exists = false;
    b.BuildBorder(0, 0);
    const FieldElement& corner = b.Element(0, 0);
    EXPECT_EQ(Shown(0, 0), 4);
    EXPECT_TRUE(corner.border_shown[0] && corner.border_shown[1] && corner.border_shown[4] && corner.border_shown[5]);
    EXPECT_EQ(Id(corner.border_nodes[0]), "border_u");
    EXPECT_EQ(Shown(4, 4), 0);
    // The six neighbours of the hole each face it with one piece.
    EXPECT_TRUE(b.Element(8, 4).border_shown[3]);
    EXPECT_TRUE(b.Element(8, 6).border_shown[0]);
    EXPECT_TRUE(b.Element(7, 5).border_shown[1]);  // odd column 7: its up-right is (8, 5)
    // The inner piece is tinted from the background file (a, r, g, b).
    const NodePtr inner = corner.border2_nodes[0];
    ASSERT_TRUE(inner);
    EXPECT_NEAR(inner->GetLocal().color.b, 1.0f, 1e-4);
    EXPECT_NEAR(inner->GetLocal().color.r, 0.0f, 1e-4);
    // A second build changes nothing and draws no new variants.
    int variants[6];
    for (int d = 0; d < 6; ++d) variants[d] = corner.border2_variants[d];
    b.BuildBorder(0, 0);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(corner.border2_variants[d], variants[d]);
    EXPECT_EQ(PoolCount(b.pool_border), 0);
}

TEST_F(BoardBorderTest, AnAddedCellFadesTheFacingPiecesByDistance) {
    b.Cell(5, 4).exists = false;
    b.BuildBorder(0, 0);
    b.Cell(5, 4).exists = true;
    b.BuildBorder(5, 5);
    EXPECT_FALSE(b.Element(5, 5).border_shown[0]);
    EXPECT_EQ(PoolCount(b.pool_border), 6);
    EXPECT_EQ(Shown(5, 4), 0);
    // Each copy holds still until its delay: 2500 ms from (5, 5) itself,
    // 2741 ms on (5, 3), 124 px away.
    // (The effects' clock takes the whole 15.625 ms of each frame.)
    for (int f = 0; f < 155; ++f) Frame();
    EXPECT_EQ(PoolCount(b.pool_border), 6);
    for (int f = 0; f < 60; ++f) Frame();
    EXPECT_EQ(PoolCount(b.pool_border), 0);
}

TEST_F(BoardBorderTest, ABackgroundWithoutAColourLeavesTheBorderWhite) {
    WriteBackground("no_colour", "max_textures = 1\n");
    CurrentBackgroundName = "no_colour";
    const int logged = CountLogLines("gives no border_color");
    b.BuildBorder(0, 0);
    const NodePtr inner = b.Element(0, 0).border2_nodes[0];
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetLocal().color.a, 1.0f);
    EXPECT_EQ(inner->GetLocal().color.r, 1.0f);
    EXPECT_EQ(CountLogLines("gives no border_color"), logged + 1);
    CurrentBackgroundName = "missing_file";
    ClearBorder();
    b.BuildBorder(0, 0);
    EXPECT_EQ(CountLogLines("gives no border_color"), logged + 2);
}

TEST_F(BoardBorderTest, TileTipIntervalsAndWaves) {
    RunGame(R"lua(
g_interface.tip_tile_num = { 40, 20, 10 }
g_interface.tip_tile_wavepause = { 9000, 7000, 5000 }
g_interface.tip_tile_flash_time = 3000
g_interface.tip_tile_flashnum = 5
)lua");
    TaskPanel.active[0] = true;
    TaskPanel.slots[0].kind = TaskKind::kTile;
    struct Case {
        int tiles, interval;
        bool wave;
    } cases[] = {{41, 9000, true}, {40, 7000, true}, {21, 7000, true}, {20, 5000, true},
                 {11, 5000, true}, {10, 3000, true}, {6, 3000, true}, {5, 3000, false}};
    for (const Case& c : cases) {
        for (int i = 0; i < kBoardCells; ++i) b.cells[i].tile_layers = i < c.tiles ? 1 : 0;
        b.pool_tiles.Clear();
        b.FlashTipTiles();
        EXPECT_EQ(b.tile_tip_interval, c.interval) << c.tiles;
        EXPECT_EQ(PoolCount(b.pool_tiles), c.tiles) << c.tiles;
        // A wave flashes "mig_tile" from one origin outwards; all at once, "mig_tile_flash".
        int waves = 0;
        for (int id = 0; id < 3000; ++id) waves += Id(b.pool_tiles.NodeInSlot(b.pool_tiles.Find(id))) == "mig_tile" ? 1 : 0;
        EXPECT_EQ(waves > 0, c.wave) << c.tiles;
    }
    // No open task: always a wave at the first interval; no tile, no wave.
    TaskPanel.active[0] = false;
    b.FlashTipTiles();
    EXPECT_EQ(b.tile_tip_interval, 9000);
    for (FieldCell& cell : b.cells) cell.tile_layers = 0;
    b.pool_tiles.Clear();
    b.FlashTipTiles();
    EXPECT_EQ(PoolCount(b.pool_tiles), 0);
}

TEST_F(BoardBorderTest, ChipFlashesAndTheChipWave) {
    b.FlashRandomChip();
    EXPECT_EQ(PoolCount(b.pool_flash), 1);
    for (FieldElement& e : b.elements) e.black = true;
    b.pool_flash.Clear();
    b.FlashRandomChip();
    EXPECT_EQ(PoolCount(b.pool_flash), 0);
    FillAndShow();
    b.StartChipWave();
    b.Element(3, 3).hover_flashed = true;  // flashed under the mouse: leaves the wave
    b.chip_wave_pending = false;
    int frames = 0;
    while (!b.chip_wave_pending && frames < 1000) {
        b.UpdateChipFlashes();
        fake->StepFrame();
        ++frames;
    }
    EXPECT_TRUE(b.chip_wave_pending);
    EXPECT_EQ(b.chip_wave_timer, 0);
    EXPECT_EQ(b.Element(3, 3).flash_id, -1);
    EXPECT_NE(b.Element(15, 10).flash_id, -1);
}

TEST_F(BoardBorderTest, CollapseShakesTheHoveredGroupAndAClickTakesIt) {
    CurrentLevelMode = "bonus";
    b.collapse_mode = true;
    for (auto& group : b.hint_groups) {
        for (HintRecord& r : group) r = HintRecord();
    }
    const std::pair<int, int> group[4] = {{2, 2}, {2, 3}, {3, 3}, {4, 4}};
    for (int i = 0; i < 4; ++i) b.hint_groups[1][i] = HintRecord{true, group[i].first, group[i].second, false};
    Put(4, 4, K::kMagnet);  // shakes with the group but is not taken
    MouseAt(2, 3);
    Frame();
    for (const auto& g : group) EXPECT_TRUE(b.Element(g.first, g.second).rest_hold) << g.first << "," << g.second;
    MouseAt(10, 8);  // a chip in no group
    Frame();
    for (const auto& g : group) EXPECT_FALSE(b.Element(g.first, g.second).rest_hold);
    // A falling chip holds the shaking; a click then takes nothing.
    b.Element(3, 3).falling = true;
    MouseAt(2, 2);
    Button(true);
    Frame();
    Button(false);
    EXPECT_FALSE(b.Element(2, 2).rest_hold);
    EXPECT_EQ(b.board_state, 3);
    EXPECT_EQ(b.chain_length, 0);
    Frame();
    // Once it rests, pointing shakes the group and a click resolves it.
    b.Element(3, 3).falling = false;
    Frame();
    Button(true);
    Frame();
    Button(false);
    EXPECT_EQ(b.chain_length, 3);
    EXPECT_EQ(b.board_state, 0);
    EXPECT_EQ(b.Element(4, 4).kind, K::kMagnet);
    EXPECT_FALSE(b.Cell(4, 4).marked);
    RunUntilResting();
    EXPECT_EQ(b.Element(4, 4).kind, K::kMagnet);
}

}  // namespace
