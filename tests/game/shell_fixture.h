// The engine started on the recording HGE with the game's frame and render
// functions, and the game's data loaded as start-up loads it from a small
// data set of its own in the scratch folder; the game's state is reset
// around each test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "game/app/app_callbacks.h"
#include "game/app/reset_game_state.h"
#include "game/app/start_game.h"
#include "game/app/frame_dispatch.h"
#include "game/app/screen_handlers.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/storage_notices.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a13_intro.h"
#include "game/shell/cover_node.h"
#include "game/shell/cursor_name.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

// Overlays are plain nodes whose effect finishes after `kOverlayMs`.
const int kOverlayMs = 100;

// Returns the Lua text that SetUp writes as tern_engine.lua, holding the descriptors the engine
// reads. The local function plain() builds a node from an effect name: the transition overlays get
// "cover", while the pointer node and the border nodes get nil and so have no effect to wait for.
// The lifetime of 100 in "cover" has to equal kOverlayMs by hand, because a raw string cannot take
// in the constant; the tests count their frames against that number.
inline const char* ShellEngineScript() {
    return R"lua(
dir_gamedata = "gamedata"
dir_leveldata = "levels/"
shared_config_dir = "shared/"
texts_format = { nums_rule_1 = { 3, 1 }, nums_rule_2 = { 0 } }
TEXTURES = {} IMAGES = {} FONTS = {} GUI = {} PS = {} COUNTER = {}
SOUNDS = {}
CURSOR = {
    cursor_menu = { node = "noimage", system_icon = "arrow" },
    cursor_hand = { node = "noimage", system_icon = "hand" },
    cursor_wait = { node = "noimage", system_icon = "wait" },
}
FX = {
    cover = { stopflags = 1, restarts = 0, lifetime = 100, pos = { 0, 0, 0, 0 } },
}
local function plain(fx)
    return { fx = fx, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
NODES = { noimage = plain(nil) }
for _, name in ipairs({ "trans_fadeout", "trans_fadein", "trans_cloud_start_3", "trans_cloud_end_3",
                        "trans_cloud_start_3_loading", "trans_cloud_end_3_loading",
                        "trans_menumap_start", "trans_menumap_end" }) do
    NODES[name] = plain("cover")
    NODES[name].id = name
end
for _, name in ipairs({ "wide_border_stone2_l", "wide_border_stone2_r",
                        "wide_upborder_black_u", "wide_upborder_black_d" }) do
    NODES[name] = plain(nil)
end
)lua";
}

// Returns the Lua text that SetUp writes as tern_game.lua. Chapter c gets num_levels_basic = c, so
// chapter_5 holds 5 and a mix-up between chapters shows in the loaded counts. The eight chapters
// in levels_levels share one groups table, so a script that changes one chapter's groups changes
// them for the others too. The text ends with a line break after its last table, which lets a test
// append a statement that overrides or removes a table set above it.
inline const char* ShellGameScript() {
    return R"lua(
debug = { is_gamelog = false, is_bonus_level_collapse = false, is_collapse_coins = false,
          is_task_prize = false, is_cheats = false, is_dbg_timer = false, is_show_fps = false }
m_common = { init_gold = 500, init_skips = 3 }
a26_castle = { max_upgrades = 5 }
a31_view = { show_time = 3000, panel_show_pos = { 900, 700 }, panel_hide_pos = { 900, 800 } }
a12_credits = { string_pause = 1 }
a25_treasures = {}
for _, k in ipairs({ "monolith", "gem", "tile", "phoenix", "coin", "chip", "hero", "chest", "nozeus", "puzzle",
                     "mtreasure", "build_contract", "bonuschest", "herorank", "minigame", "build", "heroopen",
                     "castle" }) do
    a25_treasures["trophy_" .. k] = { 10, 50, 100 }
end
a13_intro = { loading_end_pos = { 100, 600 }, time_go = 3000 }
a2_mainmenu = {
    main_show_pos = { 0, 0 }, main_hide_pos = { -300, 0 }, player_show_pos = { 0, 0 }, player_hide_pos = { 0, -200 },
    exit_show_pos = { 0, 0 }, exit_hide_pos = { 0, 200 }, view_show_pos = { 0, 0 }, view_hide_pos = { 300, 0 },
    cascade_spark_pause = { 0, 1, 2, 3 }, cascade_spark_time = { 3000, 5000 },
    play_blink_pause_1 = 1000, play_blink_pause_2 = 4000, idle_time = 60000,
}
a3_map = {
    menu_show_pos = { 0, 0 }, menu_hide_pos = { 0, -100 }, view_show_pos = { 0, 0 }, view_hide_pos = { 0, -100 },
    play_show_pos = { 0, 0 }, play_hide_pos = { 300, 0 }, gold_show_pos = { 0, 0 }, gold_hide_pos = { 0, 100 },
    back_show_pos = { 0, 0 }, back_hide_pos = { 0, 100 }, buy_show_pos = { 0, 0 }, buy_hide_pos = { -300, 0 },
    color_button_play_active = { 255, 255, 255, 255 }, color_button_play_noactive = { 255, 128, 128, 128 },
    run_minigame_time = 5000, change_gold_time = 30, change_gold_num = { 1, 10, 100 }, fly_nominal_len = 400,
    idle_time = 60000,
}
a8_tips = {}
for c = 1, 8 do
    _G["chapter_" .. c] = { levels_levels = { num_levels_basic = c, num_levels_reserve = 1, num_levels_extra = 2 } }
end
-- One hidden-object level everywhere: the shell's transitions open levels
-- without a board.
local entry = { "shell_level", 10 }
local groups = { level_basic = {}, level_reserve = {}, level_extra = {}, level_final = { entry },
                 build_open = { "", "", "", "" }, gold_nominal = 100 }
for i = 1, 10 do
    groups.level_basic[i] = entry
    groups.level_reserve[i] = entry
    groups.level_extra[i] = entry
end
levels_levels = {}
for c = 1, 8 do levels_levels["chapter_" .. c] = groups end
levels_mode = { shell_level = { name = "med" } }
levels_music = { shell_level = { name = "music_shell" } }
levels_crash = {}
-- Comics that end at their first step.
a23_comics = { button_close_show_pos = { 0, 0 }, button_close_hide_pos = { 0, 0 },
               intro = { scenes = { { reelend = true } } }, final = { scenes = { { reelend = true } } } }
levels_med_levels = {
    menu_show_pos = { 0, 658 }, menu_hide_pos = { 0, 790 },
    slot_pos = { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } },
    slot_item_full_object_pos_uncover = { 0, 0 }, slot_item_full_object_pos_cover = { 0, 0 },
    slot_item_full_shadow_pos_uncover = { 0, 0 }, slot_item_full_shadow_pos_cover = { 0, 0 },
    help_loading_time = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, spark_time = { 1000, 2000 }, start_step_time = { 1, 1, 1 },
}
)lua";
}

