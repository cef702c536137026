// The hidden-object game on the recording HGE: every node name resolves to
// a plain node whose id is its name (the parts at fixed places), effects
// finish after 100 ms ("noalpha" hides its node), sounds are missing so
// each play leaves a log line, and frames have a fixed length. A frame runs
// the level screen's order: input while the level is in play, update, render.
#pragma once

#include <string>

#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_scene_registry.h"
#include "game/level/level_flow.h"
#include "game/minigames/hidden_object_game.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/shell/cover_text.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "game/app/reset_game_state.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

// Sets up a small hidden-object level made of Lua tables and runs it frame by frame against a fake
// engine. SetUp fills the engine, game, shape and cover-text scripts before any level is loaded;
// LoadLevel then runs the level file and calls the module's Load, and Play goes on until the level
// is in play. Frame and Click move the game forward, and Sounds and PlayLog read back what it did
// from the logs. The game module is a global shared between tests, so TearDown has to leave it and
// reset the state.
class IspyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        tern_engine::SceneRegistry::Instance().Clear();
        // The fallback builds a new node table on each lookup and does not store it, so a change
        // to one never shows up in the next.
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
local function plain(name, x, y)
    return { id = name, node_data = { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
local places = { w_apollo_part_spy_1_1 = { 100, 400 }, w_apollo_part_spy_1_2 = { -50, 0 },
                 w_apollo_part_spy_2_1 = { 200, 400 }, w_apollo_part_spy_2_2 = { 300, 400 } }
local types = { w_int_slot_complete = 2, nt_w_slot_num = 4, w_button_help_loading_1 = 1,
                w_button_help_loading_2 = 1 }
NODES = setmetatable({}, { __index = function(_, name)
    local p = places[name] or {}
    local n = plain(name, p[1], p[2])
    n.type = types[name]
    return n
end })
FX = {
    nofx = { stopflags = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 } },
    noalpha = { stopflags = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 },
                color_a = { type = 1, param = 0, data = { 0, 0, 0 } } },
}
setmetatable(FX, { __index = function() return { stopflags = 1, lifetime = 100, pos = { -1000, -1000, -1000, -1000 } } end })
SOUNDS = {}
GUI = {}
)lua"), 0);
        // The three start steps take 300 ms together, and Play relies on this when it picks its
        // number of frames.
        RunGame(R"lua(
debug = {}
levels_med_levels = {
    menu_show_pos = { 0, 658 }, menu_hide_pos = { 0, 790 },
    slot_pos = { { 250, 55 }, { 375, 55 }, { 500, 55 }, { 625, 55 }, { 750, 55 } },
    slot_item_full_object_pos_uncover = { 0, 0 }, slot_item_full_object_pos_cover = { 0, -22 },
    slot_item_full_shadow_pos_uncover = { 3, 4 }, slot_item_full_shadow_pos_cover = { 8, 14 },
    help_loading_time = { 1, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000 },
    spark_time = { 100000, 100001 },
    start_step_time = { 100, 100, 100 },
}
)lua");
        // The slot circles follow from the tables above: slot 1 at (250, 55) with the menu shown
        // at y 658 gives (250, 713). A change to either position has to be made here too, or
        // clicks miss the slot.
        ASSERT_EQ(game::IntersectScript.DoString(R"lua(
w_common = {
    int_slot_1 = { nc = 1, sx = 0, sy = 0, circ = { { 250, 713, 40 } } },
    int_slot_2 = { nc = 1, sx = 0, sy = 0, circ = { { 375, 713, 40 } } },
    win = { nr = 1, sx = 0, sy = 0, rect = { { -100, -100, 200, 200 } } },
    apollo_hidden_stone = { nc = 1, sx = 0, sy = 0, circ = { { 100, 100, 20 } } },
    apollo_hidden_girl = { nc = 1, sx = 0, sy = 0, circ = { { 200, 100, 20 } } },
}
w_t = {
    apollo_part_1_1 = { nc = 1, sx = 0, sy = 0, circ = { { 100, 400, 20 } } },
    apollo_part_1_2 = { nc = 1, sx = 0, sy = 0, circ = { { 450, 300, 20 } } },
    apollo_part_2_1 = { nc = 1, sx = 0, sy = 0, circ = { { 200, 400, 20 } } },
    apollo_part_2_2 = { nc = 1, sx = 0, sy = 0, circ = { { 300, 400, 20 } } },
    apollo_win_box = { nc = 1, sx = 0, sy = 0, circ = { { 500, 400, 30 } } },
}
)lua"), 0);
        // Three of the texts share the shape of slot 1, so their different wording is what tells a
        // test which one was chosen.
        ASSERT_EQ(game::CoverTextScript.DoString(R"lua(
covertext = { w_common = {
    default_node = "noimage", default_node_left = "l", default_node_right = "r",
    default_intersect_group = "w_common", default_time_wait = 300,
    default_fx_appear = "in", default_fx_disappear = "out",
    help_ready = { intersect = "int_slot_1", text = "ready" },
    help_loading = { intersect = "int_slot_1", text = "loading" },
    slot_empty_1 = { intersect = "int_slot_1", text = "empty 1" },
    apollo_slot_1 = { intersect = "int_slot_1", text = "full 1" },
    apollo_hidden_stone = { intersect = "apollo_hidden_stone", text = "stone" },
    apollo_hidden_girl = { intersect = "apollo_hidden_girl", text = "girl" },
} }
)lua"), 0);
        game::CurrentLevelName = "small_level";
        game::CurrentLevelMode = "med";
        game::ResetGameState();
        game::SetGameplayLogOn(true);
        // A fixed seed keeps random choices the same from run to run.
        tern_engine::SeedRandom(7);
    }

    // The game is left while its node and effect tables still exist; they are cleared after that,
    // and the base fixture goes last.
    void TearDown() override {
        game::HiddenObjectGame.Leave();
        game::ResetGameState();
        tern_engine::Lua::GetEngineState()->DoString("NODES = nil FX = nil SOUNDS = nil GUI = nil");
        EngineTest::TearDown();
    }

    // A failed ASSERT returns from this helper alone, and the calling test goes on; the same holds
    // for LoadLevel and Play.
    static void RunGame(const std::string& lua) { ASSERT_EQ(game::GameScript.DoString(lua), 0) << lua; }
    // TEST_DATA_DIR must be set, as a string cannot be built from the null that getenv returns
    // otherwise.
    static std::string DataDir() { return std::string(std::getenv("TEST_DATA_DIR")) + "/ispy/"; }

    // Runs the level file (and `extra` after it) into LevelLua and loads the game.
    void LoadLevel(const std::string& file = "small_level.lua", const std::string& extra = "") {
        game::LevelLua.Close();
        ASSERT_EQ(game::LevelLua.DoFile(DataDir() + file), 0);
        // Runs after the file and before Load, so it can replace values the level file has set.
        if (!extra.empty()) {
            ASSERT_EQ(game::LevelLua.DoString(extra), 0);
        }
        game.Load();
    }
    // Loaded and past the start sequence: the level is in play.
    void Play(const std::string& extra = "") {
        LoadLevel("small_level.lua", extra);
        // 20 frames of 20 ms make 400 ms, enough for the 300 ms of start steps.
        Frames(20);
        ASSERT_TRUE(game::LevelInPlay);
    }

    void Frame(int ms = 20) {
        // The engine counts in seconds, so 20 ms becomes 0.02.
        fake->frame_delta = static_cast<float>(ms) / 1000.0f;
        fake->StepFrame();
        tern_engine::UpdateInput();
        tern_engine::SceneRegistry::Instance().Update();
        // Blocked input skips this call alone; update and render still run, so effects go on while
        // the player has no control.
        if (game::LevelInPlay && !game::LevelInputBlocked) game.Input();
        game.Update();
        game.Render();
    }
    void Frames(int count, int ms = 20) {
        for (int i = 0; i < count; ++i) Frame(ms);
    }
    // A left click at (x, y): pressed in one frame, released in the next.
    void Click(float x, float y, int key = HGEK_LBUTTON) {
        // The press and the release need a frame each to be seen as separate events, so a click
        // also moves the game on by 40 ms.
        fake->SetMousePos(x, y);
        fake->SetKeyDown(key, true);
        Frame();
        fake->SetKeyDown(key, false);
        Frame();
    }
    // The closing bracket makes the match exact: a longer name that starts the same way is not
    // counted.
    int Sounds(const std::string& name) { return CountLogLines("sound not found [" + name + "]"); }
    std::string PlayLog() { return ReadFile(scratch + "/gameplay.log"); }

    // It has the same name as the namespace. Lookup before :: ignores variables, so game::X still
    // means the namespace, while game.x means this member.
    game::HiddenObjectGameModule& game = game::HiddenObjectGame;
};

}  // namespace testing_support
