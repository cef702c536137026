// The picture game on the recording HGE inside the whole shell: the front
// end's fixture plus plain nodes for the game's names (ids are the names),
// a 300-texel help bar, buttons at known places, effects of 100 ms, and a
// small picture "p_crash_1" of three round parts: 1 and 2 overlap at their
// start, 1 belongs at (100, 100). Frames run the real frame dispatch.
#pragma once

#include <string>

#include "engine/tern_lua.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "tests/game/front_fixture.h"

namespace testing_support {

// The existing NODES fallback is asked first, so the front end's own nodes win. What it doesn't
// know gets a plain node if the name begins with p_, nt_p_ or a18_heromode, with the name as its
// id, which is how PoolNode finds effects and parts later. Another unknown name stays nil.
inline const char* PictureEngineScript() {
    // Button positions are relative to their panel: p_help at (100, 50) on a help panel shown at
    // (800, 0) is clicked at (900, 50). The timed effects end by their lifetime, while the slides
    // have a lifetime of 0 and a motion that carries the panels and the tip cover.
    return R"lua(
local function data(x, y) return { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local fallback = getmetatable(NODES) and getmetatable(NODES).__index
setmetatable(NODES, { __index = function(t, name)
    if type(fallback) == "function" then
        local n = fallback(t, name)
        if n then return n end
    end
    if name:find("^p_") or name:find("^nt_p_") or name:find("^a18_heromode") then
        return { id = name, node_data = data() }
    end
end })
NODES.p_int_button_help_loading_1 = { type = 1, image = "bar", id = "p_int_button_help_loading_1", node_data = data() }
NODES.p_int_button_help_loading_2 = { type = 1, image = "bar", id = "p_int_button_help_loading_2", node_data = data() }
local function button(name, x, y)
    return { type = 1, name = name, width = 60, height = 40, node_data = data(x, y) }
end
GUI.p_menu = button("p_menu", 50, 50)
GUI.p_tip = button("p_tip", 150, 50)
GUI.p_help = button("p_help", 100, 50)
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { 0, 0, 0, 0 } } end
local function slide()
    return { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
             velocity = { type = 1; param = 0; data = { 0, 1000, 1000 } } }
end
for _, n in ipairs({ "p_menu_show", "p_menu_hide", "p_help_show", "p_help_hide", "p_c_part_cover" }) do FX[n] = slide() end
for _, n in ipairs({ "p_put_fx", "p_int_help_ready", "p_full_app", "p_parts_dis", "p_tip_app", "p_tip_dis",
                     "p_win_text", "p_win_continue", "p_win_continue_dis", "p_heromode_full_dis",
                     "a18_heromode_cloud_app", "a18_heromode_cloud_dis", "a18_heromode_win_app",
                     "a18_heromode_win_dis" }) do
    FX[n] = timed(100)
end
-- The question whether to leave: yes at (300, 300), no at (500, 300).
for _, n in ipairs({ "win_modal_app_norm", "win_modal_dis_norm" }) do FX[n] = timed(100) end
NODES.win_light_small_2 = { node_data = data() }
NODES.a11_win_p_menu = { node_data = data() }
GUI.a11_p_menu = { type = 6, node_data = data(), "a11_p_menu_yes", "a11_p_menu_no" }
GUI.a11_p_menu_yes = { type = 1, name = "a11_p_menu_yes", width = 100, height = 40, node_data = data(300, 300) }
GUI.a11_p_menu_no = { type = 1, name = "a11_p_menu_no", width = 100, height = 40, node_data = data(500, 300) }
)lua";
}

// Both pictures are built from the same list of parts, so their position tables are shared; a test
// that changes one inside a part changes it for both. The keys here are part_1 to part_3 without a
// leading zero, unlike the node and shape names.
inline const char* PictureGameScript() {
    return R"lua(
p_common = {
    crash_part_spos = { 0, 0 }, crash_part_epos = { -2, -6 },
    crash_shadow_spos = { 3, 3 }, crash_shadow_epos = { 8, 12 },
    crash_min_len_for_place = 40,
    menu_pos_show = { 0, 0 }, menu_pos_hide = { 0, -200 },
    help_pos_show = { 800, 0 }, help_pos_hide = { 800, -200 },
    def_help_time = 10000,
}
local function picture(parts)
    local t = { prist_name = "p_t_", back_pos = { 512, 400 }, num_parts = #parts, parts_info = {},
                tip_node = "p_tip_t", is_start_show_tip = false }
    for n, p in ipairs(parts) do t.parts_info["part_" .. n] = { start_pos = p[1], place_pos = p[2] } end
    return t
end
local three = { { { 300, 500 }, { 100, 100 } }, { { 330, 500 }, { 700, 300 } }, { { 600, 650 }, { 800, 500 } } }
p_crash_1 = picture(three)
p_crash_7 = picture(three)
)lua";
}

