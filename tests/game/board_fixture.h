// The board on the recording HGE with a small level data set: every node
// name resolves to a plain node whose id is its name, so tests read which
// picture a cell or element got. Levels are written as Lua text.
#pragma once

#include <string>

#include "engine/tern_fx.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "engine/tern_scene_registry.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/app/reset_game_state.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

class BoardTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        tern_engine::SceneRegistry::Instance().Clear();
        RunEngine(R"lua(
local function plain(name)
    return { id = name, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
NODES = setmetatable({}, { __index = function(_, name) return plain(name) end })
FX = { nofx = { stopflags = 0, lifetime = 0, pos = { 0, 0, 0, 0 } } }
setmetatable(FX, { __index = function() return { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } } end })
SOUNDS = {}
dir_leveldata = "levels/"
)lua");
        RunGame(R"lua(
g_interface = { effect_chip_flash_time = { 3000, 3001 }, tip_tile_wavepause = { 4000, 5000, 6000 } }
levels_startxy = { test = { 100, 50 } }
levels_chips = { test = { num = 3, skin = { 2, 7, 9 } } }
levels_ver = { test = {} }
levels_mode = { test = { name = "normal" } }
)lua");
        game::ResetGameState();
        game::CurrentLevelName = "test";
        game::CurrentLevelMode = "normal";
        tern_engine::SeedRandom(7);
    }

    void TearDown() override {
        game::ResetGameState();
        RunEngine("NODES = nil FX = nil SOUNDS = nil");
        EngineTest::TearDown();
    }

    static void RunEngine(const std::string& lua) {
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(lua), 0) << lua;
    }
    static void RunGame(const std::string& lua) { ASSERT_EQ(game::GameScript.DoString(lua), 0) << lua; }

    // A level file: `rows` fills rows yy_0..yy_10 with every column set to
    // `value` unless the text sets them itself; `extra` is more Lua.
    static void SetLevel(const std::string& extra, int value = 1) {
        std::string lua = "tiles = {} predefined_element = {}\n";
        lua += "for r = 0, 10 do local row = {} for c = 1, 16 do row[c] = " + std::to_string(value) +
               " end tiles['yy_' .. r] = row end\n";
        lua += extra;
        ASSERT_EQ(game::LevelLua.DoString(lua), 0) << lua;
    }

    static std::string Id(const tern_engine::NodePtr& node) { return node ? node->GetId() : std::string("<none>"); }

    game::BoardModule& b = game::Board;
};

}  // namespace testing_support
