// The in-level interface on the recording HGE: every node name resolves to
// a plain node whose id is its name, effects finish after 100 ms (the
// "noalpha" one hides its node), sounds are missing so each play leaves a
// log line, and g_interface holds small round numbers. Frames have a fixed
// length and run the level screen's order of calls without the board.
#pragma once

#include <string>

#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_scene_registry.h"
#include "game/interface/hero_panel.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a35_level_start.h"
#include "game/screens/a7_level_results.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "game/app/reset_game_state.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

class InterfaceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        tern_engine::SceneRegistry::Instance().Clear();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
local function plain(name)
    return { id = name, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
NODES = setmetatable({}, { __index = function(_, name) return plain(name) end })
FX = {
    nofx = { stopflags = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 } },
    noalpha = { stopflags = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 },
                color_a = { type = 1, param = 0, data = { 0, 0, 0 } } },
}
setmetatable(FX, { __index = function() return { stopflags = 1, lifetime = 100, pos = { -1000, -1000, -1000, -1000 } } end })
SOUNDS = {}
GUI = {}
texts = { g_int_common = { score_famefield = "+%1%", time_add = "+%1% s", combo = "x%1%", gold_task = "%1% gold" },
          g_int_task_desc = { task_tile_num_desc2 = "Clear %1% tiles", task_tile_all_desc2 = "Clear all tiles",
                              task_hero_1_num_desc2_2 = "Zeus %1% times", task_score_num_desc2 = "Score %1%",
                              task_prize_gold_num = "%1% gold", broken = "50% of %1%" } }
)lua"), 0);
        RunGame(R"lua(
debug = {}
g_interface = {
    timer_bubbles_time = { 100, 200 }, bubble_start_x = { 0, 10 }, bubble_start_y = 300, bubble_end_y = 0,
    num_timer_bubbles = 3, timer_mastertime_init_pos = { 0, 0 }, timer_experttime_init_pos = { 0, 0 },
    timer_back_pos = { 10, 20 }, timer_warning_time = 10000, timer_warning_time_bonus = 5000, timer_height = 200,
    fill_active_dark_k = 0.5, fill_active_dark_per = 30, timer_rise_time = 1000, timer_warning_sound_time = 1000,
    timer_puzzle_time = 10, timer_green_per = 50, timer_red_per = 20, timer_green_mult = 1, timer_red_mult = 1,
    timer_pos_score = { 900, 100 }, timer_pos_gold = { 900, 200 }, timer_pos_coins = { 900, 250 },
    timer_pos_time = { 900, 300 }, timer_add_time_k = 10, timer_pos_show = { 850, 0 }, timer_pos_hide = { 1100, 0 },
    need_num_score_time = 10, need_num_score_d = 10, need_num_gold_time = 10, need_num_gold_d = 5,
    bonus_time_score = { 1000, 1000, 1000 }, bonus_time_score_d = 2, bonus_nominal_time = 1000, supertime = 1.5,
    score_prize_timed_k = { { 1000, 0.1 }, { 2000, 0.05 }, { 1000000, 0.01 } },
    score_prize_relax_k = { { 1000, 0.1 }, { 2000, 0.05 }, { 1000000, 0.01 } },
    chest_prize_k = 50, ls_score_inc_time = 10, ls_score_inc_mult = 100,
    pos_ls_normal_gold_start = { 0, 0 }, pos_ls_normal_gold_end = { 0, 0 }, pos_ls_notime_gold_end = { 0, 0 },
    pos_ls_normal_score_start = { 0, 0 }, pos_ls_normal_score_end = { 0, 0 }, pos_ls_notime_score_end = { 0, 0 },
    pos_ls_normal_time_end = { 0, 0 }, dpos_chest_prize_text = { 5, 5 },
    gold_tile = 3, gold_gem = 4, gold_coin = 5, gold_bunch = 6, gold_phoenix = 7, time_gamefield = 2000,
    tile_fly_pause_len = { 100, 300 }, tile_fly_pause_k = { 1, 3 },
    dpos_task_slot_coins = { 0, 0 }, dpos_task_complete_effect = { 0, 0 },
}
for i = 1, 4 do
    g_interface["pos_task_slot_hide_" .. i] = { -200, 100 * i }
    g_interface["pos_task_slot_show_" .. i] = { 0, 100 * i }
    g_interface["pos_task_slot_open_" .. i] = { 40, 100 * i }
end
g_heroes = { artemis = { fire_num = { 3000, 6000 }, pos_start = { 50, 50 } } }
levels_timer = { test = { ttime = 60, rank_prize_gold = { 1, 2, 3 } } }
levels_task = { test = { { type = 1, num = 10, prize = { 1, 100 } } } }
levels_hero = { test = { hero_1 = "zeus" } }
levels_fieldappear = { test = { { 0 } } }
)lua");
        game::ResetGameState();
        game::CurrentLevelName = "test";
        game::CurrentLevelMode = "normal";
        game::LevelTimed = true;
        game::LevelGold = 0;
        game::LevelCalls.Clear();
        // No trophy is near: a level end goes where the level sends it.
        for (auto& kind : game::TrophyBook.thresholds) {
            for (int& t : kind) t = 1000000;
        }
        tern_engine::SeedRandom(7);
    }

    void TearDown() override {
        game::ResetGameState();
        tern_engine::Lua::GetEngineState()->DoString("NODES = nil FX = nil SOUNDS = nil GUI = nil texts = nil");
        EngineTest::TearDown();
    }

    static void RunGame(const std::string& lua) { ASSERT_EQ(game::GameScript.DoString(lua), 0) << lua; }

    // Loads the interface for the current level as the level flow does.
    void Load() {
        game::LevelInterface.LoadLayout();
        game::TaskPanel.LoadLevelTasks();
    }

    // One level frame of `ms`: the interface's update, the board's settled
    // mark when `board_rests`, then the level end.
    void Frame(int ms = 20, bool board_rests = true) {
        fake->frame_delta = static_cast<float>(ms) / 1000.0f;
        fake->StepFrame();
        tern_engine::UpdateInput();
        tern_engine::SceneRegistry::Instance().Update();
        game::LevelCalls.Update(-1.0f);
        game::LevelInterface.Update();
        if (board_rests) game::LevelStats.MarkFieldReady();
        game::LevelInterface.UpdateLevelEnd();
        game::LevelInterface.Render();
        // The level-start window, when up, takes the player's input.
        if (game::IsScreenActive(game::Screen::kLevelStart)) {
            game::A35_Input();
            game::A35_Update();
            game::A35_Render();
        }
        // The results window, when up, runs after the level.
        if (game::IsScreenActive(game::Screen::kLevelResults)) {
            game::A7_Update();
            game::A7_Render();
        }
    }
    void Frames(int count, int ms = 20, bool board_rests = true) {
        for (int i = 0; i < count; ++i) Frame(ms, board_rests);
    }
    // The level is in play: started, panels in, clock running.
    void Play() {
        Load();
        game::LevelInterface.ShowStartBanner();
        Frames(120);
        game::TimerPanel.StartClock();
    }
    // A key pressed in one frame and released in the next.
    void Tap(int key) {
        fake->SetKeyDown(key, true);
        Frame();
        fake->SetKeyDown(key, false);
        Frame();
    }
    int Sounds(const std::string& name) { return CountLogLines("sound not found [" + name + "]"); }

    game::TimerPanelModule& timer = game::TimerPanel;
    game::TaskPanelModule& tasks = game::TaskPanel;
    game::LevelInterfaceModule& root = game::LevelInterface;
};

}  // namespace testing_support
