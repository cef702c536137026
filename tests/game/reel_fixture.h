// The front-end fixture with what the reel runner, the shop and the trophy
// room need: short window effects, notes, arrows, buttons and small reels.
#pragma once

#include "engine/tern_lua.h"
#include "game/screens/a30_reel.h"
#include "tests/game/front_fixture.h"

namespace testing_support {

// Window effects of the reels last this long.
const int kReelFxMs = 100;

// Adds effects, nodes and buttons to the engine state's FX, NODES and GUI tables, which must exist
// before it runs. The effects last 100 ms, written out here as well as in kReelFxMs, so the two
// change together. Button positions are offsets from the window: yes at -60, 50 in a window at
// (500, 300) lies at (440, 350).
inline const char* ReelEngineScript() {
    return R"lua(
local function plain(children)
    return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }, children = children }
end
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { 0, 0, 0, 0 } } end
for _, n in ipairs({ "a30_win_app", "a30_win_dis", "a30_arrow_app", "a30_arrow_dis" }) do FX[n] = timed(100) end
for _, n in ipairs({ "note", "arrow", "text_a", "text_b" }) do NODES[n] = plain() end
local function button(x)
    return { type = 1, width = 100, height = 40,
             node_data = { x = x, y = 50, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
GUI.ok = button(0)
GUI.yes = button(-60)
GUI.no = button(60)
)lua";
}

// A window action at (500, 300) with its arrow: the ok button lies at
// (500, 350), yes at (440, 350), no at (560, 350).
inline const char* ReelGameScript() {
    // ttime selects the wait: a positive number is milliseconds, 0 goes straight on, -1 waits for
    // a click and -2 for an event. Jump targets count actions from 0, so yes_goto = 2 in choice
    // reaches the third one. The reel named long has 120 actions to exceed the runner's limit.
    return R"lua(
local function win(kind, wait, extra)
    local t = { type = kind, data = "text_a", ttime = wait, win_node = "note", pos = { 500, 300 },
                arrow_name = "arrow", arrow_pos = { 500, 420 }, ok_name = "ok", yes_name = "yes", no_name = "no" }
    for k, v in pairs(extra or {}) do t[k] = v end
    return t
end
function reel_win(kind, wait, extra) return win(kind, wait, extra) end
a30_reel = {
    empty = { actions = {} },
    no_list = {},
    no_pos = { actions = { { type = "win_ok", data = "text_a", ttime = -2, arrow_pos = { 1, 2 } } } },
    choice = { actions = {
        win("win_yes_no", -2, { yes_goto = 2, no_goto = 1 }),
        win("win_ok", -2),
        { type = "a3_forb", data = "view", ttime = -2 },
    } },
    yes_ends = { actions = { win("win_yes_no", -2, { yes_goto = 1, no_goto = -1 }) } },
    timed = { actions = { win("win_empty", 3000), { type = "a3_forb", data = "menu", ttime = -2 } } },
    click = { actions = { win("win_ok", -1), { type = "a3_forb", data = "menu", ttime = -2 } } },
    hold = { actions = { { type = "a3_forb", data = "play", ttime = -2 } } },
    firstbuild = { actions = { { type = "edip_quest", data = "q_house", ttime = 0 } } },
    other = { actions = { { type = "edip_quest", data = "q_house", ttime = 0 } } },
    jump = { actions = { { type = "run_point", data = "with_reel", ttime = 0 }, { type = "a3_forb", data = "menu" } } },
    after_jump = { actions = { { type = "a3_forb", data = "view", ttime = -2 } } },
}
a30_reel.long = { actions = {} }
for i = 1, 120 do a30_reel.long.actions[i] = { type = "a3_forb", data = "n" .. i, ttime = 0 } end
)lua";
}

class ReelTest : public FrontTest {
protected:
    // The base fixture goes first, because the engine script fills tables it does not create.
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(ReelEngineScript()), 0);
        ASSERT_EQ(game::GameScript.DoString(ReelGameScript()), 0);
    }
    // A test's handler may capture its local variables by reference, so it is removed before
    // anything else can call it.
    void TearDown() override {
        game::SetReelActionHandler("new_player", nullptr);
        FrontTest::TearDown();
    }
    // A single-action reel made on the spot.
    void DefineReel(const std::string& name, const std::string& actions) {
        // The name is pasted after a dot and must be a plain Lua identifier. The actions are one
        // or more tables separated by commas, and an existing reel of that name is replaced.
        ASSERT_EQ(game::GameScript.DoString("a30_reel." + name + " = { actions = { " + actions + " } }"), 0);
    }
};

}  // namespace testing_support