// Base for the shell tests. SetUp only writes files and resets state; a derived test then picks
// how much of the engine it needs: AttachFake, StartEngineOnFake or a run of the whole program.
class ShellTest : public EngineTest {
protected:
    // The order matters: the base goes first because the paths below are built on its scratch
    // folder, and the files are written before a test can start an engine that reads them. A test
    // that needs other data writes over a file afterwards.
    void SetUp() override {
        EngineTest::SetUp();
        WriteFile(scratch + "/tern_engine.lua", ShellEngineScript());
        WriteFile(scratch + "/tern_game.lua", ShellGameScript());
        // The level has no tiles but does define item_1 to item_5, made through _G because their
        // names are put together in the loop. Each has no parts and needs nothing, in step with
        // the five entries of slot_pos in the game script.
        WriteFile(scratch + "/levels/shell_level.lua", "tiles = {}\npredefined_element = {}\n"
                  "for n = 1, 5 do _G['item_' .. n] = { name = '', num_parts = 0, need = {} } end\n"
                  "sounds = { sound_surr_num = 0 }\n");
        WriteFile(scratch + "/shared/covernode.lua", "managers = { a3_map_info = {} } covernodes = {}\n");
        WriteFile(scratch + "/shared/covertext.lua", "\n");
        WriteFile(scratch + "/shared/intersects.lua", "\n");
        // The file names come from the game's own list, so a map script added to kMapScriptNames
        // gets its empty file here without a change to the fixture.
        for (const char* name : game::kMapScriptNames) WriteFile(scratch + "/gamedata/m_map/" + name + ".lua", "\n");
        // Has to be the same name as the last folder in Storage(), or tests that read stored files
        // would look in the wrong place.
        tern_engine::SetGameName("Shell Test");
        // Taken before the reset and before a test can put in handlers of its own, so that
        // TearDown hands back what was there when the test began.
        saved_handlers_ = game::SaveScreenHandlers();
        game::ResetGameState();
    }

    // Undoes SetUp from the inside out: handlers and game state first, then the game's scripts,
    // and the engine's own tear-down last. The second reset keeps globals written by one test from
    // reaching the next, since they live as long as the process.
    void TearDown() override {
        game::RestoreScreenHandlers(saved_handlers_);
        game::ResetGameState();
        game::CloseGameScripts();
        EngineTest::TearDown();
    }

    // The engine up on the fake with the game's callbacks and its data, as
    // the game starts before it opens its first screen.
    void StartEngineOnFake() {
        // The three callbacks are registered before StartEngine, so the engine has them from its
        // start. The ASSERT lines leave only this helper when they fail; the calling SetUp or test
        // carries on unless it checks for a fatal failure itself.
        tern_engine::SetFrameFunc(game::UpdateFrame);
        tern_engine::SetRenderFunc(game::RenderFrame);
        tern_engine::SetExitFunc(game::ConfirmExit);
        ASSERT_TRUE(tern_engine::StartEngine(nullptr));
        fake = platform::FakeHge::Instance();
        ASSERT_NO_THROW(game::LoadGameData());
    }

    // One frame of `ms` milliseconds; true when the frame asked to end the program.
    bool Frame(int ms = 16) {
        // HGE measures frame time in seconds, so 20 ms becomes 0.02. With frames of 20 ms an
        // overlay of kOverlayMs takes five of them.
        fake->frame_delta = static_cast<float>(ms) / 1000.0f;
        return fake->StepFrame();
    }

    // Where the engine keeps its files under the name set in SetUp. A run of the whole program
    // stores elsewhere, under the name the game gives itself.
    std::string Storage() const { return scratch + "/home/Quillfen/Shell Test"; }

private:
    // Held from SetUp to TearDown and touched nowhere between, so a test may change handlers
    // freely.
    std::vector<game::ScreenHandlerSet> saved_handlers_;
};

}  // namespace testing_support
