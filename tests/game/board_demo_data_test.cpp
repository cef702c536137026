// The shipped demo levels: each one loads onto the board without an error,
// every cell lies on the screen and can be refilled, and every node, effect
// and sound the board names for it exists; no deal knocks anything down
// before the first move. (DemoLayoutTest keeps the cells clear of the panels.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_texture.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "tests/support/demo_data.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

class BoardDemoDataTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        ResetResourceManagerForTests();
        EngineTest::SetUp();
        AttachFake();
        Lua::State* engine = Lua::GetEngineState();
        ASSERT_EQ(engine->DoString("TEXTURES = {} IMAGES = {} NODES = {} FX = {}"), 0);
        for (const char* file : {"shared", "sounds", "board", "board_sounds", "board_border"}) {
            ASSERT_EQ(engine->DoFile(testing_support::DemoDataDir() + "/descriptors/" + file + ".lua"), 0) << file;
        }
        InitTextures();
        ASSERT_EQ(engine->DoString("dir_leveldata = [[" + testing_support::DemoDataDir() + "/config_gamedata/levels/]]"), 0);
        ASSERT_EQ(GameScript.DoFile(testing_support::DemoDataDir() + "/config_gamedata/levels/levels.lua"), 0);
        // The board reads its border colour from the level's background file.
        work_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(testing_support::DemoDataDir());
    }
    void TearDown() override {
        std::filesystem::current_path(work_dir_);
        Board.ClearPools();
        ResetResourceManagerForTests();
        Lua::GetEngineState()->DoString("TEXTURES = nil IMAGES = nil NODES = nil FX = nil SOUNDS = nil");
        // The demo chapters and board tuning would otherwise stay for the tests that follow.
        GameScript.DoString("levels_levels = nil g_interface = nil");
        EngineTest::TearDown();
    }

    std::filesystem::path work_dir_;
};

TEST_F(BoardDemoDataTest, EveryLevelLoadsWithItsMusicAndPictures) {
    Lua::StackValue modes = GameScript.GetGlobal("levels_mode");
    const std::vector<std::string> names = modes.Keys();
    ASSERT_EQ(names.size(), 32u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        CastleFlag = true;  // the level by its name
        CastleLevelName = name;
        CurrentProfile = PlayerProfile();
        const size_t before = LogLines().size();
        ChooseLevel();
        CurrentBackgroundName = GameScript.GetGlobal("levels_back")[name]["name"].ToString();
        CastleFlag = name == "level_castle_normal_01";
        const std::string music = GameScript.GetGlobal("levels_music")[name]["name"].ToString();
        EXPECT_TRUE(Lua::GetEngineState()->GetGlobal("SOUNDS")[music].IsTable()) << music;
        EXPECT_FALSE(GameScript.GetGlobal("levels_back")[name]["name"].ToString().empty());
        EXPECT_TRUE(GameScript.GetGlobal("levels_task")[name].IsTable());
        if (IsBoardMode(CurrentLevelMode)) {
            Board.Open();
            int cells = 0;
            for (const FieldCell& c : Board.cells) cells += c.exists;
            EXPECT_GT(cells, 40);
            for (int i = 0; i < kBoardCells; ++i) {
                const FieldCell& c = Board.cells[i];
                if (!c.exists) continue;
                EXPECT_TRUE(Board.elements[i].present || c.monolith_level >= 0 || Board.spawn_blocked[i]) << i;
                EXPECT_GE(c.x - 35, 0);
                EXPECT_LE(c.x + 35, 1024);
                EXPECT_GE(c.y - 31, 0);
                EXPECT_LE(c.y + 31, 768);
            }
            // Nothing falls through a closed portal: a cell under one would
            // stay empty for good once cleared.
            for (int x = 0; x < kBoardColumns; ++x) {
                for (int y = 0; y + 1 < kBoardRows; ++y) {
                    const bool portal = Board.Cell(x, y).exists && Board.Cell(x, y).has_element &&
                                        Board.Element(x, y).kind == ElementKind::kClosedPortal;
                    EXPECT_FALSE(portal && Board.Cell(x, y + 1).exists) << "a cell under the portal at " << x << ", " << y;
                }
            }
            // Pictures of breaking blockers, also for levels without them.
            Board.Cell(0, 0).monolith_level = 0;
            Board.SpawnMonolithDebris(0, 0);
            Board.SpawnMegamonolithDebris(0, 0);
            Board.SpawnStoneDebris(0, 0);
            Board.SpawnLockDebris(0, 0);
            Board.SpawnBlackChipDebris(0, 0);
            for (int skin = 0; skin < 15; ++skin) {
                Board.Element(0, 0).skin = skin;
                Board.Element(0, 0).black = true;
                Board.ShowBlackChip(0, 0, false);
            }
        }
        std::vector<std::string> lines = LogLines();
        for (size_t i = before; i < lines.size(); ++i) {
            // The sound service is not started here; the names are checked below.
            if (lines[i].find("sound not found") != std::string::npos) continue;
            EXPECT_EQ(lines[i].find("| Error"), std::string::npos) << lines[i];
            EXPECT_EQ(lines[i].find("| Warning"), std::string::npos) << lines[i];
        }
    }
    CastleFlag = false;
    for (const char* sound : {"g_black_chip_app", "g_stone_destroy", "g_lock_destroy", "g_monolith_1_destroy",
                              "g_monolith_2_destroy", "g_megamonolith_destroy", "g_black_chip_destroy"}) {
        EXPECT_TRUE(Lua::GetEngineState()->GetGlobal("SOUNDS")[sound].IsTable()) << sound;
    }
}

