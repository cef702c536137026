// The front-end screens on the recording HGE: the shell's fixture with the
// names the screens build (plain nodes, short effects, small menus), hit
// shapes and texts.
#pragma once

#include <vector>
#include <string>

#include "engine/tern_lua.h"
#include "game/city/city_map.h"
#include "game/interface/level_window_link.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a30_reel.h"
#include "game/screens/a3_map.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/hit_shapes.h"
#include "tests/game/shell_fixture.h"

namespace testing_support {

// Window effects last this long; slides run at 1000 px/s.
const int kWindowFxMs = 100;

// Supplies stub scripts and the helpers that push time and input through the screens built from
// them. SetUp joins this script to the shell's, starts the engine on the result and loads the hit
// shapes after that; tests then move on by Frame, directly or through RunUntil, Tap and ClickAt.
// Effects come in three kinds: timed ones carry a lifetime in ms, held ones have lifetime 0 and no
// stop flag, and slides carry a motion at 1000 px/s. The tables FX, NODES, GUI, TEXTURES and
// IMAGES are only added to here, so they must exist before this text runs, while texts is replaced
// whole.
inline const char* FrontEngineScript() {
    return R"lua(
local function plain(children, fx)
    return { fx = fx, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
             children = children }
end
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { 0, 0, 0, 0 } } end
local function held() return { stopflags = 0, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 } } end
local function slide()
    return { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
             velocity = { type = 1; param = 0; data = { 0, 1000, 1000 } } }
end
for _, n in ipairs({ "win_cloud_app_norm", "win_cloud_dis_norm", "windows_shadow_disappear_normal",
                     "a13_loading_dis", "win_scrool_app_norm", "win_scrool_app2_norm", "win_scrool_dis_norm",
                     "a35_logo_app", "a35_logo_dis", "a2_main_cascade_spark", "a43_app", "a43_dis",
                     "a43_block_app", "a43_block_dis", "a3_reminder_hide", "a25_info_show", "a2_show_logo",
                     "a2_hide_logo" }) do
    FX[n] = timed(100)
end
for _, n in ipairs({ "noalpha", "nofx", "a13_press_app", "a35_con_app", "a3_reminder_show" }) do FX[n] = held() end
-- A logo holds 1000 ms.
FX.a13_logo = timed(1000)
for _, g in ipairs({ "main", "player", "exit", "view" }) do
    FX["a2_show_" .. g] = slide(); FX["a2_hide_" .. g] = slide()
end
for _, g in ipairs({ "menu", "view", "play", "gold", "back", "buy" }) do
    FX["a3_show_" .. g] = slide(); FX["a3_hide_" .. g] = slide()
end
for _, n in ipairs({ "empty", "win_medium", "win_medium_2", "a10_win", "a22_win", "a10_zeus_normal",
                     "a10_zeus_yes", "a10_zeus_no", "a13_back", "a13_live", "a13_loading_bar",
                     "a13_loading_end", "a13_logo_1", "a13_logo_2", "a13_logo_3", "m_city_preview",
                     "a2_main", "a2_player", "a2_exit", "a2_view", "a2_logo", "a2_play_hilight",
                     "a2_play_hilight_main", "a2_castle_tip_screen", "a2_castle_tip_block",
                     "a25_info_main", "a3_menu_main", "a3_view_main", "a3_play_main", "a3_gold_main",
                     "a3_back_main", "a3_buy_main", "a3_reminder_play", "a3_reminder_slot",
                     "a35_win_normal", "a35_win_bonus", "a35_win_crash", "a35_win_puzzle", "a35_logo_normal",
                     "a35_logo_bonus", "a35_logo_crash", "a35_logo_puzzle", "a36_win_normal", "a36_win_med",
                     "a36_win_puzzle", "task_icon" }) do
    NODES[n] = plain()
end
NODES.windows_shadow = plain(nil, nil)
for k = 1, 12 do NODES["a25_info_back_" .. k] = plain() end
for i = 0, 3 do
    NODES["a2_main_cascade_spark_0_" .. i] = plain(); NODES["a2_main_cascade_spark_1_" .. i] = plain()
end
local function text(t) return { type = 4, font = "", text = t or "", node_data = plain().node_data } end
for _, n in ipairs({ "nt_a13_loading", "nt_a13_press", "a2_nt_player", "nt_a2_castle_tip_text", "nt_a3_gold_num",
                     "nt_a35_continue", "nt_a35_level", "nt_a36_normal_skip" }) do
    NODES[n] = text()
end
for k = 1, 4 do
    NODES["nt_a35_task_text_" .. k] = text("slot " .. k)
    NODES["a35_task_icon_main_" .. k] = plain()
end
-- The bar's filling: 300 x 20 texels.
TEXTURES.bar = { file = "no_such_file.png" }
IMAGES.bar = { tex = "bar", hot_spot = { 0, 0 }, x = 0, y = 0, w = 300, h = 20 }
NODES.a13_loading = { type = 1, image = "bar", node_data = plain().node_data }
-- Logo pictures: those whose files a test writes count as logos.
for n = 1, 6 do TEXTURES["logo_" .. n] = { file = logo_dir .. "logo_" .. n .. ".png", group = "990" .. n } end