// Each part is hit within a circle of radius 40 around its origin. The shape names carry two
// digits, so part 1 is p_t_part_01.
inline const char* PictureShapes() {
    return R"lua(
p_common = {}
for n = 1, 3 do p_common[string.format("p_t_part_%02d", n)] = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 40 } } } end
)lua";
}

class PictureTest : public FrontTest {
protected:
    // The base comes first, because the engine script adds to the tables NODES, GUI and FX and
    // wraps the fallback found there. The three scripts go into three separate Lua states.
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(PictureEngineScript()), 0);
        ASSERT_EQ(game::GameScript.DoString(PictureGameScript()), 0);
        ASSERT_EQ(game::IntersectScript.DoString(PictureShapes()), 0);
        game::SetGameplayLogOn(true);
        // A place clear of the parts and buttons, so nothing is hovered when a picture opens.
        fake->SetMousePos(600, 100);
    }
    // The screen and the covered flag are globals that outlive the test, so the picture is closed
    // while the base's fixture is still up.
    void TearDown() override {
        game::PictureGame.Close();
        game::MiniGameCovered = false;
        FrontTest::TearDown();
    }

    // The screen open on a picture, its panels in place.
    void Open(const std::string& variant = "p_crash_1") {
        // The pending picture is set as it would be in a running game: a win clears it, leaving
        // through the menu keeps it, and tests check both.
        game::CurrentProfile.run_minigame = variant;
        screen.Open(variant);
        RunFrames(25);
    }
    // A button change counts when a frame sees it, so Press and Release each run one frame of 20
    // ms. Two changes without a frame between them would be lost.
    void Press(float x, float y) {
        fake->SetMousePos(x, y);
        fake->SetKeyDown(HGEK_LBUTTON, true);
        Frame(20);
    }
    void Release() {
        fake->SetKeyDown(HGEK_LBUTTON, false);
        Frame(20);
    }
    // Press and release on a part, then carry it and click at (x, y).
    void Drag(float from_x, float from_y, float x, float y) {
        // The first click takes the part, and its release doesn't drop it. The frame at the target
        // lets the part follow the mouse before the second click drops it. That makes five frames,
        // or 100 ms.
        Press(from_x, from_y);
        Release();
        fake->SetMousePos(x, y);
        Frame(20);
        Press(x, y);
        Release();
    }
    // A slot can still hold a node that has left the registry, so the name alone is not enough. An
    // empty pointer means that no such node is on the screen.
    static tern_engine::NodePtr PoolNode(const game::KeyedNodePool& pool, const std::string& name) {
        for (int s = 0; s < game::KeyedNodePool::kCapacity; ++s) {
            tern_engine::NodePtr n = pool.NodeInSlot(s);
            if (n && n->GetId() == name && n->IsRegistered()) return n;
        }
        return tern_engine::NodePtr();
    }
    static void RunGame(const std::string& lua) { ASSERT_EQ(game::GameScript.DoString(lua), 0) << lua; }
    // The fake has no sound files, so a played sound leaves this line in the log. The count grows
    // over the whole test; a loop must compare it with the count before its step.
    int Sounds(const std::string& name) { return CountLogLines("sound not found [" + name + "]"); }
    // Has content because SetUp turns the gameplay log on.
    std::string PlayLog() { return ReadFile(Storage() + "/gameplay.log"); }

    // References to the game's own global modules, not copies: what a test writes here is what the
    // next frame works with.
    game::PictureGameModule& screen = game::PictureGame;
    game::PictureBoardModule& board = game::PictureBoard;
};

}  // namespace testing_support
