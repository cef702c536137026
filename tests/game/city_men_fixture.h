// The townsfolk on the recording HGE: the living city's fixture with the
// men and quests of tests/data/city_men, their words, icons and balloon
// layouts, and a hit shape around each man. Frames are stepped by hand:
// the fixed frame time, then the men's input, update and drawing.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "game/city/city_men.h"
#include "game/city/city_neighbours.h"
#include "game/shell/cursor_name.h"
#include "tests/game/city_life_fixture.h"
#include "tests/game/plain_men.h"

namespace testing_support {

inline std::string CityMenDataDir() { return std::string(std::getenv("TEST_DATA_DIR")) + "/city_men/"; }

inline const char* CityMenGameScript() {
    return R"lua(
m_common.man_icon_general_time = 4000
m_common.man_click_mode_time = 2500
m_common.man_click_mode_dtext_wtype = "click"
m_common.man_qa_stext_default_ver = 40
local function at(x, y) return { ul = { x, y }, ur = { x - 1, y }, dr = { x - 2, y }, dl = { x - 3, y } } end
m_man_swin.swin_click_s2 = { text_node = "nt_line", max_lines = 1, title_node = "nt_line", back_node = "m_click_small",
                             face = { "talk", { 1, 2 }, { 3, 4 }, { 5, 6 }, { 7, 8 } }, text_dpos = at(10, 20),
                             title_dpos = at(1, 1) }
m_man_swin.swin_click_s1 = { text_node = "nt_line", max_lines = 2, title_node = "", back_node = "m_click_big",
                             face = {}, text_dpos = at(30, 40) }
)lua";
}

inline const char* CityMenTextsScript() {
    return R"lua(
texts.man_names = {}
for i = 1, 63 do texts.man_names[i] = "name_" .. i end
texts.man_status = {
    st_busy = "Busy today", st_all = "Always busy", general_fisher_good_1 = "Fine fish",
    two_pages = { { "first one", "first two" }, { "second one" } },
    one_page = { { "only line" } },
}
FX.m_fx_walk = { stopflags = 2, restarts = 0, lifetime = 0, pos = { 100, 220, 160, 220 }, motion = { type = 1 },
                 velocity = { type = 1, param = 0, data = { 0, 600, 600 } } }
FX.m_fx_goto = { stopflags = 2, restarts = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 }, motion = { type = 1 },
                 velocity = { type = 1, param = 0, data = { 0, 2000, 2000 } } }
)lua";
}

class CityMenTest : public CityLifeTest {
protected:
    void SetUp() override {
        CityLifeTest::SetUp();
        ASSERT_EQ(game::GameScript.DoString(CityMenGameScript()), 0);
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(CityMenTextsScript()), 0);
        ASSERT_EQ(game::MapScripts[1].DoFile(CityMenDataDir() + "m_man.lua"), 0);
        ASSERT_EQ(game::MapScripts[2].DoFile(CityMenDataDir() + "m_quest.lua"), 0);
        ASSERT_EQ(game::MapScripts[3].DoString(R"lua(
m_man_icons = { empty = "m_icon_none", icon_bad_1 = "m_icon_bad_1" }
for i = 1, 5 do m_man_icons["icon_good_" .. i] = "m_icon_good_" .. i end
)lua"),
                  0);
        ASSERT_EQ(game::IntersectScript.DoString(
                      "map.man = { nr = 1, sx = 0, sy = 0, rect = { { -10, -40, 20, 40 } } }"),
                  0);
        game::CityMap.Load();
        game::CityMap.icon_limit = 0;  // no general icons unless a test asks
        SetFrameMs(20);
    }
    void TearDown() override {
        game::MapDanger = false;
        game::CityMen.count = 0;
        CityLifeTest::TearDown();
    }

    game::CityMan& Man(int i) { return game::CityManArray[i]; }
    // Gives the man this quest only and starts it.
    void Run(int i, const std::string& quest, int weight = 100) {
        for (bool& used : Man(i).slot_used) used = false;
        Man(i).AddQuest(quest, weight);
        Man(i).StopQuest();
        Man(i).ChooseQuest();
    }
    // Frames of `ms` with the men's update only.
    void Step(int frames, int ms = 20) {
        for (int f = 0; f < frames; ++f) {
            SetFrameMs(ms);
            game::CityMen.Update();
        }
    }
    // One frame of the men's input with the mouse at (x, y); a click
    // presses in it and releases in a second frame.
    void Point(float x, float y, bool click = false, int ms = 20) {
        fake->SetMousePos(x, y);
        fake->SetKeyDown(HGEK_LBUTTON, click);
        InputFrame(ms);
        if (click) {
            fake->SetKeyDown(HGEK_LBUTTON, false);
            InputFrame(ms);
        }
    }
    void InputFrame(int ms) {
        SetFrameMs(ms);
        game::CityMap.hover_taken = game::CityMap.click_taken = false;
        game::CursorWanted.clear();
        game::CityMen.Input();
    }
};

}  // namespace testing_support
