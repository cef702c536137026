// The engine started on the recording HGE with the game's frame and render
// functions, a small data set of its own in the scratch folder, and the
// shell's globals reset around each test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_options.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a13_intro.h"
#include "game/screens/trophy_book.h"
#include "game/shell/app_callbacks.h"
#include "game/shell/cursor_name.h"
#include "game/shell/frame_dispatch.h"
#include "game/shell/game_scripts.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_handlers.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

// Overlays are plain nodes whose effect finishes after `kOverlayMs`.
const int kOverlayMs = 100;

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

inline const char* ShellGameScript() {
    return R"lua(
debug = { is_gamelog = false, is_bonus_level_collapse = false, is_collapse_coins = false,
          is_task_prize = false, is_cheats = false, is_dbg_timer = false, is_show_fps = false }
m_common = { init_gold = 500, init_skips = 3 }
a26_castle = { max_upgrades = 5 }
a25_treasures = {}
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
)lua";
}

class ShellTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteFile(scratch + "/tern_engine.lua", ShellEngineScript());
        WriteFile(scratch + "/tern_game.lua", ShellGameScript());
        WriteFile(scratch + "/levels/shell_level.lua", "tiles = {}\npredefined_element = {}\n");
        tern_engine::SetGameName("Shell Test");
        saved_handlers_ = std::vector<game::ScreenHandlerSet>(game::ScreenHandlers,
                                                             game::ScreenHandlers + game::kScreenCount);
        ResetShell();
    }

    void TearDown() override {
        std::copy(saved_handlers_.begin(), saved_handlers_.end(), game::ScreenHandlers);
        ResetShell();
        EngineTest::TearDown();
    }

    static void ResetShell() {
        game::ResetScreens();
        game::ResetTransition();
        game::DebugSwitches = game::DebugSwitchSet();
        game::AppInactive = false;
        game::WindowedModePossible = false;
        game::LevelInputBlocked = false;
        game::LevelStarted = false;
        game::TimerPanel.paused = false;
        game::CursorWanted.clear();
        game::CursorShown.clear();
        game::A13LogoPhase = true;
        game::A13LoadRequested = false;
        game::CurrentProfile = game::PlayerProfile();
        game::CurrentProfile.level_type = "level_basic";  // as a new player starts
        game::LevelStartProfile = game::PlayerProfile();
        game::GameOptions = game::GameOptionsRecord();
        game::ProfileList = game::ProfileListRecord();
        game::TrophyBook.ClearPending();
        game::SetProfileGameScript(nullptr);
        game::SetGameplayLogOn(false);
        game::BindKeys();
    }

    // The engine up on the fake with the game's callbacks, without the game.
    void StartEngineOnFake() {
        tern_engine::SetFrameFunc(game::UpdateFrame);
        tern_engine::SetRenderFunc(game::RenderFrame);
        tern_engine::SetExitFunc(game::ConfirmExit);
        ASSERT_TRUE(tern_engine::StartEngine(nullptr));
        fake = platform::FakeHge::Instance();
    }

    // One frame of `ms` milliseconds; true when the frame asked to end the program.
    bool Frame(int ms = 16) {
        fake->frame_delta = static_cast<float>(ms) / 1000.0f;
        return fake->StepFrame();
    }

    std::string Storage() const { return scratch + "/home/Quillfen/Shell Test"; }

private:
    std::vector<game::ScreenHandlerSet> saved_handlers_;
};

}  // namespace testing_support
