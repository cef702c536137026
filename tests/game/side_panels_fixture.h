// The interface fixture with what the side panels and the heroes panel
// read: the three buttons and the in-game menu's, the panels' positions,
// the upper line's texts, the slots' hit shapes, the demo's hover hints
// and three heroes of known tuning. The board's side of the heroes is a
// recorder: target tests and chest flags are set by the test, launches and
// aim cancels are counted.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "game/interface/hero_board.h"
#include "game/interface/hero_panel.h"
#include "game/interface/view_panel.h"
#include "game/shell/cover_node.h"
#include "game/shell/hit_shapes.h"
#include "tests/game/interface_fixture.h"
#include "tests/support/demo_data.h"

namespace testing_support {

class SidePanelsTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
local nd = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
local function button(x, y)
    return { type = 1, width = 60, height = 60, node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
-- The panels slide in at once.
for _, name in ipairs({ "g_int_menu_show", "g_int_view_show", "g_int_hero_show" }) do
    FX[name] = { stopflags = 2, restarts = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 },
                 motion = { type = 1 }, velocity = { type = 1, param = 0, data = { 0, 5000, 5000 } } }
end
GUI.g_menu = button(50, 40)
GUI.g_help = button(130, 40)
GUI.g_view = button(40, 40)
GUI.a4_resume_normal_timed = button(500, 400)
GUI.a4_ingame_normal_timed = { type = 6, node_data = nd, "a4_resume_normal_timed" }
texts.g_int_common.up_text = "Chapter %1%, level %2%: %3%"
texts.g_int_common.castle_up_text = "Trial %1%: %2%"
texts.g_int_common.normal_mode = "Classic"
texts.g_int_common.bonus_mode = "Bonus"
)lua"),
                  0);
        RunGame(R"lua(
debug.gamefield_up_panel = true
g_interface.menu_pos_show = { 0, 680 }
g_interface.menu_pos_hide = { 0, 800 }
g_interface.view_pos_show = { 920, 680 }
g_interface.view_pos_hide = { 920, 800 }
for i = 1, 3 do
    g_interface["pos_show_hero_slot_" .. i] = { 64 + (i - 1) * 122, 586 }
    g_interface["pos_hide_hero_slot_" .. i] = { 64 + (i - 1) * 122 - 420, 586 }
end
g_heroes.remind_start_after_power = 300
g_heroes.remind_cycle_rank_normal_pause = 1000
g_heroes.remind_cycle_rank_max_pause = 500
g_heroes.zeus = { chip = 0, collect = { 3, 4, 5 }, fire_time = 1000 }
g_heroes.perseus = { chip = 3, collect = { 2, 2, 2 }, fire_time = 800, is_ready = true, ready_cursor = "cursor_aim_perseus" }
g_heroes.poseidon = { chip = 1, collect = { 1, 1, 1 }, fire_time = 500 }
g_heroes.heracles = { chip = 0, collect = { 1, 1, 1 }, fire_time = 500 }
g_heroes.athena = { chip = 0, collect = { 1, 1, 1 }, fire_time = 500 }
levels_hero.test = { hero_1 = "zeus", hero_2 = "perseus", hero_3 = "poseidon" }
)lua");
        ASSERT_EQ(game::IntersectScript.DoString(R"lua(
g_int = {}
for i = 1, 3 do g_int["hero_slot_" .. i] = { nc = 1, sx = 0, sy = 0, circ = { { 64 + (i - 1) * 122, 586, 56 } } } end
)lua"),
                  0);
        ASSERT_EQ(game::CoverNodeScript.DoFile(testing_support::DemoDataDir() + "/config_shared/covernode.lua"), 0);
        game::HeroBoard.has_stone = [this] { return stone; };
        game::HeroBoard.has_lock_or_monolith = [this] { return lock; };
        game::HeroBoard.has_black_chip = [this] { return black; };
        game::HeroBoard.chests_block = [this] { return chests; };
        game::HeroBoard.start_hero_power = [this](const std::string& hero, int slot, int rank) {
            launches.push_back(hero + " " + std::to_string(slot) + " " + std::to_string(rank));
        };
        game::HeroBoard.clear_hero_target = [this] { ++target_clears; };
    }
    void TearDown() override {
        game::ResetHeroBoard();
        game::ViewPanel.open = game::ViewPanel.board_hidden = false;
        InterfaceTest::TearDown();
    }

    // The mouse at (x, y) for the next frames.
    void MouseAt(float x, float y) { fake->SetMousePos(x, y); }
    // A left click at (x, y): moved there, pressed in one frame, released in the next.
    void ClickAt(float x, float y, int key = 1) {
        MouseAt(x, y);
        Input();
        fake->SetKeyDown(key, true);
        Input();
        fake->SetKeyDown(key, false);
        Input();
    }
    // A level frame that also takes the player's input, as the level screen does.
    void Input(int ms = 20) {
        fake->frame_delta = static_cast<float>(ms) / 1000.0f;
        fake->StepFrame();
        tern_engine::UpdateInput();
        game::LevelInterface.Input();
        tern_engine::SceneRegistry::Instance().Update();
        game::LevelCalls.Update(-1.0f);
        game::LevelInterface.Update();
        game::LevelStats.MarkFieldReady();
        game::LevelInterface.UpdateLevelEnd();
        game::LevelInterface.Render();
    }
    void Inputs(int count, int ms = 20) {
        for (int i = 0; i < count; ++i) Input(ms);
    }
    // Lands `n` chips of `colour` on the heroes panel.
    void Collect(int colour, int n) {
        for (int i = 0; i < n; ++i) game::HeroPanel.CollectChip(colour, 500, 300);
        Inputs(60);
    }

    game::HeroPanelModule& heroes = game::HeroPanel;
    bool stone = false, lock = false, black = false, chests = false;
    std::vector<std::string> launches;
    int target_clears = 0;
};

}  // namespace testing_support