local function button(name, x, y)
    return { type = 1, name = name, width = 100, height = 40,
             node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
GUI.a10_exit = { type = 6, node_data = plain().node_data, "a10_yes", "a10_no" }
GUI.a10_yes = button("a10_yes", 200, 100)
GUI.a10_no = button("a10_no", 400, 100)
local menu = { a2_player = { 100, 500 }, a2_play = { 100, 300 }, a2_options = { 100, 560 },
               a2_treasures = { 100, 380 }, a2_heroes = { 100, 440 }, a2_view = { 880, 710 },
               a2_exit = { 960, 710 }, a2_change = { 960, 250 },
               a3_menu = { 50, 50 }, a3_help = { 130, 50 }, a3_view = { 970, 50 }, a3_play = { 930, 670 },
               a3_back = { 50, 700 },
               a36_normal_menu = { 300, 500 }, a36_normal_restart = { 500, 500 }, a36_normal_skip = { 700, 500 },
               a36_med_menu = { 300, 500 }, a36_med_restart = { 500, 500 } }
for name, pos in pairs(menu) do GUI[name] = button(name, pos[1], pos[2]) end

texts = {
    a2_mainmenu = { player_change = "Hello, %1%!", player_create = "Who plays?" },
    a35_levelstart = { level = "Chapter %1%, level %2%" },
    a36_levelfailed = { normal_skip_text = "Skips: %1%" },
}
)lua";
}

// Hit shapes for the main menu and the map, loaded into IntersectScript and not into the engine's
// state. The counts nr and nc must match the number of entries in rect and circ. A rect ends in
// sizes, not in a far corner: al_place_2 starts at x 100 and its third number is 50. The circle of
// button_play has the same 930, 670 as the a3_play button in the engine script, so moving one
// means moving the other.
inline const char* FrontShapes() {
    return R"lua(
a2_mainmenu = {
    al_place_1 = { nr = 1, sx = 0, sy = 0, rect = { { 0, 0, 50, 50 } } },
    al_place_2 = { nr = 1, sx = 0, sy = 0, rect = { { 100, 0, 50, 50 } } },
    al_place_3 = { nr = 1, sx = 0, sy = 0, rect = { { 200, 0, 50, 50 } } },
    all_interface = { nr = 1, sx = 0, sy = 0, rect = { { 0, 250, 300, 400 } } },
}
a3_map = {
    all_interface_info = { nr = 1, sx = 0, sy = 0, rect = { { 0, 0, 200, 100 } } },
    all_interface_info_nobuy = { nr = 1, sx = 0, sy = 0, rect = { { 0, 0, 100, 100 } } },
    button_play = { nc = 1, sx = 0, sy = 0, circ = { { 930, 670, 50 } } },
}
)lua";
}

class FrontTest : public ShellTest {
protected:
    // The order matters: the base creates the scratch folder and the fake, the script file must be
    // written before the engine starts on it, and the shapes come last. An ASSERT that fails here
    // keeps the test's body from running.
    void SetUp() override {
        ShellTest::SetUp();
        // The logo_dir line stands between the two scripts because the second one joins logo_dir
        // to each logo's file name while it runs. Without it Lua would stop on joining a nil
        // value, and everything after that loop, the buttons and texts included, would be missing.
        WriteFile(scratch + "/tern_engine.lua", std::string(ShellEngineScript()) + "logo_dir = \"" + scratch + "/\"\n" +
                                                      FrontEngineScript());
        StartEngineOnFake();
        ASSERT_EQ(game::IntersectScript.DoString(FrontShapes()), 0);
        // A resting place outside every shape above: all_interface ends at x 300, the map's info
        // areas end at y 100, and button_play's circle is 330 px away in x alone. No button of the
        // script lies there either, so a test starts with nothing under the pointer.
        fake->SetMousePos(600, 600);
    }

    // A 1 x 1 picture for each logo number given.
    void WriteLogos(const std::vector<int>& numbers) {
        static const char kPng[] =
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
            "\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63"
            "\x64\x60\xf8\x5f\x0f\x00\x02\x87\x01\x80\xeb\x47\xba\x92\x00\x00\x00\x00\x49\x45\x4e\x44"
            "\xae\x42\x60\x82";
        // The engine script names logo textures 1 to 6, so only those numbers have an effect. An
        // empty list writes no file, and then no logo counts.
        for (int n : numbers) {
            // The length is passed because the picture has zero bytes in it: a string made from
            // the pointer alone would stop after the first eight bytes. The 1 taken off is the
            // terminating zero that the compiler adds to the literal.
            WriteFile(scratch + "/logo_" + std::to_string(n) + ".png", std::string(kPng, sizeof(kPng) - 1));
        }
    }

    // Frames of `ms` until `done` or `limit` frames.
    template <typename F>
    int RunUntil(F done, int ms = 20, int limit = 500) {
        int frames = 0;
        // The condition is tested before each frame, so one that already holds costs no frame and
        // gives 0. With the defaults the limit is 500 frames of 20 ms, 10 seconds of game time. A
        // result equal to the limit does not tell whether the condition came true in the last
        // frame or not at all, so callers check the state itself afterwards.
        while (!done() && frames < limit) {
            // The result of Frame is dropped: a program that asks to end does not stop this loop.
            // Tests of quitting call Frame themselves.
            Frame(ms);
            ++frames;
        }
        return frames;
    }
    // For waits with no condition to test, such as a button sliding in. A count of zero or less
    // runs nothing.
    void RunFrames(int n, int ms = 20) {
        for (int i = 0; i < n; ++i) Frame(ms);
    }

    // A key pressed in one frame and released in the next.
    void Tap(int key) {
        // Press and release need a frame each: set and cleared without a frame between them, the
        // key would not be down in any frame. The release also makes the next Tap of the same key
        // a new press.
        fake->SetKeyDown(key, true);
        Frame();
        fake->SetKeyDown(key, false);
        Frame();
    }
    // Takes three frames in all. The first only moves the pointer, since a button learns where it
    // is drawn in its first handled frame and could not take a press in that same frame. The
    // pointer stays at the point afterwards, so whatever is there remains hovered.
    void ClickAt(float x, float y) {
        fake->SetMousePos(x, y);
        Frame();
        Tap(HGEK_LBUTTON);
    }
};

}  // namespace testing_support