TEST_F(BoardDemoDataTest, TheChapterListsMatchTheChapterCounts) {
    Lua::StackValue levels = GameScript.GetGlobal("levels_levels");
    for (int c = 1; c <= kChapterCount; ++c) {
        Lua::StackValue chapter = levels["chapter_" + std::to_string(c)];
        EXPECT_EQ(chapter["level_basic"].Length(), c == 1 ? 8 : 5) << c;
        EXPECT_EQ(chapter["level_reserve"].Length(), 1) << c;
        // Chapters 1 to 4 add a hero scene's hidden-object level.
        EXPECT_EQ(chapter["level_extra"].Length(), c <= 4 ? 3 : 2) << c;
        EXPECT_EQ(chapter["level_final"].Length(), 1) << c;
    }
}

// A level's board is the one its designer laid out until the player's first
// move: under any deal, nothing on it is knocked down by the board itself
// (a combo element beside a group of three dealt chips would take that group
// and the items around it before the player has seen them).
TEST_F(BoardDemoDataTest, NoDealKnocksDownAnythingBeforeTheFirstMove) {
    const int kDeals = 60;
    for (const std::string& name : GameScript.GetGlobal("levels_mode").Keys()) {
        CastleFlag = true;
        CastleLevelName = name;
        CurrentProfile = PlayerProfile();
        ChooseLevel();
        CastleFlag = false;
        if (!IsBoardMode(CurrentLevelMode)) continue;
        int knocked = 0, first_seed = 0;
        for (int seed = 1; seed <= kDeals; ++seed) {
            SetRandomState(static_cast<uint32_t>(seed));
            Board.Open();
            bool played = false;
            for (int frame = 0; frame < 20 && !played; ++frame) {
                fake->StepFrame();
                Board.Update();
                played = Board.board_state != 3;
                for (const FieldCell& c : Board.cells) played = played || (c.exists && c.marked);
            }
            if (played && knocked++ == 0) first_seed = seed;
        }
        EXPECT_EQ(knocked, 0) << name << ": " << knocked << " of " << kDeals << " deals, the first with seed "
                              << first_seed;
    }
}

}  // namespace
